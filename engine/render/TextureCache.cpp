/*
 * Gives each shared picture one entry, keyed by its address, and adds this renderer's texture on
 * first need. An entry holds its picture alive, so that address cannot pass to another picture
 * while the entry exists. Textures are plain pointers and are destroyed by hand before their entry
 * goes.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

TextureCache::~TextureCache()
{
    clear();
}

void TextureCache::clear()
{
    for (auto& e : entries_)
        if (e.second.texture) SDL_DestroyTexture(e.second.texture);
    entries_.clear();
}

TextureCache::Entry* TextureCache::get(const std::string& path, const Rect& rect)
{
    std::shared_ptr<Picture> picture = PictureCache::shared().get(path, rect);
    if (!picture) return nullptr;
    Entry& entry = entries_[picture.get()];
    if (!entry.picture) entry.picture = std::move(picture);
    return &entry;
}

SDL_Texture* TextureCache::texture(Entry& entry)
{
    if (entry.texture) return entry.texture;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, entry.pixels());
    if (!entry.texture) {
        logLine("render", std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    // The scale mode is applied only here, at creation; a later change of `nearest` does not reach
    // a texture already made.
    SDL_SetTextureScaleMode(entry.texture, entry.nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return entry.texture;
}

void TextureCache::releaseReleased()
{
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.picture->isReleased()) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = entries_.erase(it);
    }
}

size_t TextureCache::textureCount() const
{
    size_t n = 0;
    for (const auto& e : entries_) n += e.second.texture ? 1 : 0;
    return n;
}

}  // namespace engine
