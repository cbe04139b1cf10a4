#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// Where the window sits on the desktop, in the desktop's pixels (origin top left), and
// whether it fills its display.
struct WindowPlacement {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

// A display's area in desktop pixels (origin top left).
struct DisplayArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// The arithmetic of the desktop window, kept apart from SDL so that tests run it directly.
namespace window_layout {

// The smallest window that still shows a usable screen.
constexpr int kMinimumWidth = 160;
constexpr int kMinimumHeight = 240;

// The window size for a display of the given usable size: the design size at the content
// scale, shrunk with its aspect kept until it fits.
Size initialSize(Size design, float contentScale, Size usableDisplay);

// The picture inside a window (or a fullscreen display): the largest rectangle of the design's
// shape that fits, centred; bars fill the rest. Origin top left, in the window's units.
Rect pictureRect(Size window, Size design);

// A window position (origin top left) in design points (origin lower left). Points over the
// bars lie outside 0..design.
Point windowToDesign(Point windowPosition, Size windowSize, Size design);

// A remembered placement made safe for the displays there are now: the size kept within the
// minimum and the usable area of the display it is on, the position moved inside that display.
// Nothing when it lies on no display any more (the window then opens centred).
std::optional<WindowPlacement> fitPlacement(const WindowPlacement& remembered,
                                            const std::vector<DisplayArea>& displays);

}  // namespace window_layout

}  // namespace engine
