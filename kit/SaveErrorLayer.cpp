/*
 * Shows a modal notice when saving fails and keeps it up until a retry succeeds or the player
 * quits. show() either refreshes the notice already on stage or builds a new one; init() then adds
 * the window, the texts and the buttons in that order. onEnter() and onExit() keep the shared
 * pointer to the current notice and the grab on the back key in step with the stage. The storage
 * setting is shared too, and is read whenever a text is composed, so it has to be set before the
 * notice is shown.
 */
#include "kit/SaveErrorLayer.h"

#include "catalogue/CodeTexts.h"
#include "common/CommonFunction.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/store/StoreFailure.h"
#include "kit/KitConstants.h"
#include "kit/MainGameScene.h"

using namespace engine;

namespace {
constexpr Color4 kDimmed{0, 0, 0, 160};
constexpr Color3 kRed{255, 0, 0};
const char* const kWindowPicture = "tmp_window_1.png";
const char* const kRetryPicture = "tmp_btn_retry.png";
const char* const kQuitPicture = "tmp_btn_quit.png";
const char* const kPathLead = CodeTexts::marked("保存先: ");
constexpr float kTitleSize = 20, kMessageSize = 14, kPathSize = 11;
// Heights inside the window, as shares of its height from its bottom edge.
constexpr float kTitleHeight = 0.85f, kMessageHeight = 0.6f, kPathHeight = 0.36f, kButtonHeight = 0.14f;
// Labels get this share of the window's width: 264 in a window 300 wide.
constexpr float kTextWidthShare = 0.88f;

SaveErrorLayer* gCurrent = nullptr;  // not owned: the notice clears it when it leaves the stage
// Read by describe() and setMessage() at the time they run; changing it does not rewrite a notice
// already up.
SaveErrorLayer::Storage gStorage = SaveErrorLayer::Storage::Disk;
}  // namespace

void SaveErrorLayer::setStorage(Storage storage)
{
    gStorage = storage;
}

std::string SaveErrorLayer::describe(const StoreFailure& failure)
{
    switch (failure.kind) {
        case StoreFailure::Kind::DiskFull:
            if (gStorage == Storage::Browser)
                return CodeTexts::shown(
                    "ブラウザの保存領域に\n空きがありません。空きを作ってから\n「もう一度」を押してください。");
            return CodeTexts::shown("ディスクの空きがありません。\n空きを作ってから\n「もう一度」を押してください。");
        case StoreFailure::Kind::DiskError:
            if (gStorage == Storage::Browser)
                return CodeTexts::shown(
                    "ブラウザに保存できませんでした。\n保存を許す設定にしてから\n「もう一度」を押してください。");
            return CodeTexts::shown(
                "ディスクへの書き込みに失敗しました。\nディスクを確かめてから\n「もう一度」を押してください。");
        case StoreFailure::Kind::ReadOnly:
            return CodeTexts::shown(
                "セーブファイルに書き込めません。\n書き込めるようにしてから\n「もう一度」を押してください。");
        case StoreFailure::Kind::Removed:
            return CodeTexts::shown(
                "セーブファイルが消されたか\n移されました。「もう一度」で\nゲームの記録から作り直します。");
        case StoreFailure::Kind::Busy:
            return CodeTexts::shown(
                "ほかのプログラムが\nセーブファイルを使っています。\n閉じてから「もう一度」を\n押してください。");
        // Kinds with no advice of their own leave the switch for the general message below.
        case StoreFailure::Kind::None:
        case StoreFailure::Kind::Other:
            break;
    }
    return CodeTexts::shown("進み具合を保存できませんでした。\n「もう一度」でやり直せます。");
}

SaveErrorLayer* SaveErrorLayer::current()
{
    return gCurrent;
}

Ptr<SaveErrorLayer> SaveErrorLayer::show(const std::string& message, const std::string& path, Retry retry)
{
    if (gCurrent) {
        // The newest failure replaces both the retry and the text, so the button acts on what the
        // window now says and a second notice is not stacked on the first.
        gCurrent->retry_ = std::move(retry);
        gCurrent->setMessage(message, path);
        return Ptr<SaveErrorLayer>(gCurrent);
    }
    Node* host = mainGameSceneNode();
    if (!host) {
        logLine("kit", "no running scene to show that the game cannot save");
        return nullptr;
    }
    // Making the layer does not yet make it the current one; that happens in onEnter(), once it is
    // on a running stage.
    Ptr<SaveErrorLayer> layer = makeObject<SaveErrorLayer>(message, path, std::move(retry));
    if (layer) host->addChild(layer, kTagNotice, kTagNotice);
    return layer;
}

bool SaveErrorLayer::init(const std::string& message, const std::string& path, Retry retry)
{
    Size win = Director::instance().visibleSize();
    // The base layer has to be set up before touches, the back key and children are added to it.
    if (!ColorLayer::init(kDimmed, win.width, win.height)) return false;
    retry_ = std::move(retry);
    setTouchMode(KitConstants::kPrioritySaveError, true);
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    Ptr<Sprite> window = Sprite::createWithFrameName(kWindowPicture);
    if (!window) return false;
    window->setPosition(win.width / 2, win.height / 2);
    // setMessage() and buildButtons() find the window by this tag and do nothing without it, so it
    // must be added before they are called.
    addChild(window, kTagWindow, kTagWindow);
    setMessage(message, path);
    buildButtons();
    return true;
}

void SaveErrorLayer::setMessage(const std::string& message, const std::string& path)
{
    Node* window = getChildByTag(kTagWindow);
    if (!window) return;
    Size w = window->contentSize();
    // Replaces the label under `tag` instead of editing it, so the same code serves the first
    // showing and later updates. The heights are shares from the bottom edge: in a window 200 high
    // the title is centred at 170, the message at 120 and the path at 72.
    auto line = [&](int tag, const std::string& text, float size, float height, Color3 color) {
        window->removeChildByTag(tag);
        Ptr<Label> label = Label::create(text, KitConstants::kTextFont, size, Size{kTextWidthShare * w.width, 0},
                                         TextAlignment::Center);
        if (!label) return;
        label->setColor(color);
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(w.width / 2, height * w.height);
        window->addChild(label, tag, tag);
    };
    // The title is written again each time, which also undoes the "still failing" wording a failed
    // retry may have left.
    line(kTagTitle, CodeTexts::shown(kTitle), kTitleSize, kTitleHeight, kRed);
    line(kTagMessage, message, kMessageSize, kMessageHeight, kBlack);
    // In the browser the `path` argument is ignored and a fixed phrase stands in for it.
    const std::string where = gStorage == Storage::Browser ? CodeTexts::shown("このブラウザ") : path;
    line(kTagPath, CodeTexts::shown(kPathLead) + where, kPathSize, kPathHeight, kBlack);
}

void SaveErrorLayer::buildButtons()
{
    Node* window = getChildByTag(kTagWindow);
    if (!window) return;
    Size w = window->contentSize();
    Ptr<MenuItemImage> retry = MenuItemImage::create(kRetryPicture, "", [this](Node* sender) { menuRetry(sender); });
    Ptr<MenuItemImage> quit = MenuItemImage::create(kQuitPicture, "", [this](Node* sender) { menuQuit(sender); });
    if (!retry || !quit) return;
    retry->setTag(kTagRetry);
    quit->setTag(kTagQuit);
    Ptr<Menu> menu = Menu::create({Ptr<MenuItem>(retry), Ptr<MenuItem>(quit)});
    // Shares the free width out as three equal gaps, left, between and right: a window 300 wide
    // with buttons of 90 gives (300 - 180) / 3 = 40. The retry button's width stands for both, so
    // the pictures should be equally wide.
    menu->alignItemsHorizontallyWithPadding((w.width - 2 * retry->contentSize().width) / 3);
    // kButtonHeight marks the buttons' lower edge, hence the added half height: 0.14 × 200 + 40 /
    // 2 = 48 for a window 200 high and buttons of 40.
    menu->setPosition(w.width / 2, kButtonHeight * w.height + retry->contentSize().height / 2);
    // Before the notice itself, which swallows every other touch.
    menu->setTouchPriority(KitConstants::kPrioritySaveError);
    window->addChild(menu, kTagMenu, kTagMenu);
}

void SaveErrorLayer::menuRetry(Node*)
{
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    // Holds the notice through the retry and the removal, either of which could drop the last
    // other reference while this method is still running.
    Ptr<SaveErrorLayer> self(this);
    // An empty retry counts as a failed one, so the notice stays up.
    if (retry_ && retry_()) {
        setTouchEnabled(false);
        removeFromParent();
        return;
    }
    // Still failing: say so, so that the tap is seen to have been taken.
    Node* window = getChildByTag(kTagWindow);
    // Changes the title in place and leaves the message and path as they were; the title label may
    // be missing, so it is checked first.
    if (auto* title = window ? dynamic_cast<Label*>(window->getChildByTag(kTagTitle)) : nullptr)
        title->setString(CodeTexts::shown(kStillFailing));
}

void SaveErrorLayer::menuQuit(Node*)
{
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    Director::instance().end();
}

void SaveErrorLayer::onEnter()
{
    // The base class enters first; then the notice becomes current and takes the back key, whose
    // presses end in the empty onBackKey().
    ColorLayer::onEnter();
    gCurrent = this;
    Director::instance().touchDispatcher().grabBackKey(this);
}

void SaveErrorLayer::onExit()
{
    auto& touches = Director::instance().touchDispatcher();
    // The grab and the current pointer are given up only if they are still this notice's, so
    // leaving late cannot clear what another one has since taken.
    if (touches.backKeyGrab() == this) touches.grabBackKey(nullptr);
    if (gCurrent == this) gCurrent = nullptr;
    ColorLayer::onExit();
}
