/*
 * Creates a scene that takes the director's visible size once, at init, with a centred anchor
 * ignored for placement.
 */
#include "engine/scene/Scene.h"

#include "engine/runtime/Director.h"

namespace engine {

Ptr<Scene> Scene::create()
{
    return makeObject<Scene>();
}

bool Scene::init()
{
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().visibleSize());
    return true;
}

}  // namespace engine
