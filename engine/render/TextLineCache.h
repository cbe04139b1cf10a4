#pragma once

#include <list>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct _TTF_Font;

#include "engine/render/FaceRuns.h"

namespace engine {

// Lines of text rendered once (white, so any colour can tint them) and kept for one renderer;
// the least recently drawn lines are dropped when the cache is full. With `keepPixels` a line
// keeps its pixels for drawing straight into a surface and gets a texture only when asked for
// one; without, it is a texture at once and its pixels are let go.
class TextLineCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;      // pixels
        SDL_Surface* pixels = nullptr;  // ARGB8888, kept when asked for (software drawing)
    };

    static constexpr size_t kDefaultCapacity = 256;

    explicit TextLineCache(SDL_Renderer* renderer, bool keepPixels = false, size_t capacity = kDefaultCapacity)
        : renderer_(renderer), keepPixels_(keepPixels), capacity_(capacity > 0 ? capacity : 1)
    {
    }
    TextLineCache(const TextLineCache&) = delete;
    TextLineCache& operator=(const TextLineCache&) = delete;
    ~TextLineCache();

    // The rendered line, or null when the font cannot render it (empty text included).
    Line* get(const FacePair& faces, const std::string& fontKey, const std::string& text);
    // The line's texture, made now if it has none; null when it cannot be made.
    SDL_Texture* texture(Line& line);
    void clear();
    size_t size() const { return lines_.size(); }

private:
    static void release(Line& line);
    struct Slot {
        std::string key;
        Line line;
    };
    SDL_Renderer* renderer_;
    bool keepPixels_;
    size_t capacity_;
    std::list<Slot> order_;  // most recently used first
    std::unordered_map<std::string, std::list<Slot>::iterator> lines_;
};

}  // namespace engine
