#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// What some nodes add to the frame the player sees: the running scene is drawn headless with
// the nodes and again with them hidden, and the two frames are compared inside a box.
struct FrameDifference {
    int rows = 0;         // pixel rows of the box
    int rowsShown = 0;    // rows in which the nodes change at least one pixel
    int pixelsShown = 0;  // pixels they change

    double shareOfRowsShown() const { return rows > 0 ? static_cast<double>(rowsShown) / rows : 0; }

    // `box` in design points (origin lower left). The nodes' visibility is restored.
    static FrameDifference of(const std::vector<engine::Node*>& nodes, engine::Rect box);
};
