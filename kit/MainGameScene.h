#pragma once

namespace engine {
class Node;
}

// The node the overlays that cover the whole game are added to: the root layer of the running
// scene (the main game scene's layer while the game runs), or null when no scene runs.
engine::Node* mainGameSceneNode();
