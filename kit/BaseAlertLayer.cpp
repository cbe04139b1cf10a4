/*
 * Keeps one invisible full-screen layer on the main game scene that claims every touch offered to
 * it. create returns the blocker already there or builds and adds one, and init sets up its touch
 * handling and two particle effects. removeAlert ends it.
 */
#include "kit/BaseAlertLayer.h"

#include "common/OverlayTags.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "kit/KitConstants.h"
#include "kit/MainGameScene.h"

using namespace engine;

namespace {
constexpr Color4 kClear{0, 0, 0, 0};
}

Ptr<BaseAlertLayer> BaseAlertLayer::create()
{
    Node* host = mainGameSceneNode();
    if (!host) {
        logLine("kit", "no running scene to put the touch blocker on");
        return nullptr;
    }
    // One blocker at a time: a second one would stay behind when the first is removed.
    if (auto* existing = dynamic_cast<BaseAlertLayer*>(host->getChildByTag(OverlayTags::kBlocker)))
        return Ptr<BaseAlertLayer>(existing);
    Ptr<BaseAlertLayer> layer = makeObject<BaseAlertLayer>();
    if (!layer) return nullptr;
    host->addChild(layer, OverlayTags::kBlocker, OverlayTags::kBlocker);
    return layer;
}

bool BaseAlertLayer::init()
{
    Size win = Director::instance().visibleSize();
    if (!ColorLayer::init(kClear, win.width, win.height)) return false;
    // At -129 the blocker is asked after the overlay buttons at -130 and before windows at -128.
    setTouchMode(KitConstants::kPriorityBlocker, true);
    setTouchEnabled(true);

    Point centre{win.width / 2, win.height / 2};
    // A missing particle file only leaves out its effect. The star's higher z draws it over the
    // smoke.
    if (Ptr<ParticleSystem> star = ParticleSystem::create("particle_Star.plist")) {
        star->setPosition(centre);
        addChild(star, kTagStar, kTagStar);
    }
    if (Ptr<ParticleSystem> smoke = ParticleSystem::create("particle_Smoke2.plist")) {
        smoke->setPosition(centre);
        addChild(smoke, kTagSmoke, kTagSmoke);
    }
    return true;
}

bool BaseAlertLayer::onTouchBegan(const Touch&)
{
    return true;
}

void BaseAlertLayer::removeAlert()
{
    // The parent may hold the last reference, so this one keeps the object alive until the method
    // returns.
    Ptr<BaseAlertLayer> keep(this);
    setTouchEnabled(false);
    removeFromParent();
}
