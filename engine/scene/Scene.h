#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a screen: fills the visible area, placed by its lower-left corner.
class Scene : public Node {
public:
    static Ptr<Scene> create();
    bool init();
    std::string kind() const override { return "Scene"; }
};

}  // namespace engine
