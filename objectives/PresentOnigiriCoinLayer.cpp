/*
 * Shows a present of coins over the main scene and pays it when the dialog closes. create() builds
 * the layer through init(), adds it to the scene and then, at certain tutorial steps, lays a guide
 * over its window. A tap, the back key and the guide's button all end in
 * closePresentOnigiriCoinLayer(), where closed_ lets the first one through. A payment set with
 * setPayment() has to be in place before that, because it takes the place of the plain wallet
 * payment.
 */
#include "objectives/PresentOnigiriCoinLayer.h"

#include "catalogue/CodeTexts.h"
#include "common/CommonFunction.h"
#include "common/GameConstants.h"
#include "common/OverlayTags.h"
#include "engine/runtime/Director.h"
#include "engine/scene/BackKeyPress.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/store/StoreTransaction.h"
#include "kit/AlertLayer.h"
#include "kit/KitConstants.h"
#include "kit/MainGameScene.h"
#include "save/Wallet.h"
#include "tutorial/TutorialDue.h"

using namespace engine;

namespace {
const char* kWindowFrame = "tmp_window_3.png";
const char* kCoinFrame = "tmp_o_money.png";
const char* kOpenSound = "SE_Recipe.mp3";
const char* kCloseSound = "SE_Button_1.mp3";
const char* kConfettiLeft = "particle_Kamifubuki7L.plist";
const char* kConfettiRight = "particle_Kamifubuki7R.plist";
const char* kAttainedText = CodeTexts::marked("目標達成！！");
constexpr float kFontSize = 20;
// These shares are multiplied by the window's size, not the screen's; only the confetti positions
// below are shares of the screen.
constexpr float kTextBoxShare = 0.7f;
constexpr float kWrapShare = 0.9082397f;
constexpr float kTextHeight = 0.7f;
constexpr float kCoinsHeight = 0.6f;
constexpr float kCoinPictureHeight = 0.3f;
// A height above 1 puts the confetti's source beyond the screen's edge, so the pieces come in from
// outside.
constexpr float kConfettiLeftX = 0.4f, kConfettiRightX = 0.6f, kConfettiY = 1.2f;
constexpr Color3 kRed{255, 0, 0};
constexpr int kWindowZ = 1;
}  // namespace

Ptr<PresentOnigiriCoinLayer> PresentOnigiriCoinLayer::create(const std::string& text, int coins, int tag, Node* target,
                                                             Handler selector)
{
    Node* main = mainGameScene();
    if (!main) return nullptr;
    Ptr<PresentOnigiriCoinLayer> layer =
        makeObject<PresentOnigiriCoinLayer>(text, coins, tag, target, std::move(selector));
    if (!layer) return nullptr;
    // With z equal to the tag, an objective's present (20004) lies above a tutorial gift (10000)
    // when both are open.
    main->addChild(layer, tag, tag);
    if (isTutorialGuideDue()) layer->openTutorialGuide();
    return layer;
}

bool PresentOnigiriCoinLayer::init(const std::string& text, int coins, int tag, Node* target, Handler selector)
{
    if (!ColorLayer::init({255, 255, 255, kVeilOpacity}, Director::instance().visibleSize().width,
                          Director::instance().visibleSize().height))
        return false;
    // Any tag other than the objective present's gets the gift priority, not just
    // kTagTutorialGift.
    setTouchMode(tag == kTagObjectivePresent ? kObjectivePriority : kGiftPriority, true);
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    // The fields are filled before buildWindow(), which reads tag_ to decide on the attained line
    // and coins_ for the amount.
    coins_ = coins;
    tag_ = tag;
    target_ = target;
    selector_ = std::move(selector);
    buildWindow(text);

    Size win = Director::instance().visibleSize();
    CommonFunction::myEffectPlayWithFile(kOpenSound);
    for (auto [file, x] : {std::pair{kConfettiLeft, kConfettiLeftX}, std::pair{kConfettiRight, kConfettiRightX}}) {
        // A particle file that cannot be loaded costs only the decoration. Both systems carry the
        // same tag, so a lookup by tag cannot tell left from right.
        if (Ptr<ParticleSystem> confetti = ParticleSystem::create(file)) {
            confetti->setPosition(x * win.width, kConfettiY * win.height);
            addChild(confetti, kTagConfetti, kTagConfetti);
        }
    }
    return true;
}

void PresentOnigiriCoinLayer::buildWindow(const std::string& text)
{
    Size win = Director::instance().visibleSize();
    Ptr<Sprite> window = Sprite::createWithFrameName(kWindowFrame);
    // Without the window picture the veil remains and still closes and pays on a tap;
    // openTutorialGuide() finds no window either and adds nothing.
    if (!window) return;
    // Centred in the space the advert leaves: with a height of 960 and an advert of 100, y is 530
    // instead of 480.
    window->setPosition(win.width / 2, (win.height + CommonFunction::getAdHeight()) / 2);
    addChild(window, kWindowZ, kTagWindow);
    Size w = window->contentSize();
    // The lines are centred on the window.
    float centreX = w.width / 2;

    // The window keeps the label as its child, so the bare pointer returned stays valid while the
    // window does. It is null when no label could be made, and callers then skip the positioning.
    auto addLine = [&](const std::string& line, Color3 color, int tag) -> Label* {
        Ptr<Label> label =
            Label::create(line, GameConstants::kFonts[GameConstants::kTextFont], kFontSize,
                          {win.width, kTextBoxShare * w.height}, TextAlignment::Center, VerticalTextAlignment::Center);
        if (!label) return nullptr;
        // Wrapped at the window's inner width, as tall as its text.
        label->setDimensions({kWrapShare * w.width, 0});
        label->setColor(color);
        label->setAnchorPoint({0.5f, 0.5f});
        window->addChild(label, tag, tag);
        return label.get();
    };
    if (tag_ == kTagObjectivePresent) {
        if (Label* attained = addLine(CodeTexts::shown(kAttainedText), kBlack, kTagAttained))
            attained->setPosition(centreX, kTextHeight * w.height + attained->contentSize().height);
    }
    if (Label* reason = addLine(text, kRed, kTagText)) reason->setPosition(centreX, kTextHeight * w.height);
    std::string coinsText = CodeTexts::format("ゆげみコイン\n%sプレゼント！",
                                              CodeTexts::coins(coins_, CodeTexts::Digits::kPlainInJapanese).c_str());
    if (Label* amount = addLine(coinsText, kRed, kTagCoins)) amount->setPosition(centreX, kCoinsHeight * w.height);

    if (Ptr<Sprite> coin = Sprite::createWithFrameName(kCoinFrame)) {
        // Anchored at its bottom edge, so the height share says where the coin stands, whatever
        // the picture's size.
        coin->setAnchorPoint({0.5f, 0});
        coin->setPosition(centreX, kCoinPictureHeight * w.height);
        window->addChild(coin, kTagCoinPicture, kTagCoinPicture);
    }
}

bool PresentOnigiriCoinLayer::isTutorialGuideDue()
{
    return TutorialDue::isCoinPresentGuideDue();
}

void PresentOnigiriCoinLayer::openTutorialGuide()
{
    Node* window = getChildByTag(kTagWindow);
    if (!window) return;
    // An invisible button the size of the window, outlined and pointed at; pressing it closes
    // the dialog like any other tap.
    Ptr<AlertLayer> guide = AlertLayer::create(
        "", this, AlertLayer::kPositionCentre, false, false, true, kWindowFrame,
        [this](Node*) { closePresentOnigiriCoinLayer(); }, window->position(), 1.0f);
    if (!guide) return;
    // The guide belongs to this dialog, over its window: on the main scene it would sit under
    // the dialog's veil. It leaves with the dialog.
    guide->removeFromParent(false);
    addChild(guide, OverlayTags::kBalloon, OverlayTags::kBalloon);
}

void PresentOnigiriCoinLayer::onBackKey()
{
    // When something else is first in line for the key press, the dialog stays open and unpaid.
    if (BackKeyPress::reachesFirst(*this)) closePresentOnigiriCoinLayer();
}

void PresentOnigiriCoinLayer::closePresentOnigiriCoinLayer()
{
    // A touch and the tutorial's pointer may both end here: pay once.
    if (closed_) return;
    // Set before the handler runs, so a handler that closes the dialog again returns at once and
    // cannot pay a second time.
    closed_ = true;
    // Holds a reference to the end of the method, since leaving the parent may drop the last other
    // one.
    Ptr<PresentOnigiriCoinLayer> keep(this);
    {
        // What the handler records (a tutorial present's key) and the payment are one commit.
        engine::StoreTransaction together;
        // The target serves only as a condition here; the selector receives the dialog itself.
        if (target_ && selector_) selector_(this);
        // The coins are paid only when the present closes.
        if (pay_)
            pay_();
        else
            Wallet::addCoins(coins_);
    }
    CommonFunction::myEffectPlayWithFile(kCloseSound);
    setTouchEnabled(false);
    removeFromParent();
}
