/*
 * Copies the changed rectangles of a frame into the window's surface, then has SDL show them. Each
 * rectangle is moved or scaled from frame to window pixels, clipped to the window and written by
 * one of three paths: SDL's blits for another pixel layout, row copies at equal size, scalePicture
 * otherwise. The clipped rectangles are collected for the final update call, which a whole redraw
 * replaces with the full window.
 */
#include "engine/render/SurfacePresenter.h"

#include <cstring>
#include <vector>

namespace engine {

namespace {
// Window surfaces whose pixels are laid out as our frames' (alpha aside): copied directly.
bool sameLayout(const SDL_Surface* s)
{
    return s->format->format == SDL_PIXELFORMAT_RGB888 || s->format->format == SDL_PIXELFORMAT_ARGB8888;
}
}  // namespace

bool SurfacePresenter::present(SDL_Surface* frame, const SDL_Rect& picture, bool whole,
                               const std::vector<SDL_Rect>* drawn)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || !frame || picture.w <= 0 || picture.h <= 0) return false;
    if (whole) regions_.forget();
    std::vector<SDL_Rect> changed = regions_.update(frame, drawn);
    if (changed.empty() && !whole) return true;
    const SDL_Rect window{0, 0, surface->w, surface->h};
    if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    const bool oneToOne = picture.w == frame->w && picture.h == frame->h;
    const bool direct = sameLayout(surface);
    std::vector<SDL_Rect> shown;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    // Frame pixels must replace the window's; with blending on, SDL's blits would mix in the old
    // picture by alpha.
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    for (const SDL_Rect& r : changed) {
        SDL_Rect area = oneToOne ? SDL_Rect{picture.x + r.x, picture.y + r.y, r.w, r.h}
                                 : scaledArea(r, frame->w, frame->h, picture);
        SDL_Rect inside;
        if (!SDL_IntersectRect(&area, &window, &inside)) continue;
        if (!direct) {
            // Another pixel layout: SDL converts (and scales the whole picture, nearest pixel).
            if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
            SDL_Rect to = picture;
            if (oneToOne)
                SDL_BlitSurface(frame, &r, surface, &inside);
            else
                SDL_BlitScaled(frame, nullptr, surface, &to);
            if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        } else if (oneToOne) {
            // Back to frame pixels after clipping: with the picture at x = −8, a rectangle at 0 is
            // clipped to window x 0 and reads from frame column 8.
            int fromX = inside.x - picture.x, fromY = inside.y - picture.y;
            for (int y = 0; y < inside.h; ++y) {
                const auto* from = static_cast<const uint8_t*>(frame->pixels) +
                                   static_cast<size_t>(fromY + y) * frame->pitch + fromX * 4;
                auto* to = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(inside.y + y) * surface->pitch +
                           inside.x * 4;
                std::memcpy(to, from, static_cast<size_t>(inside.w) * 4);
            }
        } else {
            scalePicture(frame, surface, picture, inside);
        }
        shown.push_back(inside);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // The black margins around the picture changed too, so the full window is sent.
    if (whole) shown.assign(1, window);
    if (shown.empty()) return true;
    return SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size())) == 0;
}

}  // namespace engine
