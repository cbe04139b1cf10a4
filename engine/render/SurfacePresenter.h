#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/FramePresenter.h"
#include "engine/render/FrameRegions.h"

namespace engine {

// Shows frames drawn offscreen by our own renderer in a window, through the window's surface:
// no OpenGL, no driver threads. Each frame is copied (or, when the picture is not drawn at the
// window's size, scaled) into the window's picture rectangle, and only the rectangles that
// differ from the frame shown before go to the window system.
class SurfacePresenter : public FramePresenter {
public:
    explicit SurfacePresenter(SDL_Window* window) : window_(window) {}

    bool present(SDL_Surface* frame, const SDL_Rect& picture, bool whole, const std::vector<SDL_Rect>* drawn) override;

private:
    SDL_Window* window_;
    FrameRegions regions_;
};

}  // namespace engine
