#include "workplace/AlertLayerOrderRecipe.h"

#include <algorithm>

#include "catalogue/CodeTexts.h"
#include "common/CommonFunction.h"
#include "common/OverlayTags.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "kit/KitConstants.h"
#include "kit/MainGameScene.h"
#include "save/TutorialStore.h"
#include "workplace/AlertLayerOrderRecipeTags.h"
#include "workplace/TextFit.h"

using engine::Node;
using engine::Point;
using engine::Ptr;
using engine::Size;
namespace Tags = AlertLayerOrderRecipeTags;

namespace {

constexpr engine::Color4 kDimmed{0, 0, 0, 100};
constexpr float kMessageSize = 18;
constexpr float kCoinSize = 20;
// The coin button's price stands right of the coin drawn at its left end: centred at 60 % of
// the button's width, and moved right (and shrunk, at most to the room there) where a longer
// text would reach the coin, which ends before 40 % of it.
constexpr float kCoinPriceCentre = 0.6f, kCoinPriceLeft = 0.4f, kCoinPriceRight = 0.95f;
// The message wraps at this share of the window's width, a sixth of its height above its centre;
// the yes and no buttons sit a quarter of its height below the centre.
constexpr float kMessageWidthShare = 0.765f;
constexpr float kMessageLift = 1.0f / 6;
constexpr float kButtonDrop = 0.25f;
// With the coin button the window grows to make room for it between the message and the buttons.
constexpr float kCoinWindowStretch = 1.25f;
constexpr int kTimeSavingsOn = 1;

engine::Sprite* window(Node* dialog)
{
    return static_cast<engine::Sprite*>(dialog->getChildByTag(Tags::kWindow));
}

}  // namespace

Ptr<AlertLayerOrderRecipe> AlertLayerOrderRecipe::create(const std::string& message, Node* target, int coinPrice,
                                                         AlertHandler coinHandler, const std::string&,
                                                         AlertHandler okHandler, const std::string&,
                                                         AlertHandler cancelHandler)
{
    Node* host = mainGameSceneNode();
    if (!host) {
        engine::logLine("lab", "no running scene to put the order dialog on");
        return nullptr;
    }
    Ptr<AlertLayerOrderRecipe> dialog = engine::makeObject<AlertLayerOrderRecipe>(
        message, target, coinPrice, std::move(coinHandler), std::move(okHandler), std::move(cancelHandler));
    if (!dialog) return nullptr;
    host->removeChildByTag(OverlayTags::kOrderDialog);
    host->addChild(dialog, OverlayTags::kOrderDialog, OverlayTags::kOrderDialog);
    return dialog;
}

Ptr<AlertLayerOrderRecipe> AlertLayerOrderRecipe::create(const std::string& message, Node* target,
                                                         const std::string& okLabel, AlertHandler okHandler,
                                                         const std::string& cancelLabel, AlertHandler cancelHandler)
{
    return create(message, target, 0, nullptr, okLabel, std::move(okHandler), cancelLabel, std::move(cancelHandler));
}

bool AlertLayerOrderRecipe::init(const std::string& message, Node* target, int coinPrice, AlertHandler coinHandler,
                                 AlertHandler okHandler, AlertHandler cancelHandler)
{
    const Size win = engine::Director::instance().visibleSize();
    if (!ColorLayer::init(kDimmed, win.width, win.height)) return false;
    target_ = target;
    coinHandler_ = std::move(coinHandler);
    okHandler_ = std::move(okHandler);
    cancelHandler_ = std::move(cancelHandler);
    setTouchMode(KitConstants::kPriorityWindow, true);
    setTouchEnabled(true);

    Ptr<engine::Sprite> frame = engine::Sprite::createWithFrameName("tmp_window_1.png");
    if (!frame) return false;
    const bool withCoin = coinHandler_ && PrivateUserDefault::getFunctionTimeSavings() == kTimeSavingsOn;
    frame->setPosition(win.width / 2, win.height / 2);
    if (withCoin) frame->setScaleY(kCoinWindowStretch);
    addChild(frame, Tags::kWindow, Tags::kWindow);

    const engine::Rect box = frame->boundingBox();
    if (Ptr<engine::Label> label =
            engine::Label::create(message, KitConstants::kTextFont, kMessageSize,
                                  Size{box.size.width * kMessageWidthShare, 0}, engine::TextAlignment::Center)) {
        label->setColor({0, 0, 0});
        label->setPosition(box.midX(), box.midY() + box.size.height * kMessageLift);
        addChild(label, Tags::kMessage, Tags::kMessage);
    }
    buildButtons(withCoin, coinPrice);
    createTutorial();
    return true;
}

void AlertLayerOrderRecipe::buildButtons(bool withCoin, int coinPrice)
{
    const engine::Rect box = window(this)->boundingBox();
    Ptr<engine::Menu> menu = engine::Menu::create();
    menu->setPosition(0, 0);
    const float row = box.midY() - box.size.height * kButtonDrop;

    Ptr<engine::MenuItemImage> yes =
        engine::MenuItemImage::create("tmp_btn_yes.png", "", [this](Node* s) { menuOK(s); });
    Ptr<engine::MenuItemImage> no =
        cancelHandler_ ? engine::MenuItemImage::create("tmp_btn_no.png", "", [this](Node* s) { menuCancel(s); })
                       : nullptr;
    if (yes && no) {
        const float gap = (box.size.width - 2 * no->contentSize().width) / 3;
        const float step = (gap + no->contentSize().width) / 2;
        yes->setPosition(box.midX() - step, row);
        no->setPosition(box.midX() + step, row);
    } else if (yes) {
        yes->setPosition(box.midX(), row);
    }
    if (yes) menu->addChild(yes, Tags::kYesButton, Tags::kYesButton);
    if (no) menu->addChild(no, Tags::kNoButton, Tags::kNoButton);

    if (withCoin) {
        if (Ptr<engine::MenuItemImage> coin =
                engine::MenuItemImage::create("study_btn_coin.png", "", [this](Node* s) { menuCoin(s); })) {
            const float buttonTop = row + (yes ? yes->contentSize().height / 2 : 0);
            coin->setPosition(box.midX(), buttonTop + coin->contentSize().height / 2 + 6);
            if (Ptr<engine::Label> price =
                    engine::Label::create(CodeTexts::coins(coinPrice, CodeTexts::Digits::kPlainInJapanese),
                                          KitConstants::kTextFont, kCoinSize)) {
                price->setColor({90, 40, 10});
                const engine::Size button = coin->contentSize();
                fitLabelWidth(price.get(), button.width * (kCoinPriceRight - kCoinPriceLeft));
                const float half = price->contentSize().width * price->scale() / 2;
                price->setPosition(std::max(button.width * kCoinPriceCentre, button.width * kCoinPriceLeft + half),
                                   button.height / 2);
                coin->addChild(price, Tags::kCoinLabel, Tags::kCoinLabel);
            }
            menu->addChild(coin, Tags::kCoinButton, Tags::kCoinButton);
        }
    }
    // The window's own priority: the menu registers after the dialog and so comes first, while a
    // tutorial balloon's button still comes before both.
    menu->setTouchPriority(KitConstants::kPriorityWindow);
    addChild(menu, Tags::kMenu, Tags::kMenu);
    // The back key answers no; with the yes button alone, that one closes the dialog.
    if (no)
        setBackControl(no);
    else if (yes)
        setBackControl(yes);
}

void AlertLayerOrderRecipe::menuCoin(Node*)
{
    if (closed_) return;
    Ptr<AlertLayerOrderRecipe> self(this);
    Ptr<Node> target = target_;
    AlertHandler handler = coinHandler_;
    if (handler) handler(this);
    close();
}

void AlertLayerOrderRecipe::menuOK(Node*)
{
    if (closed_) return;
    Ptr<AlertLayerOrderRecipe> self(this);
    Ptr<Node> target = target_;
    AlertHandler handler = okHandler_;
    if (handler) handler(this);
    close();
}

void AlertLayerOrderRecipe::menuCancel(Node*)
{
    if (closed_) return;
    Ptr<AlertLayerOrderRecipe> self(this);
    Ptr<Node> target = target_;
    AlertHandler handler = cancelHandler_;
    close();
    if (handler) handler(this);
}

void AlertLayerOrderRecipe::close()
{
    if (closed_) return;
    Ptr<AlertLayerOrderRecipe> self(this);
    closed_ = true;
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    setTouchEnabled(false);
    removeFromParent();
}

bool AlertLayerOrderRecipe::onTouchBegan(const engine::Touch&)
{
    return true;
}

void AlertLayerOrderRecipe::cleanup()
{
    ColorLayer::cleanup();
    // Off the scene the handlers are not called any more; this also breaks the loop when the
    // target holds the dialog.
    target_.reset();
    coinHandler_ = nullptr;
    okHandler_ = nullptr;
    cancelHandler_ = nullptr;
}
