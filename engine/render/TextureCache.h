#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/PictureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

// The pictures one renderer draws: each holds the shared decoded picture (a whole file, or a
// frame of a big sheet), and a texture of this renderer made the first time a drawing call
// needs one (a canvas that blends straight into its surface mostly needs none).
class TextureCache {
public:
    struct Entry {
        std::shared_ptr<Picture> picture;
        SDL_Texture* texture = nullptr;  // made by TextureCache::texture()
        bool nearest = true;             // the texture's scale mode
        int width() const { return picture->width(); }
        int height() const { return picture->height(); }
        SDL_Surface* pixels() const { return picture->pixels(); }
        // `rect` (pixels of the file) in these pixels' own coordinates.
        Rect local(const Rect& rect) const
        {
            return {rect.minX() - picture->origin().x, rect.minY() - picture->origin().y, rect.size.width,
                    rect.size.height};
        }
    };

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The picture holding `rect` (pixels of the file), or null when it cannot be loaded.
    Entry* get(const std::string& path, const Rect& rect);
    // The entry's texture, made now if it has none; null (logged) when it cannot be made.
    SDL_Texture* texture(Entry& entry);
    // Drops, with their textures, the pictures the shared cache has let go of.
    void releaseReleased();
    void clear();
    size_t size() const { return entries_.size(); }
    size_t textureCount() const;

private:
    SDL_Renderer* renderer_;
    std::unordered_map<const Picture*, Entry> entries_;
};

}  // namespace engine
