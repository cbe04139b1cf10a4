#pragma once

namespace engine {
class Node;
}

// The node the overlays that cover the whole game are added to: the main game scene's layer
// (HelloWorld), else the root layer of the running scene; null when no scene runs.
engine::Node* mainGameSceneNode();
