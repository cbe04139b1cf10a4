#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace engine {

// One decoded picture file: its pixels (ARGB8888) and what has been learnt about them.
class Picture {
public:
    // The smallest rectangle holding every visible pixel of a source rectangle (an empty one:
    // the rectangle is fully transparent), and the longest opaque run of each of its rows.
    struct Bounds {
        int x = 0, y = 0, w = 0, h = 0;
        bool opaque = false;  // every pixel of the rectangle is fully opaque
        // Texture columns [first, end) of each row's longest run of fully opaque pixels, from
        // the rectangle's top row `runsTop` on.
        int runsTop = 0;
        std::vector<std::pair<int, int>> opaqueRuns;
    };

    explicit Picture(SDL_Surface* pixels);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    SDL_Surface* pixels() const { return pixels_; }
    int width() const { return width_; }
    int height() const { return height_; }
    size_t bytes() const;
    // Found once per source rectangle (which must lie inside the picture), then remembered.
    const Bounds& visibleBounds(int x, int y, int w, int h);

private:
    SDL_Surface* pixels_;
    int width_, height_;
    std::unordered_map<uint64_t, Bounds> bounds_;
};

// The decoded pictures of the process, one copy of each, shared by every canvas (the window's
// and the offscreen ones); each canvas makes its own texture of a picture only when it needs
// one. A picture file that cannot be loaded is reported once and stays absent.
class PictureCache {
public:
    static PictureCache& shared();

    // The picture of a file (by full path), decoded on first use; null when it cannot be loaded.
    std::shared_ptr<Picture> get(const std::string& path);
    // Lets go of every picture whose path is not in `inUse`; one a canvas still holds goes
    // when the canvas lets go of it too.
    void releaseExcept(const std::unordered_set<std::string>& inUse);
    void clear();

    size_t size() const { return pictures_.size(); }
    // Bytes of decoded pixels this cache holds.
    size_t bytes() const;

private:
    std::unordered_map<std::string, std::shared_ptr<Picture>> pictures_;
    std::unordered_set<std::string> missing_;
};

}  // namespace engine
