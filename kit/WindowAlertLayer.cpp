#include "kit/WindowAlertLayer.h"

#include <algorithm>
#include <cstdio>

#include "common/CommonFunction.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "kit/KitConstants.h"

using namespace engine;

namespace {
constexpr int kTagWindow = 3;
constexpr float kMessageSize = 20;
constexpr float kSmallestMessageSize = 16;
constexpr float kShrinkStep = 0.5f;
constexpr float kShrunkMargin = 8;
const char* const kYesPicture = "tmp_btn_yes.png";
const char* const kNoPicture = "tmp_btn_no.png";
// The buttons' row sits a quarter of the window's height below its centre.
constexpr float kButtonRowDrop = 0.25f;
}  // namespace

bool WindowAlertLayer::initWindow(Color4 veil, Node* target, int style, AlertHandler okHandler,
                                  AlertHandler cancelHandler, ButtonTags tags)
{
    Size win = Director::instance().visibleSize();
    if (!ColorLayer::init(veil, win.width, win.height)) return false;
    target_ = target;
    okHandler_ = std::move(okHandler);
    cancelHandler_ = std::move(cancelHandler);
    tags_ = tags;
    setTouchMode(priority_, true);
    setTouchEnabled(true);

    char name[32];
    std::snprintf(name, sizeof name, "tmp_window_%d.png", style);
    Ptr<Sprite> frame = Sprite::createWithFrameName(name);
    if (!frame) return false;
    frame->setPosition(win.width / 2, win.height / 2);
    addChild(frame, kTagWindow, kTagWindow);
    return true;
}

Sprite* WindowAlertLayer::window() const
{
    return static_cast<Sprite*>(getChildByTag(kTagWindow));
}

Label* WindowAlertLayer::addMessage(int tag, const std::string& text, float wrapWidth, float lift, Color3 color)
{
    Ptr<Label> label =
        Label::create(text, KitConstants::kTextFont, kMessageSize, Size{wrapWidth, 0}, TextAlignment::Center);
    if (!label) return nullptr;
    // A line a little too long for the window is set a little smaller, clear of the window's
    // edge, rather than broken.
    const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (label->lines().size() > lines) {
        auto fits = [&] {
            return label->lines().size() == lines && label->textSize().width <= wrapWidth - 2 * kShrunkMargin;
        };
        for (float size = kMessageSize - kShrinkStep; !fits() && size >= kSmallestMessageSize; size -= kShrinkStep)
            label->setFontSize(size);
        if (!fits()) label->setFontSize(kMessageSize);
    }
    Point centre = window()->position();
    label->setColor(color);
    label->setPosition(centre.x, centre.y + lift);
    addChild(label, tag, tag);
    return label.get();
}

void WindowAlertLayer::buildButtons()
{
    Size win = Director::instance().visibleSize();
    Sprite* frame = window();
    Size w = frame->contentSize();
    // The buttons keep their own pictures while pressed.
    Ptr<MenuItemImage> yes =
        MenuItemImage::create(kYesPicture, kYesPicture, [this](Node* sender) { menuAlertYes(sender); });
    if (!yes) return;
    yes->setTag(tags_.yes);
    Ptr<Menu> menu;
    if (cancelHandler_) {
        Ptr<MenuItemImage> no =
            MenuItemImage::create(kNoPicture, kNoPicture, [this](Node* sender) { menuAlertClose(sender); });
        std::vector<Ptr<MenuItem>> items{yes};
        if (no) {
            no->setTag(tags_.no);
            items.push_back(no);
        }
        menu = Menu::create(items);
        float noWidth = no ? no->contentSize().width : 0;
        menu->alignItemsHorizontallyWithPadding((w.width - 2 * noWidth) / 3);
        menu->setPosition(frame->position().x, frame->position().y - w.height * kButtonRowDrop);
    } else {
        menu = Menu::create({Ptr<MenuItem>(yes)});
        menu->setPosition(win.width / 2, win.height / 2 - w.height * kButtonRowDrop);
    }
    // The window's own priority: the menu registers after the window and so comes first, while
    // a tutorial balloon's button (an overlay button) still comes before both.
    menu->setTouchPriority(priority_);
    addChild(menu, tags_.menu, tags_.menu);
    // The back key answers no; a notice's one button is its close.
    Node* no = menu->getChildByTag(tags_.no);
    setBackControl(no ? Ptr<Node>(no) : Ptr<Node>(yes));
}

bool WindowAlertLayer::onTouchBegan(const Touch&)
{
    return true;
}

void WindowAlertLayer::menuAlertOK(Node* sender)
{
    if (closed_) return;
    Ptr<WindowAlertLayer> self(this);
    Ptr<Node> target = target_;
    AlertHandler handler = okHandler_;
    if (handler) handler(this);
    menuAlertClose(sender);
}

void WindowAlertLayer::menuAlertClose(Node* sender)
{
    if (closed_) return;
    Ptr<WindowAlertLayer> self(this);
    Ptr<Node> target = target_;
    AlertHandler cancel = cancelHandler_;
    bool byNo = sender && sender->tag() == tags_.no;
    CommonFunction::myEffectPlayWithFile(KitConstants::kButtonSound);
    closed_ = true;
    setTouchEnabled(false);
    removeFromParent();
    if (byNo && cancel) cancel(this);
}

void WindowAlertLayer::cleanup()
{
    ColorLayer::cleanup();
    // Off the scene the handlers are not called any more; this also breaks the loop when the
    // target is the scene that holds the window.
    target_.reset();
    okHandler_ = nullptr;
    cancelHandler_ = nullptr;
}
