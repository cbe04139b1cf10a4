#pragma once

#include <SDL.h>

namespace engine {

// The size in pixels the window system really gave the window; false when it cannot be asked
// (then SDL's own size is all there is). SDL reports the display's size for a fullscreen that
// no window manager carried out, so the size drawn for and stored comes from here. X11 is
// asked directly; other window systems keep SDL's answer.
bool windowSystemSize(SDL_Window* window, int& width, int& height);

}  // namespace engine
