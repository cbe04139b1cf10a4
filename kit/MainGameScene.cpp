#include "kit/MainGameScene.h"

#include "engine/runtime/Director.h"

namespace {
engine::Node* gMainGameScene = nullptr;  // not owned: the layer clears it when it goes
}  // namespace

void registerMainGameScene(engine::Node* layer)
{
    gMainGameScene = layer;
}

void unregisterMainGameScene(engine::Node* layer)
{
    if (gMainGameScene == layer) gMainGameScene = nullptr;
}

engine::Node* mainGameScene()
{
    return gMainGameScene;
}

engine::Node* mainGameSceneNode()
{
    if (gMainGameScene) return gMainGameScene;
    // Without the main scene (the title, or a screen shown on its own) the running scene's
    // root layer takes the overlays.
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return nullptr;
    if (scene->children().empty()) return scene;
    return scene->children().front().get();
}
