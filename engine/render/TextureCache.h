#pragma once

#include <string>
#include <unordered_map>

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
