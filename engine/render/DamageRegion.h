#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// Turns the damaged areas of a frame (pixels, origin top left) into a few rectangles to draw
// again: the areas mark tiles of a grid, rows of marked tiles are joined into rectangles, and
// rectangles are joined further while there are too many (each is one walk of the tree).
class DamageRegion {
public:
    static constexpr int kTile = 16;  // pixels a side
    static constexpr int kMaxRectangles = 8;
    // A frame more damaged than this share is drawn whole: one walk instead of several.
    static constexpr double kWholeShare = 0.6;

    // The rectangles covering every pixel of `areas` inside a `width` x `height` frame: none
    // when nothing is damaged, the whole frame when most of it is.
    std::vector<SDL_Rect> cover(const std::vector<Rect>& areas, int width, int height);

private:
    std::vector<uint8_t> tiles_;  // 1 where damaged
};

}  // namespace engine
