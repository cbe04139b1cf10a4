/*
 * Works out the window's first size, the picture's place inside it, the mapping of pointer
 * positions back to the design, and where a remembered window may reopen. windowToDesign() builds
 * on pictureRect(), so input and drawing share the same bars and rounding.
 */
#include "engine/render/WindowLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::window_layout {

Size initialSize(Size design, float contentScale, Size usableDisplay)
{
    Size full{design.width * contentScale, design.height * contentScale};
    float fit = 1.0f;
    // Capped at 1, so a large display never enlarges the window. A 320×480 design at scale 2 wants
    // 640×960; on 1280×720 the fit is 0.75, giving 480×720.
    if (usableDisplay.width > 0 && usableDisplay.height > 0)
        fit = std::min({1.0f, usableDisplay.width / full.width, usableDisplay.height / full.height});
    return {std::floor(full.width * fit), std::floor(full.height * fit)};
}

Rect pictureRect(Size window, Size design)
{
    if (window.width <= 0 || window.height <= 0 || design.width <= 0 || design.height <= 0) return {};
    float scale = std::min(window.width / design.width, window.height / design.height);
    // Whole pixels, so that the picture's edges are sharp and the bars are even.
    float w = std::round(design.width * scale), h = std::round(design.height * scale);
    // An 800×600 window with a 320×480 design scales by 1.25: 400×600 at x 200.
    return {std::floor((window.width - w) / 2), std::floor((window.height - h) / 2), w, h};
}

Point windowToDesign(Point windowPosition, Size windowSize, Size design)
{
    Rect picture = pictureRect(windowSize, design);
    // An empty picture would mean dividing by zero below.
    if (picture.size.width <= 0) return {};
    float pointsPerPixel = design.width / picture.size.width;
    return {(windowPosition.x - picture.minX()) * pointsPerPixel,
            design.height - (windowPosition.y - picture.minY()) * pointsPerPixel};
}

std::optional<WindowPlacement> fitPlacement(const WindowPlacement& remembered, const std::vector<DisplayArea>& displays)
{
    if (remembered.width <= 0 || remembered.height <= 0) return std::nullopt;
    // The display that holds the window's centre.
    const long cx = static_cast<long>(remembered.x) + remembered.width / 2;
    const long cy = static_cast<long>(remembered.y) + remembered.height / 2;
    const DisplayArea* home = nullptr;
    // Right and bottom edges are exclusive, so adjoining displays do not both claim a centre.
    for (const DisplayArea& d : displays)
        if (d.width > 0 && d.height > 0 && cx >= d.x && cx < static_cast<long>(d.x) + d.width && cy >= d.y &&
            cy < static_cast<long>(d.y) + d.height)
            home = &d;
    if (!home) return std::nullopt;
    WindowPlacement p = remembered;
    // The minimum is itself limited to the display, keeping the clamp's bounds in order. Sizes
    // come first because the position limits below use them: 800 wide at x 1500 on a 1920 display
    // moves to 1120.
    p.width = std::clamp(p.width, std::min(kMinimumWidth, home->width), home->width);
    p.height = std::clamp(p.height, std::min(kMinimumHeight, home->height), home->height);
    p.x = std::clamp(p.x, home->x, home->x + home->width - p.width);
    p.y = std::clamp(p.y, home->y, home->y + home->height - p.height);
    return p;
}

}  // namespace engine::window_layout
