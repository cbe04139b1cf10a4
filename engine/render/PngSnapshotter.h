#pragma once

#include "engine/scene/RenderTexture.h"

namespace engine {

// Saves one node and its subtree alone: drawn at its world transform onto a transparent
// offscreen surface the size of its world bounding box, at the content scale.
class PngSnapshotter : public NodeSnapshotter {
public:
    bool saveNode(Node& node, const std::string& pngPath) override;
};

}  // namespace engine
