#include "kit/MainGameScene.h"

#include "app/HelloWorld.h"
#include "engine/runtime/Director.h"

engine::Node* mainGameSceneNode()
{
    if (HelloWorld* main = HelloWorld::sharedHelloWorldLayer()) return main;
    // Without the main scene (the title, or a screen shown on its own) the running scene's
    // root layer takes the overlays.
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return nullptr;
    if (scene->children().empty()) return scene;
    return scene->children().front().get();
}
