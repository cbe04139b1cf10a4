#include "engine/render/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Picture::Picture(SDL_Surface* pixels) : pixels_(pixels), width_(pixels->w), height_(pixels->h) {}

Picture::~Picture()
{
    SDL_FreeSurface(pixels_);
}

size_t Picture::bytes() const
{
    return static_cast<size_t>(pixels_->pitch) * static_cast<size_t>(pixels_->h);
}

const Picture::Bounds& Picture::visibleBounds(int x, int y, int w, int h)
{
    uint64_t key = (static_cast<uint64_t>(x & 0xFFFF) << 48) | (static_cast<uint64_t>(y & 0xFFFF) << 32) |
                   (static_cast<uint64_t>(w & 0xFFFF) << 16) | static_cast<uint64_t>(h & 0xFFFF);
    auto found = bounds_.find(key);
    if (found != bounds_.end()) return found->second;
    int x0 = x + w, y0 = y + h, x1 = x - 1, y1 = y - 1;
    bool opaque = true;
    std::vector<std::pair<int, int>> runs(static_cast<size_t>(h), {x, x});
    for (int v = y; v < y + h; ++v) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels_->pixels) +
                                                            static_cast<size_t>(v) * pixels_->pitch);
        int runStart = -1;
        auto& best = runs[static_cast<size_t>(v - y)];
        for (int u = x; u <= x + w; ++u) {
            uint32_t a = u < x + w ? row[u] >> 24 : 0;
            if (a == 255) {
                if (runStart < 0) runStart = u;
            } else if (runStart >= 0) {
                if (u - runStart > best.second - best.first) best = {runStart, u};
                runStart = -1;
            }
            if (u == x + w) break;
            if (a != 255) opaque = false;
            if (a == 0) continue;
            x0 = std::min(x0, u), x1 = std::max(x1, u), y0 = std::min(y0, v), y1 = std::max(y1, v);
        }
    }
    Bounds b;
    if (x1 >= x0) {
        b.x = x0, b.y = y0, b.w = x1 - x0 + 1, b.h = y1 - y0 + 1;
        b.opaque = opaque;
        b.runsTop = y;
        b.opaqueRuns = std::move(runs);
    }
    return bounds_.emplace(key, std::move(b)).first->second;
}

PictureCache& PictureCache::shared()
{
    static PictureCache cache;
    return cache;
}

std::shared_ptr<Picture> PictureCache::get(const std::string& path)
{
    auto it = pictures_.find(path);
    if (it != pictures_.end()) return it->second;
    if (path.empty()) return nullptr;
    if (missing_.count(path)) {
        reportMissing("picture", path);  // once per run of the reports, as for any missing asset
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        missing_.insert(path);
        reportMissing("picture", path);
        return nullptr;
    }
    // ARGB8888 like the frame surfaces, so pictures blend into them without conversion.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!surface) {
        missing_.insert(path);
        logLine("render", "cannot convert " + path + ": " + SDL_GetError());
        return nullptr;
    }
    auto picture = std::make_shared<Picture>(surface);
    pictures_.emplace(path, picture);
    return picture;
}

void PictureCache::releaseExcept(const std::unordered_set<std::string>& inUse)
{
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (inUse.count(it->first))
            ++it;
        else
            it = pictures_.erase(it);
    }
}

void PictureCache::clear()
{
    pictures_.clear();
    missing_.clear();
}

size_t PictureCache::bytes() const
{
    size_t total = 0;
    for (const auto& entry : pictures_) total += entry.second->bytes();
    return total;
}

}  // namespace engine
