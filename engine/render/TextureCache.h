#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

// Picture files loaded into textures of one renderer, by full path. A file that cannot be
// loaded is reported once and stays absent (nothing is drawn for it).
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool nearest = true;          // current scale mode
        SDL_Surface* pixels = nullptr;  // ARGB8888 copy, kept when asked for (software drawing)
        // The smallest rectangle holding every visible pixel of a source rectangle, found once
        // per rectangle as pictures are drawn (an empty one: the rectangle is fully transparent).
        struct Bounds {
            int x = 0, y = 0, w = 0, h = 0;
            bool opaque = false;  // every pixel of the rectangle is fully opaque
            // The longest run of fully opaque pixels of each row of the rectangle, as texture
            // columns [first, end), from the rectangle's top row `runsTop` on.
            int runsTop = 0;
            std::vector<std::pair<int, int>> opaqueRuns;
        };
        std::unordered_map<uint64_t, Bounds> visibleBounds;
    };

    // With `keepPixels` every entry also keeps its pixels for drawing straight into a surface.
    explicit TextureCache(SDL_Renderer* renderer, bool keepPixels = false)
        : renderer_(renderer), keepPixels_(keepPixels)
    {
    }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The texture for a picture file, or null when it cannot be loaded.
    Entry* get(const std::string& path);
    void clear();
    size_t size() const { return entries_.size(); }

private:
    SDL_Renderer* renderer_;
    bool keepPixels_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
