#include "platform/web/CanvasPresenter.h"

#include <emscripten.h>

#include <algorithm>

namespace {

// Hands the frame at `pixels` to the page (shell.js), which puts the changed rectangles (x, y,
// w, h each) into the game's canvas, or the whole frame.
EM_JS(void, putFrame, (const uint32_t* pixels, int width, int height, const int* rects, int count, int whole), {
    Module.putFrame(HEAPU8, pixels, width, height, HEAP32.subarray(rects >> 2, (rects >> 2) + count * 4), whole);
});

// Our frames are 0xAARRGGBB words; the canvas reads bytes red, green, blue, alpha, which in a
// little-endian word is 0xAABBGGRR. The frame is opaque.
inline uint32_t canvasPixel(uint32_t argb)
{
    return 0xff000000u | ((argb & 0xffu) << 16) | (argb & 0xff00u) | ((argb >> 16) & 0xffu);
}

// Changes that fill most of the box around them go to the page as that one box: one call
// costs the page less than many.
constexpr int kOneBoxShare = 2;

}  // namespace

std::vector<SDL_Rect> CanvasPresenter::takeChanges(const SDL_Surface* frame, bool whole,
                                                   const std::vector<SDL_Rect>* within)
{
    const int w = frame->w, h = frame->h;
    if (w != width_ || h != height_) {
        width_ = w;
        height_ = h;
        picture_.assign(static_cast<size_t>(w) * h, 0);
        whole = true;
    }
    std::vector<SDL_Rect> changed;
    const SDL_Rect all{0, 0, w, h};
    if (whole || !within) {
        take(frame, all, whole, changed);
        return changed;
    }
    for (const SDL_Rect& r : *within) {
        SDL_Rect inside;
        if (SDL_IntersectRect(&r, &all, &inside)) take(frame, inside, false, changed);
    }
    return changed;
}

void CanvasPresenter::take(const SDL_Surface* frame, const SDL_Rect& area, bool whole, std::vector<SDL_Rect>& changed)
{
    const size_t joinFrom = changed.size();  // rectangles of other areas are not joined
    const int end = area.x + area.w;
    for (int top = area.y; top < area.y + area.h; top += kBandRows) {
        const int bottom = std::min(area.y + area.h, top + kBandRows);
        int left = end, right = -1, first = -1, last = -1;
        for (int y = top; y < bottom; ++y) {
            const auto* from =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch);
            uint32_t* to = picture_.data() + static_cast<size_t>(y) * width_;
            int l = area.x, r = end - 1;
            if (!whole) {
                while (l < end && canvasPixel(from[l]) == to[l]) ++l;
                if (l == end) continue;
                while (canvasPixel(from[r]) == to[r]) --r;
            }
            for (int x = l; x <= r; ++x) to[x] = canvasPixel(from[x]);
            left = std::min(left, l);
            right = std::max(right, r);
            if (first < 0) first = y;
            last = y;
        }
        if (first < 0) continue;
        SDL_Rect band{left, first, right - left + 1, last - first + 1};
        // A change that goes on from the band above joins its rectangle.
        if (changed.size() > joinFrom) {
            SDL_Rect& above = changed.back();
            if (above.y + above.h == band.y && band.x < above.x + above.w && above.x < band.x + band.w) {
                SDL_UnionRect(&above, &band, &above);
                continue;
            }
        }
        changed.push_back(band);
    }
}

bool CanvasPresenter::present(SDL_Surface* frame, const SDL_Rect&, bool whole, const std::vector<SDL_Rect>* drawn)
{
    if (!frame || frame->format->BytesPerPixel != 4 || frame->w <= 0 || frame->h <= 0) return false;
    const bool sized = frame->w == width_ && frame->h == height_;
    std::vector<SDL_Rect> changed = takeChanges(frame, whole, drawn);
    whole = whole || !sized;
    if (changed.empty() && !whole) return true;
    SDL_Rect box = changed.empty() ? SDL_Rect{0, 0, 0, 0} : changed.front();
    long long area = 0;
    for (const SDL_Rect& r : changed) {
        SDL_UnionRect(&box, &r, &box);
        area += static_cast<long long>(r.w) * r.h;
    }
    if (area * kOneBoxShare >= static_cast<long long>(box.w) * box.h) changed.assign(1, box);
    rects_.clear();
    for (const SDL_Rect& r : changed) rects_.insert(rects_.end(), {r.x, r.y, r.w, r.h});
    putFrame(picture_.data(), width_, height_, rects_.data(), static_cast<int>(changed.size()), whole ? 1 : 0);
    return true;
}
