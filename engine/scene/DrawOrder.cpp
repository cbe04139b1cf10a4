#include "engine/scene/DrawOrder.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// Walks the tree in the order Node::visit draws it: children below zero, the node, the rest.
void walk(const Node& node, const std::vector<const Node*>& candidates, const Node*& last)
{
    if (!node.isVisible()) return;
    std::vector<Node*> order = node.sortedChildren();
    size_t i = 0;
    for (; i < order.size() && order[i]->zOrder() < 0; ++i) walk(*order[i], candidates, last);
    if (std::find(candidates.begin(), candidates.end(), &node) != candidates.end()) last = &node;
    for (; i < order.size(); ++i) walk(*order[i], candidates, last);
}

}  // namespace

const Node* topmostDrawn(const Node& root, const std::vector<const Node*>& candidates)
{
    const Node* last = nullptr;
    if (!candidates.empty()) walk(root, candidates, last);
    return last;
}

}  // namespace engine
