#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// The parts of a frame that differ from the one shown before it: the window hands only these
// to the window system. Both frames are 32-bit pixels of one size; `shown` takes the new pixels
// of every rectangle returned, so it is the frame shown afterwards.
class FrameRegions {
public:
    // Rows compared together: a changed rectangle is at most this tall before it joins the next.
    static constexpr int kBandRows = 16;

    // Rectangles (frame pixels) covering every pixel of `frame` that differs from the last frame
    // given; the whole frame the first time or after `forget`. `within`, when given, holds every
    // rectangle where the frame may differ: only those are compared.
    std::vector<SDL_Rect> update(const SDL_Surface* frame, const std::vector<SDL_Rect>* within = nullptr);
    void forget() { shown_.clear(); }

private:
    // Compares rows [top, bottom) between columns [left, right), adding the changed rectangles.
    void compare(const SDL_Surface* frame, int left, int right, int top, int bottom, std::vector<SDL_Rect>& rects);

    std::vector<uint32_t> shown_;
    int width_ = 0, height_ = 0;
};

// Scales `source` (32-bit pixels, its alpha ignored) into `target` (32-bit) so that the whole
// source fills `picture` (target pixels), blending the four nearest source pixels; only the
// target pixels inside `area` (target pixels, within `picture`) are written.
void scalePicture(const SDL_Surface* source, SDL_Surface* target, const SDL_Rect& picture, const SDL_Rect& area);

// The target pixels of `picture` that a change of `changed` (source pixels) reaches when a
// source of `sourceWidth` x `sourceHeight` is scaled into it.
SDL_Rect scaledArea(const SDL_Rect& changed, int sourceWidth, int sourceHeight, const SDL_Rect& picture);

}  // namespace engine
