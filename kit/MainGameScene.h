#pragma once

namespace engine {
class Node;
}

// The main game scene's root layer (HelloWorld) registers itself here while it exists, so the
// kit and the screens can put overlays on it without knowing the scene's class.
void registerMainGameScene(engine::Node* layer);
// Clears the registration when `layer` is the registered one.
void unregisterMainGameScene(engine::Node* layer);
// The registered main game scene layer; null on the title.
engine::Node* mainGameScene();
// The node the overlays that cover the whole game are added to: the main game scene's layer,
// else the root layer of the running scene; null when no scene runs.
engine::Node* mainGameSceneNode();
