#pragma once

#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Picture files loaded into textures of one renderer, by full path. A file that cannot be
// loaded is reported once and stays absent (nothing is drawn for it).
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool nearest = true;  // current scale mode
    };

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The texture for a picture file, or null when it cannot be loaded.
    Entry* get(const std::string& path);
    void clear();
    size_t size() const { return entries_.size(); }

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
