#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear()
{
    for (auto& e : entries_)
        if (e.second.texture) SDL_DestroyTexture(e.second.texture);
    entries_.clear();
}

TextureCache::Entry* TextureCache::get(const std::string& path)
{
    auto it = entries_.find(path);
    if (it != entries_.end()) return it->second.texture ? &it->second : nullptr;
    Entry& entry = entries_[path];
    if (path.empty()) return nullptr;
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        reportMissing("picture", path);
        return nullptr;
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (!entry.texture) {
        logLine("render", "cannot make a texture of " + path + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeNearest);
    return &entry;
}

}  // namespace engine
