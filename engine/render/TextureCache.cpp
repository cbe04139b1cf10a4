#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear()
{
    for (auto& e : entries_) {
        if (e.second.texture) SDL_DestroyTexture(e.second.texture);
        if (e.second.pixels) SDL_FreeSurface(e.second.pixels);
    }
    entries_.clear();
}

TextureCache::Entry* TextureCache::get(const std::string& path)
{
    auto it = entries_.find(path);
    if (it != entries_.end()) return it->second.texture ? &it->second : nullptr;
    Entry& entry = entries_[path];
    if (path.empty()) return nullptr;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        reportMissing("picture", path);
        return nullptr;
    }
    // The frame surfaces are ARGB8888: textures of the same layout blend without conversion.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!surface) {
        logLine("render", "cannot convert " + path + ": " + SDL_GetError());
        return nullptr;
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    if (keepPixels_ && entry.texture)
        entry.pixels = surface;
    else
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
