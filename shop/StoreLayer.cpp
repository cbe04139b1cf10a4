/*
 * Paints the shop's background and swaps the child screens in front of it. After init has opened
 * the first one, a child asks for a switch through createNextLayer, which builds the new screen
 * before it changes anything. A screen's code is also its tag and its drawing order, so finding,
 * replacing and stacking all rest on one number. screenCode_ remembers the open screen for
 * onEnter, which sets the gauges again once a shell is there.
 */
#include "shop/StoreLayer.h"

#include "common/Departments.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "kit/GameShell.h"
#include "save/SaleStore.h"
#include "shop/ShopPictures.h"
#include "shop/StoreMainLayer.h"
#include "shop/StoreSetOnigiriLayer.h"
#include "tutorial/TutorialEntry.h"
#include "workplace/StoreEmployeeLayer.h"
#include "workplace/StoreInvestLayer.h"
#include "workplace/Workplace.h"

using engine::Ptr;

namespace {

// Level 3 gives "shop_back_3.png".
std::string backgroundName(int level)
{
    return "shop_back_" + std::to_string(level) + ".png";
}

// A picture from the loaded sheets or, failing that, a plain picture file.
Ptr<engine::Sprite> picture(const std::string& name)
{
    if (engine::SpriteFrameCache::shared().findFrame(name)) return engine::Sprite::createWithFrameName(name);
    return engine::Sprite::create(name);
}

}  // namespace

Ptr<StoreLayer> StoreLayer::create()
{
    return engine::makeObject<StoreLayer>();
}

bool StoreLayer::init()
{
    if (!Layer::init()) return false;
    const engine::Size win = engine::Director::instance().visibleSize();
    setContentSize(win);
    changeBackImage();
    if (Ptr<engine::Sprite> white = picture("tmp_back_white.png")) {
        ShopPictures::fillWindow(white.get(), win);
        // The backdrop must be in place before the first screen is opened, since createNextLayer
        // finds it by tag to show or hide it.
        white->setVisible(false);
        addChild(white, kTagWhiteBack, kTagWhiteBack);
    }
    // A screen that does not exist yet falls back to the main screen.
    if (!createNextLayer(firstChildScreen())) createNextLayer(kTagStoreMainLayer);
    return true;
}

int StoreLayer::firstChildScreen()
{
    return TutorialEntry::firstShopScreen() == TutorialEntry::ShopScreen::kInvest ? kTagStoreInvestLayer
                                                                                  : kTagStoreMainLayer;
}

// Only builds; nothing is attached here. An unknown code gives null, which createNextLayer turns
// into false.
Ptr<engine::Node> StoreLayer::buildScreen(int code)
{
    switch (code) {
        case kTagStoreMainLayer:
            return StoreMainLayer::create();
        case kTagStoreSetOnigiriLayer:
            return StoreSetOnigiriLayer::create();
        case kTagStoreInvestLayer:
            return StoreInvestLayer::createWithType(static_cast<int>(Workplace::kShop));
        case kTagStoreEmployeeLayer:
            return StoreEmployeeLayer::createWithType(static_cast<int>(Workplace::kShop));
        default:
            return nullptr;
    }
}

// Two screens may be attached for a moment: when the main screen (3) asks for the investment
// screen (4), it stays until it removes itself.
bool StoreLayer::createNextLayer(int code)
{
    Ptr<engine::Node> screen = buildScreen(code);
    if (!screen) return false;
    // The screen that asked for the switch removes itself afterwards; one of the same kind
    // is replaced here.
    removeChildByTag(code);
    if (Node* white = getChildByTag(kTagWhiteBack)) white->setVisible(code != kTagStoreMainLayer);
    screenCode_ = code;
    showGauges(code);
    addChild(screen, code, code);
    if (auto* layer = dynamic_cast<engine::Layer*>(screen.get())) layer->setTouchEnabled(true);
    return true;
}

// Only the set builder hides the first gauge. Without a shell nothing happens.
void StoreLayer::showGauges(int code)
{
    GameShell* shell = GameShell::enclosing(this);
    if (!shell) return;
    if (code == kTagStoreSetOnigiriLayer)
        shell->setVisibleGauge(false, true);
    else
        shell->setVisibleGauge(true, true);
}

// During init this layer has no parent yet, so the gauges could not be set then.
void StoreLayer::onEnter()
{
    Layer::onEnter();
    showGauges(screenCode_);
}

StoreMainLayer* StoreLayer::getStoreMainLayer() const
{
    return dynamic_cast<StoreMainLayer*>(getChildByTag(kTagStoreMainLayer));
}

// The old picture goes first, so if the new one cannot be loaded there is no background at all.
// Tag 1 keeps it behind the backdrop and the screens.
void StoreLayer::changeBackImage()
{
    removeChildByTag(kTagBackground);
    Ptr<engine::Sprite> back =
        picture(backgroundName(PrivateUserDefault::getLevelStore(departmentKind(ShopDepartment::kShopExpansion))));
    if (!back) return;
    ShopPictures::fillWindow(back.get(), engine::Director::instance().visibleSize());
    addChild(back, kTagBackground, kTagBackground);
}

void StoreLayer::update(float dt)
{
    // A screen may switch screens from its own step: keep it alive while it runs.
    if (Ptr<Node> main = getChildByTag(kTagStoreMainLayer)) main->update(dt);
    // Looked up only after the main screen's step, so a builder opened in that step is updated in
    // the same frame.
    if (Ptr<Node> builder = getChildByTag(kTagStoreSetOnigiriLayer)) builder->update(dt);
}
