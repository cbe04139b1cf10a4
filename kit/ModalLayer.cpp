/*
 * Claims every touch offered to it until menuCloseCallBack takes it off its parent.
 */
#include "kit/ModalLayer.h"

#include "kit/KitConstants.h"

using namespace engine;

Ptr<ModalLayer> ModalLayer::create()
{
    return makeObject<ModalLayer>();
}

bool ModalLayer::init()
{
    if (!Layer::init()) return false;
    setTouchMode(KitConstants::kPriorityBlocker, true);
    setTouchEnabled(true);
    return true;
}

bool ModalLayer::onTouchBegan(const Touch&)
{
    return true;
}

void ModalLayer::menuCloseCallBack(Node*)
{
    // Holds the layer through its own removal, as the parent may own the last reference.
    Ptr<ModalLayer> keep(this);
    removeFromParent();
}
