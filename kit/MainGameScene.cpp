#include "kit/MainGameScene.h"

#include "engine/runtime/Director.h"

engine::Node* mainGameSceneNode()
{
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return nullptr;
    if (scene->children().empty()) return scene;
    return scene->children().front().get();
}
