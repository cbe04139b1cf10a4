/*
 * Covers the visible screen and swallows touches, turning the end of a touch, or a back key press
 * that would reach it, into touchedOff(). The veil must be initialised before touches are claimed;
 * init() does both, and a derived layer can make the two calls with its own colour and priority.
 */
#include "kit/ModalLayer.h"

#include "engine/runtime/Director.h"
#include "engine/scene/BackKeyPress.h"
#include "kit/KitConstants.h"

using namespace engine;

namespace {
constexpr Color4 kNoVeil{0, 0, 0, 0};
}  // namespace

Ptr<ModalLayer> ModalLayer::create()
{
    return makeObject<ModalLayer>();
}

bool ModalLayer::init()
{
    if (!initVeil(kNoVeil)) return false;
    claimTouches(KitConstants::kPriorityBlocker);
    return true;
}

bool ModalLayer::initVeil(Color4 veil)
{
    const Size win = Director::instance().visibleSize();
    return ColorLayer::init(veil, win.width, win.height);
}

void ModalLayer::claimTouches(int priority)
{
    setTouchMode(priority, true);
    setTouchEnabled(true);
    setBackKeyEnabled(true);
}

bool ModalLayer::onTouchBegan(const Touch&)
{
    return true;
}

void ModalLayer::onTouchEnded(const Touch&)
{
    touchedOff();
}

void ModalLayer::onBackKey()
{
    if (BackKeyPress::reachesFirst(*this)) touchedOff();
}

void ModalLayer::menuCloseCallBack(Node*)
{
    // The parent may hold the last reference, so this one keeps the layer alive until the removal
    // returns.
    Ptr<ModalLayer> keep(this);
    removeFromParent();
}
