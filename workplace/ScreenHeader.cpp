/*
 * Lays out a screen's head downward from the main scene's top bar and tells the screen how much
 * height is left for its content. The bars are not looked up: their heights come from their
 * pictures, or from fixed fallbacks when a picture cannot be made. add() gives the upper end of
 * the free space and contentBottom() the lower one, with y growing upward.
 */
#include "workplace/ScreenHeader.h"

#include <algorithm>

#include "common/CommonFunction.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
const char* const kBackPicture = "tmp_btn_back.png";
const char* const kTopBar = "main_gauge_back.png";
const char* const kTabBar = "main_btn_back.png";
constexpr float kTopBarFallback = 44;
constexpr float kTabBarFallback = 60;
constexpr float kMargin = 4;

float pictureHeight(const char* name, float fallback)
{
    Ptr<Sprite> picture = Sprite::createWithFrameName(name);
    return picture ? picture->contentSize().height : fallback;
}
}  // namespace

namespace ScreenHeader {

float add(Node* screen, const std::string& titlePicture, MenuItem::Callback back, Tags tags)
{
    const Size win = Director::instance().visibleSize();
    const float top = win.height - pictureHeight(kTopBar, kTopBarFallback) - kMargin;
    float bottom = top;
    float titleLeft = win.width / 2;
    // Stays equal to top while no title is placed. The button tests for that and then hangs its
    // upper edge at top instead of centring on the title.
    float middle = top;
    if (Ptr<Sprite> title = Sprite::createWithFrameName(titlePicture)) {
        const Size s = title->contentSize();
        title->setPosition(win.width / 2, top - s.height / 2);
        screen->addChild(title, tags.title, tags.title);
        bottom = top - s.height;
        titleLeft = win.width / 2 - s.width / 2;
        middle = top - s.height / 2;
    }
    if (Ptr<MenuItemImage> button = MenuItemImage::create(kBackPicture, "", std::move(back))) {
        const Size s = button->contentSize();
        button->setTag(tags.backButton);
        Ptr<Menu> menu = Menu::create({Ptr<MenuItem>(button)});
        // Between the window's left edge and the title, never off the screen.
        menu->setPosition(std::max(kMargin + s.width / 2, titleLeft / 2), middle == top ? top - s.height / 2 : middle);
        screen->addChild(menu, tags.backMenu, tags.backMenu);
        if (auto* layer = dynamic_cast<Layer*>(screen)) layer->setBackControl(button);
        // A button taller than the title reaches lower, so the lower of the two edges counts.
        bottom = std::min(bottom, menu->position().y - s.height / 2);
    }
    return bottom;
}

float contentBottom()
{
    // Only the tab bar is scaled: an ad of 50 and a bar of 60 at scale 1.5 give 140.
    return CommonFunction::getAdHeight() + pictureHeight(kTabBar, kTabBarFallback) * CommonFunction::getButtonScale();
}

}  // namespace ScreenHeader
