#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

// Writes a node and its descendants one a line, two spaces of indent a level:
// `TAG KIND visible=0/1 x=.. y=.. w=.. h=.. "PICTURE-OR-TEXT"`, where x and y are the centre
// and w and h the size of the node's bounding box in design points, TAG `-` when untagged.
class TreePrinter {
public:
    static std::string print(const Node& node, int depth = 0);
    static std::string line(const Node& node);

private:
    static void append(const Node& node, int depth, std::string& out);
};

}  // namespace engine
