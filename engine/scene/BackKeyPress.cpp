/*
 * Checks where a tap would land before the back key acts like one. Both entry points refuse when
 * the node is not shown or a finger is down, then ask the dispatcher who would claim the centre.
 */
#include "engine/scene/BackKeyPress.h"

#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"

namespace engine::BackKeyPress {

namespace {

bool isShown(const Node& node)
{
    if (!node.isRunning()) return false;
    for (const Node* n = &node; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

bool isWithin(const RefCounted* owner, const Node& ancestor)
{
    for (const Node* n = dynamic_cast<const Node*>(owner); n; n = n->parent())
        if (n == &ancestor) return true;
    return false;
}

}  // namespace

// The isTouching check matters because tap would cancel the finger's own touch. With touches
// disabled there is no taker, so the cast gives null and nothing is tapped.
bool pressLikeATap(const Node& control)
{
    TouchDispatcher& touches = Director::instance().touchDispatcher();
    if (!isShown(control) || touches.isTouching()) return false;
    const Point centre = control.worldBoundingBox().center();
    if (!dynamic_cast<Menu*>(touches.firstTakerAt(centre))) return false;
    touches.tap(centre);
    return true;
}

bool reachesFirst(const Layer& layer)
{
    TouchDispatcher& touches = Director::instance().touchDispatcher();
    if (!isShown(layer) || touches.isTouching()) return false;
    for (const TouchDispatcher::Claimant& c : touches.claimantsAt(layer.worldBoundingBox().center())) {
        if (c.handler == &layer) return true;
        // The layer's own buttons and lists stand over it without covering it.
        if (isWithin(c.owner, layer)) continue;
        // An outside claimant that does not swallow leaves the touch to travel on.
        if (c.swallows) return false;
    }
    return false;
}

}  // namespace engine::BackKeyPress
