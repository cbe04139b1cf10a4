#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// Shows the frames our own renderer draws offscreen to the player: in a desktop window through
// its surface, in a browser page through its canvas.
class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    // Shows `frame` filling `picture` (window pixels) with black bars around it. `whole` shows
    // all of it and the bars (the window was shown, exposed or resized). `drawn`, when given,
    // holds the only rectangles of the frame (its pixels) drawn since it was shown last: the
    // rest is compared with nothing. False when there is nothing to show it in.
    virtual bool present(SDL_Surface* frame, const SDL_Rect& picture, bool whole,
                         const std::vector<SDL_Rect>* drawn) = 0;
};

}  // namespace engine
