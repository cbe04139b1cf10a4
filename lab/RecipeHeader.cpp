/*
 * Lays out what stands above the lists of the recipe book and the order list, working downwards
 * from the top bar, with y growing upwards. Each builder starts with the shared background and
 * title, places its own pieces against the title's box and returns the y at which the lists may
 * begin. No pointers are kept: every piece is added under a tag, and showPercent and showSwitch
 * find it again by that tag. They therefore have an effect only after the matching builder has run
 * on the same layer.
 */
#include "lab/RecipeHeader.h"

#include <algorithm>
#include <string>

#include "common/Departments.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "kit/GameShell.h"
#include "kit/KitConstants.h"
#include "lab/RecipeLayerTags.h"
#include "save/TutorialStore.h"

using engine::Ptr;
using engine::Rect;
using engine::Size;
namespace Tags = RecipeLayerTags;

namespace {

constexpr float kMargin = 4;
constexpr float kPercentSize = 20;
constexpr engine::Color3 kPlateText{90, 40, 10};

// The background and the title under the top bar; returns the title's box.
Rect addBackgroundAndTitle(engine::Node* layer, const char* titleName)
{
    const Size win = layer->contentSize();
    if (Ptr<engine::Sprite> back = engine::Sprite::createWithFrameName("recipe_back.png")) {
        const Size s = back->contentSize();
        back->setPosition(win.width / 2, win.height / 2);
        // The two axes are scaled separately, so the picture fills the layer whatever its
        // proportions. The check keeps an empty picture from causing a division by zero.
        if (s.width > 0 && s.height > 0) {
            back->setScaleX(win.width / s.width);
            back->setScaleY(win.height / s.height);
        }
        layer->addChild(back, Tags::kBackground, Tags::kBackground);
    }
    Ptr<engine::Sprite> title = engine::Sprite::createWithFrameName(titleName);
    // Without a title picture the caller still gets a usable box: zero height, lying where the
    // title's top edge would have been, so minY() works for the layout below.
    if (!title) return Rect(0, win.height - GameShell::kTopBarHeight - kMargin, win.width, 0);
    title->setPosition(win.width / 2,
                       win.height - GameShell::kTopBarHeight - kMargin - title->contentSize().height / 2);
    layer->addChild(title, Tags::kTitle, Tags::kTitle);
    return title->boundingBox();
}

}  // namespace

namespace RecipeHeader {

float buildBook(engine::Node* layer)
{
    const Rect title = addBackgroundAndTitle(layer, "title_recipe.png");
    Ptr<engine::Sprite> plate = engine::Sprite::createWithFrameName("recipe_comp.png");
    if (!plate) return title.minY() - kMargin;
    const Size p = plate->contentSize();
    Ptr<engine::Sprite> icon = engine::Sprite::createWithFrameName("recipe_comp_o.png");
    // A missing icon counts as width 0, which leaves the plate centred alone. With a layer 320
    // wide, a plate of 200 and an icon of 40, the plate's centre is at 180 and it spans 80 to 280;
    // the icon, centred at -20 inside the plate, spans 40 to 80. The pair covers 40 to 280,
    // centred on 160.
    const float iconWidth = icon ? icon->contentSize().width : 0;
    // The icon and the plate side by side, centred together.
    plate->setPosition(layer->contentSize().width / 2 + iconWidth / 2, title.minY() - kMargin - p.height / 2);
    if (icon) {
        icon->setPosition(-iconWidth / 2, p.height / 2);
        plate->addChild(icon, Tags::kPlateIcon, Tags::kPlateIcon);
    }
    if (Ptr<engine::Label> sign = engine::Label::create("%", KitConstants::kTextFont, kPercentSize)) {
        sign->setColor(kPlateText);
        // Both labels are anchored at their right edge. The number ends 2 units left of the sign,
        // so going from "0" to "100" it grows leftwards and never runs into the sign. Its place is
        // derived from the sign's width, which is why it is created only once the sign exists.
        sign->setAnchorPoint({1, 0.5f});
        sign->setPosition(p.width - kMargin * 3, p.height / 2);
        plate->addChild(sign, Tags::kPercentSign, Tags::kPercentSign);
        if (Ptr<engine::Label> percent = engine::Label::create("0", KitConstants::kTextFont, kPercentSize)) {
            percent->setColor(kPlateText);
            percent->setAnchorPoint({1, 0.5f});
            percent->setPosition(sign->position().x - sign->contentSize().width - 2, p.height / 2);
            plate->addChild(percent, Tags::kPercent, Tags::kPercent);
        }
    }
    layer->addChild(plate, Tags::kCompletePlate, Tags::kCompletePlate);
    // The lists begin right under the plate.
    return plate->boundingBox().minY();
}

float buildOrder(engine::Node* layer, engine::MenuItem::Callback back, engine::MenuItem::Callback switchList)
{
    const Size win = layer->contentSize();
    const Rect title = addBackgroundAndTitle(layer, "title_study_2.png");
    if (Ptr<engine::MenuItemImage> button = engine::MenuItemImage::create("tmp_btn_back.png", "", std::move(back))) {
        button->setTag(Tags::kBackButton);
        Ptr<engine::Menu> menu = engine::Menu::create({Ptr<engine::MenuItem>(button)});
        const float w = button->contentSize().width;
        // The button touches the title's left edge but stays at least kMargin inside the layer.
        // With a button 40 wide, a title starting at 100 gives a centre of 80; one starting at 30
        // would give 10, so 24 is used.
        menu->setPosition(std::max(kMargin + w / 2, title.minX() - w / 2), title.midY());
        layer->addChild(menu, Tags::kBackMenu, Tags::kBackMenu);
        if (auto* screen = dynamic_cast<engine::Layer*>(layer)) screen->setBackControl(button);
    }
    float top = title.minY() - kMargin;
    // Both pictures run the same callback, so switchList is copied rather than moved. If either
    // picture is missing, no switch menu is added and showSwitch then finds nothing to change.
    Ptr<engine::MenuItemImage> toSets = engine::MenuItemImage::create("study_btn_reco.png", "", switchList);
    Ptr<engine::MenuItemImage> toGrid = engine::MenuItemImage::create("study_btn_reco_2.png", "", switchList);
    if (!toSets || !toGrid) return top;
    toSets->setTag(Tags::kToRecommendButton);
    toGrid->setTag(Tags::kToGridButton);
    Ptr<engine::Menu> menu = engine::Menu::create({Ptr<engine::MenuItem>(toSets), Ptr<engine::MenuItem>(toGrid)});
    const Size s = toSets->contentSize();
    // The two buttons lie on the same spot of the menu, so at most one of them should be visible
    // at a time.
    toSets->setPosition(0, 0);
    toGrid->setPosition(0, 0);
    menu->setPosition(win.width - kMargin - s.width / 2, top - s.height / 2);
    // Market research unlocks the recommended sets; until then the switch does not show.
    const bool unlocked =
        PrivateUserDefault::getFunctionStoreInvestItem(departmentKind(ShopDepartment::kMarketResearch)) != 0;
    // The grid is the list shown first, so only the button leading to the sets may start visible.
    // While locked, the menu is still added with both buttons hidden, and the lists begin at the
    // height the switch would have taken.
    toSets->setVisible(unlocked);
    toGrid->setVisible(false);
    layer->addChild(menu, Tags::kSwitchMenu, Tags::kSwitchMenu);
    // The switch takes a row of its own only when it shows.
    return unlocked ? top - s.height - kMargin : top;
}

void showPercent(engine::Node* layer, int percent)
{
    engine::Node* plate = layer->getChildByTag(Tags::kCompletePlate);
    auto* label = plate ? dynamic_cast<engine::Label*>(plate->getChildByTag(Tags::kPercent)) : nullptr;
    if (label) label->setString(std::to_string(percent));
}

// The visible button names the list the player can go to, not the one on show: with the grid
// shown, it is the button to the recommended sets.
void showSwitch(engine::Node* layer, bool gridShown)
{
    engine::Node* menu = layer->getChildByTag(Tags::kSwitchMenu);
    if (!menu) return;
    if (engine::Node* b = menu->getChildByTag(Tags::kToRecommendButton)) b->setVisible(gridShown);
    if (engine::Node* b = menu->getChildByTag(Tags::kToGridButton)) b->setVisible(!gridShown);
}

}  // namespace RecipeHeader
