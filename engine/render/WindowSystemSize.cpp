/*
 * Asks the X server for the window's geometry when built with X11 support and SDL runs on X11;
 * otherwise returns false and leaves both sizes untouched.
 */
#include "engine/render/WindowSystemSize.h"

#include <SDL_syswm.h>

#ifdef YUGEMI_WITH_X11
#include <X11/Xlib.h>
#endif

namespace engine {

bool windowSystemSize(SDL_Window* window, int& width, int& height)
{
#ifdef YUGEMI_WITH_X11
    SDL_SysWMinfo info;
    // SDL reads this version to decide how to fill the struct, so it must be set before the query.
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        ::Window root = 0;
        int x = 0, y = 0;
        unsigned int w = 0, h = 0, border = 0, depth = 0;
        if (XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border, &depth)) {
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            return true;
        }
    }
#else
    (void)window;
    (void)width;
    (void)height;
#endif
    return false;
}

}  // namespace engine
