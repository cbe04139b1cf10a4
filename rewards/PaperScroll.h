#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// The paper scroll the help pages and the reward tab are drawn on: two rollers, the top one
// hanging from the advertising band's height below the top edge and the bottom one standing
// 84 points (times the button scale) above the advertising band, and the paper, mirrored,
// stretched from the middle of the bottom roller to the middle of the top one.
namespace PaperScroll {

struct Tags {
    int topRoller;
    int bottomRoller;
    int paper;
};

struct Geometry {
    bool built = false;  // false when a picture is missing (nothing was added)
    engine::Rect top;    // the rollers' boxes in the parent's space
    engine::Rect bottom;
    engine::Size paper;   // the paper picture's own size (before its vertical stretch)
    float paperLeft = 0;  // the paper's left edge: the bottom roller's
};

// Adds the rollers and the paper to `parent`, each with its tag as z order.
Geometry add(engine::Node* parent, Tags tags);

}  // namespace PaperScroll
