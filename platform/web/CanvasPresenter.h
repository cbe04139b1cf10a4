#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/FramePresenter.h"
#include "engine/render/FrameRegions.h"

// Shows the frames drawn offscreen in the page's canvas through its 2D context, at the frame's
// own size: the page scales the canvas to the screen and keeps its shape (bars around it), so
// the picture is put in as it was drawn and only the rectangles that changed are put in again.
// Drawing in memory and handing over pixels costs the page far less than WebGL, which a browser
// compositing in software must read back every frame.
class CanvasPresenter : public engine::FramePresenter {
public:
    bool present(SDL_Surface* frame, const SDL_Rect& picture, bool whole) override;

private:
    engine::FrameRegions regions_;
    // The frame as the canvas takes it: bytes red, green, blue, alpha.
    std::vector<uint32_t> pixels_;
    std::vector<int> rects_;
};
