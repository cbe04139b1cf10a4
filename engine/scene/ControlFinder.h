#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

// The buttons a player could press right now: menu items that are enabled, in an enabled menu
// (or in a list, which routes taps to its rows itself), visible together with every ancestor,
// and whose centre lies on the screen and, in a list, inside the list's visible box. Programs
// that play the game (the soak, the autoplayer) pick their touches from this list, and the
// keyboard's focus moves among them.
struct Control {
    Point centre;
    Size size;
    std::string kind;
    std::string description;  // the picture or text, as the tree shows it
    // The control itself, to tell it apart from the others; valid only while the tree is unchanged.
    const Node* node = nullptr;
};

// `within`, when given, keeps only the controls inside that node (a dialog, the balloon).
std::vector<Control> findControls(const Node& root, Size screen, const Node* within = nullptr);

}  // namespace engine
