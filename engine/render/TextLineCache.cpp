/*
 * Looks up a line by font key and text, rendering it on a miss and keeping it as pixels or as a
 * texture. The list holds the lines in order of use and owns their SDL resources, while the map
 * points into it, so both must change together.
 */
#include "engine/render/TextLineCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

// Must run while the renderer still exists, since SDL destroys a renderer's textures along with
// it.
TextLineCache::~TextLineCache()
{
    clear();
}

void TextLineCache::release(Line& line)
{
    if (line.texture) SDL_DestroyTexture(line.texture);
    if (line.pixels) SDL_FreeSurface(line.pixels);
    line = Line{};
}

void TextLineCache::clear()
{
    for (auto& slot : order_) release(slot.line);
    order_.clear();
    lines_.clear();
}

TextLineCache::Line* TextLineCache::get(const FacePair& faces, const std::string& fontKey, const std::string& text)
{
    if (!faces.base || text.empty()) return nullptr;
    std::string key = fontKey;
    key += '\n';
    key += text;
    auto it = lines_.find(key);
    auto drawable = [](Line& line) { return line.texture || line.pixels ? &line : nullptr; };
    if (it != lines_.end()) {
        // Splicing moves the node without invalidating the iterator held in the map.
        order_.splice(order_.begin(), order_, it->second);
        return drawable(it->second->line);
    }
    Line line;
    SDL_Surface* surface = renderFaceRuns(faces, text);
    if (surface) {
        line.width = surface->w;
        line.height = surface->h;
        if (keepPixels_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
            line.pixels = surface;
        } else {
            // Lent to texture() for the upload, then cleared so that release() does not free the
            // surface a second time.
            line.pixels = surface;
            texture(line);
            line.pixels = nullptr;
            SDL_FreeSurface(surface);
        }
    }
    if (!line.texture && !line.pixels) logLine("text", std::string("cannot render a line of text: ") + SDL_GetError());
    // A failed line is stored as well, so later lookups return null without rendering or logging
    // again.
    order_.push_front(Slot{key, line});
    lines_[key] = order_.begin();
    while (order_.size() > capacity_) {
        Slot& last = order_.back();
        release(last.line);
        // Erase before pop_back, because the key lives in the slot being dropped.
        lines_.erase(last.key);
        order_.pop_back();
    }
    return drawable(order_.front().line);
}

SDL_Texture* TextLineCache::texture(Line& line)
{
    if (line.texture || !line.pixels) return line.texture;
    line.texture = SDL_CreateTextureFromSurface(renderer_, line.pixels);
    if (line.texture) {
        SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
    }
    return line.texture;
}

}  // namespace engine
