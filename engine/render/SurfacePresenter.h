#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/FrameRegions.h"

namespace engine {

// Shows frames drawn offscreen by our own renderer in a window, through the window's surface:
// no OpenGL, no driver threads. Each frame is copied (or, when the picture is not drawn at the
// window's size, scaled) into the window's picture rectangle, and only the rectangles that
// differ from the frame shown before go to the window system.
class SurfacePresenter {
public:
    explicit SurfacePresenter(SDL_Window* window) : window_(window) {}

    // Shows `frame` filling `picture` (window pixels) with black bars around it. `whole` shows
    // all of it and the bars (the window was shown, exposed or resized). `drawn`, when given,
    // holds the only rectangles of the frame (its pixels) drawn since it was shown last: the
    // rest is compared with nothing. False when the window has no surface to show it in.
    bool present(SDL_Surface* frame, const SDL_Rect& picture, bool whole, const std::vector<SDL_Rect>* drawn = nullptr);

private:
    SDL_Window* window_;
    FrameRegions regions_;
};

}  // namespace engine
