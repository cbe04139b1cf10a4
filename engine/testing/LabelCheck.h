#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

// Looks at the scene as it would be drawn now for texts a player would see broken, one line a
// fault: a label whose text runs out of its box (even at its smallest size), a text that runs
// off the screen, a label without a box whose text runs out of the picture it is written on,
// and two texts that overlap where nothing drawn later covers them (a text, or its start,
// drawn again from the same point in another colour or as an outline overlaps itself on
// purpose), and a text a button of its own screen or window is drawn over. Texts a picture drawn
// later hides, texts scrolled out of their view and texts faded out are not seen, so not
// checked.
class LabelCheck {
public:
    static std::vector<std::string> faults(Node& scene, Size screen);
    // Each text seen on the screen that is drawn smaller than `smallest` points, as it lands on
    // the screen (its label's drawn size times the scale of the nodes it stands in).
    static std::vector<std::string> smallTexts(Node& scene, float smallest);
};

}  // namespace engine
