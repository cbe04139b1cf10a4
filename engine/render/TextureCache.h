#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/PictureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

// The pictures one renderer draws, by full path: each holds the shared decoded picture, and a
// texture of this renderer made the first time a drawing call needs one (a canvas that blends
// straight into its surface mostly needs none).
class TextureCache {
public:
    struct Entry {
        std::shared_ptr<Picture> picture;
        SDL_Texture* texture = nullptr;  // made by TextureCache::texture()
        bool nearest = true;             // the texture's scale mode
        int width() const { return picture->width(); }
        int height() const { return picture->height(); }
        SDL_Surface* pixels() const { return picture->pixels(); }
    };

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The picture of a file, or null when it cannot be loaded.
    Entry* get(const std::string& path);
    // The entry's texture, made now if it has none; null (logged) when it cannot be made.
    SDL_Texture* texture(Entry& entry);
    // Drops every picture whose path is not in `inUse`, with its texture.
    void releaseExcept(const std::unordered_set<std::string>& inUse);
    void clear();
    size_t size() const { return entries_.size(); }
    size_t textureCount() const;

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
