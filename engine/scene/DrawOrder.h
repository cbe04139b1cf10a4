#pragma once

#include <vector>

namespace engine {

class Node;

// Of `candidates`, the one drawn last under `root`, that is the topmost on the screen; null when
// none of them is drawn (a hidden node, one under a hidden parent or one off `root` is not).
const Node* topmostDrawn(const Node& root, const std::vector<const Node*>& candidates);

}  // namespace engine
