#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/PictureUses.h"

struct SDL_Surface;

namespace engine {

// Decoded pixels (ARGB8888) of a picture file, or of one rectangle of it (a frame of a big
// sprite sheet), with what has been learnt about them.
class Picture {
public:
    // The smallest rectangle holding every visible pixel of a source rectangle (an empty one:
    // the rectangle is fully transparent), and the longest opaque run of each of its rows.
    struct Bounds {
        int x = 0, y = 0, w = 0, h = 0;
        bool opaque = false;  // every pixel of the rectangle is fully opaque
        // Columns [first, end) of each row's longest run of fully opaque pixels, from the
        // rectangle's top row `runsTop` on.
        int runsTop = 0;
        std::vector<std::pair<int, int>> opaqueRuns;
    };

    // `pixels` (owned) hold the rectangle of the file whose top left corner is `origin`.
    Picture(SDL_Surface* pixels, Point origin = {0, 0});
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    SDL_Surface* pixels() const { return pixels_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Where these pixels lie in the file (0, 0 for a whole file).
    Point origin() const { return origin_; }
    // Whether `rect` (pixels of the file) lies inside these pixels.
    bool holds(const Rect& rect) const;
    size_t bytes() const;
    // Found once per source rectangle (in these pixels' own coordinates, inside them), then
    // remembered.
    const Bounds& visibleBounds(int x, int y, int w, int h);
    // Set when the cache has let go of the picture: a canvas holding it lets go too.
    bool isReleased() const { return released_; }
    void markReleased() { released_ = true; }

private:
    SDL_Surface* pixels_;
    Point origin_;
    int width_, height_;
    bool released_ = false;
    std::unordered_map<uint64_t, Bounds> bounds_;
};

// The decoded pictures of the process, one copy of each, shared by every canvas (the window's
// and the offscreen ones); each canvas makes its own texture of a picture only when it needs
// one. A sheet of at least kFramesOnlyBytes is never held whole: only the frames its nodes
// show are read out of it, all those the tree wants in one pass, and kept while any node draws
// from the sheet. A picture file that cannot be loaded is reported and stays absent.
class PictureCache {
public:
    static constexpr size_t kFramesOnlyBytes = 8u << 20;

    static PictureCache& shared();

    // The picture holding `rect` (pixels of the file): the whole file, or the frame of a big
    // sheet that holds it, read now when needed; null when the file cannot be loaded.
    std::shared_ptr<Picture> get(const std::string& path, const Rect& rect);
    // The size of a picture file in pixels; false when it cannot be read.
    bool fileSize(const std::string& path, int& width, int& height);
    // What the tree to be drawn uses: the frames of big sheets it shows are read together
    // when the first of them is needed.
    void expect(const PictureUses& uses) { expected_ = uses; }
    // Lets go of every picture file (with the frames read of it) that `inUse` does not use.
    void releaseExcept(const PictureUses& inUse);
    void clear();

    size_t size() const;
    // Bytes of decoded pixels this cache holds.
    size_t bytes() const;

private:
    struct File {
        int width = -1, height = -1;
        bool framesOnly = false;
        bool missing = false;
        std::shared_ptr<Picture> whole;
        std::vector<std::shared_ptr<Picture>> frames;
    };
    File& file(const std::string& path);
    bool loadWhole(const std::string& path, File& f);
    bool readFrames(const std::string& path, File& f, const Rect& needed);

    std::unordered_map<std::string, File> files_;
    PictureUses expected_;
};

}  // namespace engine
