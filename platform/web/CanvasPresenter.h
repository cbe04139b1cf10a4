#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/FramePresenter.h"

// Shows the frames drawn offscreen in the page's canvas through its 2D context, at the frame's
// own size: the page scales the canvas to the screen and keeps its shape (bars around it), so
// the picture is put in as it was drawn and only the rectangles that changed are put in again.
// Drawing in memory and handing over pixels costs the page far less than WebGL, which a browser
// compositing in software must read back every frame.
class CanvasPresenter : public engine::FramePresenter {
public:
    // Rows compared together: a changed rectangle is at most this tall before it joins the next.
    static constexpr int kBandRows = 16;

    bool present(SDL_Surface* frame, const SDL_Rect& picture, bool whole, const std::vector<SDL_Rect>* drawn) override;

    // Takes the pixels of `frame` (32-bit 0xAARRGGBB) that differ from the picture kept into it
    // and returns the rectangles that cover them: the whole frame when `whole` or when its size
    // changed; else only inside `within`, when given. The picture is kept as the canvas reads
    // it: bytes red, green, blue, alpha, in one word each.
    std::vector<SDL_Rect> takeChanges(const SDL_Surface* frame, bool whole, const std::vector<SDL_Rect>* within);
    // Compares and takes rows [top, bottom) between columns [left, right).
    void take(const SDL_Surface* frame, const SDL_Rect& area, bool whole, std::vector<SDL_Rect>& changed);

    std::vector<uint32_t> picture_;
    int width_ = 0, height_ = 0;
    std::vector<int> rects_;
};
