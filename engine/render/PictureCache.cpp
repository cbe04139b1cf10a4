/*
 * Keeps decoded pictures in memory by path and finds which of their pixels are visible. get() asks
 * file() for the path's entry, whose PNG header size decides the route: loadWhole() decodes an
 * ordinary file once, while readFrames() cuts just the needed rectangles out of a big sheet. The
 * tree's uses should reach expect() before drawing, so that one pass over a sheet collects its
 * frames. Pictures are shared with canvases, so dropping an entry also marks its pictures
 * released.
 */
#include "engine/render/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/PngRegions.h"

namespace engine {

Picture::Picture(SDL_Surface* pixels, Point origin)
    : pixels_(pixels), origin_(origin), width_(pixels->w), height_(pixels->h)
{
}

Picture::~Picture()
{
    SDL_FreeSurface(pixels_);
}

size_t Picture::bytes() const
{
    return static_cast<size_t>(pixels_->pitch) * static_cast<size_t>(pixels_->h);
}

bool Picture::holds(const Rect& rect) const
{
    // Edges count as inside: a 64-wide picture at x 128 holds a rectangle ending at 192.
    return rect.minX() >= origin_.x && rect.minY() >= origin_.y && rect.maxX() <= origin_.x + width_ &&
           rect.maxY() <= origin_.y + height_;
}

const Picture::Bounds& Picture::visibleBounds(int x, int y, int w, int h)
{
    // Packs the four values into 16 bits each, so 1, 2, 3, 4 gives 0x0001000200030004; they must
    // stay below 65536 for the keys to be distinct.
    uint64_t key = (static_cast<uint64_t>(x & 0xFFFF) << 48) | (static_cast<uint64_t>(y & 0xFFFF) << 32) |
                   (static_cast<uint64_t>(w & 0xFFFF) << 16) | static_cast<uint64_t>(h & 0xFFFF);
    auto found = bounds_.find(key);
    if (found != bounds_.end()) return found->second;
    // The bounds start inside out, so x1 stays below x0 unless a pixel with nonzero alpha is met.
    int x0 = x + w, y0 = y + h, x1 = x - 1, y1 = y - 1;
    bool opaque = true;
    std::vector<std::pair<int, int>> runs(static_cast<size_t>(h), {x, x});
    for (int v = y; v < y + h; ++v) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels_->pixels) +
                                                            static_cast<size_t>(v) * pixels_->pitch);
        int runStart = -1;
        auto& best = runs[static_cast<size_t>(v - y)];
        // Goes one column past the end, where alpha is taken as 0, so that a run reaching the
        // right edge is closed too. Alphas 255 255 0 255 from x 0 give the runs [0, 2) and [3, 4);
        // the first stays, as only a longer run replaces it.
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
    // References to unordered_map elements survive later insertions, so the returned Bounds stays
    // valid as long as the picture does.
    return bounds_.emplace(key, std::move(b)).first->second;
}

PictureCache& PictureCache::shared()
{
    static PictureCache cache;
    return cache;
}

PictureCache::File& PictureCache::file(const std::string& path)
{
    auto it = files_.find(path);
    if (it != files_.end()) return it->second;
    File& f = files_[path];
    // A file without a readable PNG header keeps width -1 and is loaded whole. At 4 bytes a pixel,
    // 2048 × 1024 is exactly 8 MiB and already goes by frames.
    if (PngRegions::size(path, f.width, f.height))
        f.framesOnly = static_cast<size_t>(f.width) * static_cast<size_t>(f.height) * 4 >= kFramesOnlyBytes;
    return f;
}

bool PictureCache::fileSize(const std::string& path, int& width, int& height)
{
    if (path.empty()) return false;
    File& f = file(path);
    // With no size from the header, the whole file is decoded to learn it.
    if (f.width < 0 && !f.missing && !loadWhole(path, f)) return false;
    width = f.width;
    height = f.height;
    return f.width >= 0;
}

bool PictureCache::loadWhole(const std::string& path, File& f)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        // Stays set as long as the entry exists, so the file is not tried again until
        // releaseExcept() or clear() drops the entry.
        f.missing = true;
        reportMissing("picture", path);
        return false;
    }
    // ARGB8888 like the frame surfaces, so pictures blend into them without conversion.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!surface) {
        f.missing = true;
        logLine("render", "cannot convert " + path + ": " + SDL_GetError());
        return false;
    }
    f.whole = std::make_shared<Picture>(surface);
    f.width = surface->w;
    f.height = surface->h;
    return true;
}

bool PictureCache::readFrames(const std::string& path, File& f, const Rect& needed)
{
    // Every frame of the file the tree shows that is not read yet, and the one asked for.
    auto whole = [](const Rect& r) {
        // Rounds outward so the pixels read cover a fractional rectangle: x from 10.5 to 20.2
        // becomes column 10 with width 11.
        return SDL_Rect{static_cast<int>(std::floor(r.minX())), static_cast<int>(std::floor(r.minY())),
                        static_cast<int>(std::ceil(r.maxX()) - std::floor(r.minX())),
                        static_cast<int>(std::ceil(r.maxY()) - std::floor(r.minY()))};
    };
    auto held = [&](const Rect& r) {
        return std::any_of(f.frames.begin(), f.frames.end(), [&](const auto& p) { return p->holds(r); });
    };
    std::vector<SDL_Rect> rects;
    bool neededIsExpected = false;
    if (auto it = expected_.files.find(path); it != expected_.files.end()) {
        for (const Rect& r : it->second) {
            if (held(r)) continue;
            rects.push_back(whole(r));
            neededIsExpected = neededIsExpected || (r.minX() <= needed.minX() && r.minY() <= needed.minY() &&
                                                    r.maxX() >= needed.maxX() && r.maxY() >= needed.maxY());
        }
    }
    if (!neededIsExpected) rects.push_back(whole(needed));
    std::vector<SDL_Surface*> surfaces;
    if (!PngRegions::read(path, rects, surfaces)) {
        f.missing = true;
        reportMissing("picture", path);
        return false;
    }
    // A null surface means the rectangle lay outside the picture. The origin is clamped to 0 to
    // match the clipping in PngRegions::read(), and each Picture takes over its surface.
    for (size_t i = 0; i < rects.size(); ++i)
        if (surfaces[i])
            f.frames.push_back(std::make_shared<Picture>(
                surfaces[i],
                Point{static_cast<float>(std::max(0, rects[i].x)), static_cast<float>(std::max(0, rects[i].y))}));
    return true;
}

std::shared_ptr<Picture> PictureCache::get(const std::string& path, const Rect& rect)
{
    if (path.empty()) return nullptr;
    File& f = file(path);
    if (f.missing) {
        reportMissing("picture", path);  // once per run of the reports, as for any missing asset
        return nullptr;
    }
    if (!f.framesOnly) {
        if (!f.whole && !loadWhole(path, f)) return nullptr;
        return f.whole;
    }
    for (const auto& frame : f.frames)
        if (frame->holds(rect)) return frame;
    if (!readFrames(path, f, rect)) return nullptr;
    // readFrames() may have added several frames, so the one holding the rectangle is searched for
    // again.
    for (const auto& frame : f.frames)
        if (frame->holds(rect)) return frame;
    return nullptr;
}

void PictureCache::releaseExcept(const PictureUses& inUse)
{
    // The frames of a big sheet still in use stay with it, the ones not shown just now too: an
    // animation flips between them, and reading one again costs a pass over the file.
    for (auto it = files_.begin(); it != files_.end();) {
        File& f = it->second;
        if (inUse.uses(it->first)) {
            ++it;
            continue;
        }
        // Canvases may share these pictures, so erasing the entry need not free them; the mark
        // tells holders to let go.
        if (f.whole) f.whole->markReleased();
        for (auto& frame : f.frames) frame->markReleased();
        it = files_.erase(it);
    }
}

void PictureCache::clear()
{
    for (auto& [path, f] : files_) {
        if (f.whole) f.whole->markReleased();
        for (auto& frame : f.frames) frame->markReleased();
    }
    files_.clear();
    expected_ = PictureUses{};
}

size_t PictureCache::size() const
{
    size_t n = 0;
    for (const auto& [path, f] : files_) n += (f.whole ? 1 : 0) + f.frames.size();
    return n;
}

size_t PictureCache::bytes() const
{
    size_t total = 0;
    for (const auto& [path, f] : files_) {
        if (f.whole) total += f.whole->bytes();
        for (const auto& frame : f.frames) total += frame->bytes();
    }
    return total;
}

}  // namespace engine
