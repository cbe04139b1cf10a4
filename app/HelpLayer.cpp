/*
 * Shows a help picture over the whole window and closes it on a tap or the back key. Closing fades
 * the button and the picture separately; whichever fade ends first removes the layer and restores
 * the title's button and the icon ad.
 */
#include "app/HelpLayer.h"

#include "app/TitleLayer.h"
#include "bridge/NativeInterface.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
constexpr int kTagButton = 1, kTagPicture = 2, kTagMenu = 3;
constexpr float kButtonFadeSeconds = 0.3f, kPictureFadeSeconds = 0.2f;
}  // namespace

Ptr<HelpLayer> HelpLayer::create()
{
    return makeObject<HelpLayer>();
}

bool HelpLayer::init()
{
    if (!Layer::init()) return false;
    Size win = Director::instance().visibleSize();
    Ptr<MenuItemImage> button =
        MenuItemImage::create("help_back.png", "help_back.png", [this](Node* s) { closeHelp(s); });
    if (button) {
        Size s = button->contentSize();
        // Width and height scale separately, so the button covers the window whatever its shape: a
        // 320 x 480 image in a 640 x 1136 window gets about 2 and 2.37. The test avoids dividing
        // by zero for an image without a size.
        if (s.width > 0 && s.height > 0) {
            button->setScaleX(win.width / s.width);
            button->setScaleY(win.height / s.height);
        }
        button->setPosition(win.width / 2, win.height / 2);
        button->setTag(kTagButton);
        Ptr<Menu> menu = Menu::create({Ptr<MenuItem>(button)});
        menu->setPosition(0, 0);
        addChild(menu, kTagMenu, kTagMenu);
        // The whole picture is the button that closes it, and so is the back key.
        setBackControl(button);
    }
    if (Ptr<Sprite> picture = Sprite::createWithFrameName("help_help.png")) {
        picture->setPosition(win.width / 2, win.height / 2);
        addChild(picture, kTagPicture, kTagPicture);
    }
    return true;
}

void HelpLayer::closeHelp(Node*)
{
    // Both nodes get their own fade and removal. The picture's 0.2 s normally ends first; the
    // button's 0.3 s closes the layer when the picture could not be created.
    auto removeAfter = [this](float seconds) {
        return Sequence::create(FadeOut::create(seconds), CallFunc::create([this] { removeHelp(); }));
    };
    if (Node* menu = getChildByTag(kTagMenu))
        if (Node* button = menu->getChildByTag(kTagButton)) button->runAction(removeAfter(kButtonFadeSeconds));
    if (Node* picture = getChildByTag(kTagPicture)) picture->runAction(removeAfter(kPictureFadeSeconds));
}

void HelpLayer::removeHelp()
{
    // Removing the overlay stops the other fade; only the first one to end gets here.
    if (removed_) return;
    removed_ = true;
    // Detaching may release the last other reference, and this runs from an action of one of the
    // layer's own descendants. The local pointer keeps the layer alive until the method returns.
    Ptr<HelpLayer> keep(this);
    // The parent is read before removeFromParent(), while the layer is still attached.
    auto* title = dynamic_cast<TitleLayer*>(parent());
    if (title) title->setAmoadButton(true, 0);
    removeFromParent();
    NativeInterface::showIconAd(1);
}
