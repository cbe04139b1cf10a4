/*
 * Shows an amount of money over the whole game and reports back once when it is closed. Both
 * creators build the layer, add it to the main game scene and then let the tutorial claim it,
 * which may lock it. A touch, the back key or the tutorial's pointer ends in closeResultLayer,
 * which runs the callback and removes the layer; the lock holds back the first two but not the
 * pointer.
 */
#include "workplace/ResultLayer.h"

#include "catalogue/CodeTexts.h"
#include "common/CommonFunction.h"
#include "engine/runtime/Director.h"
#include "engine/scene/BackKeyPress.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "kit/KitConstants.h"
#include "kit/MainGameScene.h"

using namespace engine;

namespace {
const char* const kWindow = "tmp_window_3.png";
const char* const kCat = "shop_cat.png";
const char* const kHeading = CodeTexts::marked("売り上げ総額");
constexpr Color4 kVeil{255, 255, 255, 200};
constexpr Color3 kBrown{70, 35, 10};
constexpr float kHeadingSize = 20;
constexpr float kAmountSize = 28;
// Heights in the window, as shares of its height.
constexpr float kHeadingHeight = 0.7f;
constexpr float kAmountHeight = 0.6f;
constexpr float kCatHeight = 0.2f;
}  // namespace

Ptr<ResultLayer> ResultLayer::create(int amount, Node* target, AlertHandler callback)
{
    Node* host = mainGameSceneNode();
    if (!host) return nullptr;
    Ptr<ResultLayer> layer = makeObject<ResultLayer>(amount, target, std::move(callback));
    if (!layer) return nullptr;
    host->addChild(layer, kTagResult, kTagResult);
    // Once the result takes touches, so that the pointer's button comes before it.
    layer->pointForTutorial(TutorialPlace::kSaleResult);
    return layer;
}

Ptr<ResultLayer> ResultLayer::createPresent(int amount, const std::string& title, Node* target, AlertHandler callback)
{
    Node* host = mainGameSceneNode();
    if (!host) return nullptr;
    Ptr<ResultLayer> layer = makeObject<ResultLayer>(amount, target, std::move(callback));
    if (!layer) return nullptr;
    // init has already built the heading label with the sale's text, so the title replaces it
    // before the layer is on the scene.
    layer->setHeading(title);
    host->addChild(layer, kTagResult, kTagResult);
    layer->pointForTutorial(TutorialPlace::kMoneyPresent);
    return layer;
}

bool ResultLayer::init(int amount, Node* target, AlertHandler callback)
{
    Size win = Director::instance().visibleSize();
    if (!ColorLayer::init(kVeil, win.width, win.height)) return false;
    target_ = target;
    callback_ = std::move(callback);

    Ptr<Sprite> window = Sprite::createWithFrameName(kWindow);
    if (!window) return false;
    // Centred between the ad height and the top: with a height of 960 and an ad of 100, y is 530
    // and not 480.
    window->setPosition(win.width / 2, (win.height + CommonFunction::getAdHeight()) / 2);
    addChild(window, kTagWindow, kTagWindow);
    Size w = window->contentSize();

    // The heading, the amount and the cat are each optional: if one cannot be made, the result
    // still opens without it. The window above is required, as it carries them.
    if (Ptr<Label> heading = Label::create(CodeTexts::shown(kHeading), KitConstants::kTextFont, kHeadingSize)) {
        heading->setColor(kBrown);
        heading->setPosition(w.width / 2, w.height * kHeadingHeight);
        window->addChild(heading, kTagHeading, kTagHeading);
    }
    if (Ptr<Label> label = Label::create(CodeTexts::money(amount), KitConstants::kTextFont, kAmountSize)) {
        label->setColor(kBrown);
        label->setPosition(w.width / 2, w.height * kAmountHeight);
        window->addChild(label, kTagAmount, kTagAmount);
    }
    if (Ptr<Sprite> cat = Sprite::createWithFrameName(kCat)) {
        cat->setAnchorPoint({0.5f, 0});
        cat->setPosition(w.width / 2, w.height * kCatHeight);
        window->addChild(cat, kTagCat, kTagCat);
    }
    // Ahead of the dialogs: nothing under the result reacts while it shows.
    setTouchMode(KitConstants::kPriorityOverlayButtons, true);
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    return true;
}

void ResultLayer::setHeading(const std::string& text)
{
    Node* window = getChildByTag(kTagWindow);
    // The label is looked up by tag and may be missing, in which case the text is dropped.
    if (auto* heading = window ? dynamic_cast<Label*>(window->getChildByTag(kTagHeading)) : nullptr)
        heading->setString(text);
}

bool ResultLayer::onTouchBegan(const Touch&)
{
    // Claimed even while the tutorial holds the result open, so that a locked result still shields
    // what lies under it.
    return true;
}

void ResultLayer::onTouchEnded(const Touch&)
{
    if (!tutorialLock_) closeResultLayer(this);
}

void ResultLayer::onBackKey()
{
    if (!tutorialLock_ && BackKeyPress::reachesFirst(*this)) closeResultLayer(this);
}

void ResultLayer::closeResultLayer(Node*)
{
    if (closed_) return;
    // Set before the callback runs, so a callback that closes the result again returns at once and
    // the money is not booked twice.
    closed_ = true;
    // The callback may take the layer off the scene, and cleanup() then empties target_ and
    // callback_. These local copies keep the layer, the target and the running callback alive
    // until the end of this method.
    Ptr<ResultLayer> self(this);
    Ptr<Node> target = target_;
    AlertHandler callback = callback_;
    if (callback) callback(this);
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    setTouchEnabled(false);
    removeFromParent();
}

void ResultLayer::cleanup()
{
    ColorLayer::cleanup();
    // Off the scene the callback is not run any more; this also breaks a loop through the target.
    target_.reset();
    callback_ = nullptr;
}
