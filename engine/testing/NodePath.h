#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// A path to a node of the running screen, as scripts write it: steps separated by `/`.
// A number is a child's tag (`12#2`: the second child tagged 12); a quoted name is the first
// visible descendant, depth first, whose picture or text equals it (`\n` for a line break).
class NodePath {
public:
    struct Step {
        bool byName = false;
        int tag = kNoTag;
        int nth = 1;
        std::string name;
    };

    // False with `error` when the text is not a path.
    static bool parse(const std::string& text, std::vector<Step>& steps, std::string& error);
    // The node the steps lead to from `root`; null with `error` naming the step that failed.
    static Node* find(Node* root, const std::vector<Step>& steps, std::string& error);
    // Whether the node and every ancestor are visible.
    static bool isShown(const Node* node);

private:
    static Node* findByName(Node* from, const std::string& name);
};

}  // namespace engine
