/*
 * Builds the shop floor's counter scene once and then switches it from a running sale to a
 * sold-out one. build() measures the heights of shopkeeper, goods and buttons from one line on the
 * counter and leaves the parts on the floor under tags. showSaleState() can be called over and
 * over: it reads the time left and finds the parts by tag, passing over those that are missing.
 */
#include "shop/ShopCounter.h"

#include "common/CommonFunction.h"
#include "common/Departments.h"
#include "common/GameConstants.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "save/SaleStore.h"
#include "save/StaffStore.h"
#include "shop/ShopPictures.h"
#include "shop/ShopStaffDisplay.h"
#include "shop/StoreMainLayerTags.h"
#include "workplace/SaleClock.h"
#include "workplace/TimerText.h"

using engine::Node;
using engine::Point;
using engine::Ptr;
using engine::Size;
namespace Tags = StoreMainLayerTags;

namespace {
// Heights above the guests' counter line, in points: the goods stand on the counter's top, clear
// of the guests' heads; the make button (or, when sold out, the register) stands on the shelf
// beside the shopkeeper, above the goods. The shopkeeper's feet stand behind the goods.
constexpr float kItemLift = 68;
constexpr float kShelfLift = 128;
constexpr float kShelfOffsetX = 102;
constexpr float kPersonSink = 16;

std::string hireFrame(int level, int frame)
{
    return ShopPictures::numbered("shop_hire_%d_%d.png", level, frame);
}
}  // namespace

void ShopCounter::build(Size win, Handlers handlers)
{
    const int level = PrivateUserDefault::getLevelStore(departmentKind(ShopDepartment::kShopExpansion));
    if (Ptr<engine::Sprite> wall = ShopPictures::sprite(ShopPictures::numbered("shop_sell_back_%d_b.png", level))) {
        ShopPictures::fillWindow(wall.get(), win);
        floor_.addChild(wall, Tags::kTagCounterBack, Tags::kTagCounterBack);
    }
    // Used when the counter picture is missing. A height of 480 puts the line at 150, the goods at
    // 218, the shopkeeper's feet at 202 and the shelf at 278.
    float counterTop = win.height * kCounterLineShare;
    if (Ptr<engine::Sprite> counter = ShopPictures::sprite(ShopPictures::numbered("shop_sell_back_%d.png", level))) {
        ShopPictures::fillWindow(counter.get(), win);
        // Measured after fillWindow(), on the picture as it is drawn; ShopGuests works out its
        // stopping line from the same box and share, so both must change together.
        counterTop = counter->boundingBox().size.height * kCounterLineShare;
        floor_.addChild(counter, Tags::kTagCounter, Tags::kTagCounter);
    }

    const float itemY = counterTop + kItemLift;
    const int staffLevel = PrivateUserDefault::getManageEmployeeSetLevel();
    if (Ptr<engine::Sprite> person = ShopPictures::sprite(hireFrame(staffLevel, 1))) {
        // The position is the picture's centre, so half its height is added to keep the feet at
        // one level for pictures of different heights.
        person->setPosition(win.width / 2, itemY - kPersonSink + person->contentSize().height / 2);
        floor_.addChild(person, Tags::kTagPerson, Tags::kTagPerson);
        ShopStaffDisplay::personAnimation(person.get(), true);
    }

    Ptr<engine::Menu> items = engine::Menu::create();
    // At the origin, so an item's position in the menu is also its position on the floor, where
    // the steam is placed with the same point.
    items->setPosition(0, 0);
    floor_.addChild(items, Tags::kTagItemMenu, Tags::kTagItemMenu);
    for (int i = 1; i <= GameConstants::kSetSize; ++i) {
        const int no = PrivateUserDefault::getStoreOnigiriNo(i);
        Ptr<engine::MenuItemSprite> item =
            ShopPictures::button(ShopPictures::numbered("o_%03d.png", no), handlers.item);
        // An item without a picture leaves its place empty and gets no steam; the others stay put,
        // since x comes from i.
        if (!item) continue;
        const Point at{win.width / 6 * i, itemY};
        item->setPosition(at);
        item->setScale(kItemScale);
        item->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::EaseOut::create(engine::RotateTo::create(0.5f, 2), 2),
                                     engine::EaseInOut::create(engine::RotateTo::create(1.0f, -4), 2),
                                     engine::EaseIn::create(engine::RotateTo::create(0.5f, 0), 2))));
        items->addChild(item, i, i);
        if (Ptr<engine::ParticleSystem> steam = engine::ParticleSystem::create("particle_sozai_yuge.plist")) {
            steam->setPosition(at);
            floor_.addChild(steam, Tags::kTagSteam, Tags::kTagSteam);
        }
    }

    // The floor's menu must have been added before this runs, as the two buttons below go into it.
    Ptr<engine::Node> menu(floor_.getChildByTag(Tags::kTagMenu));
    if (Ptr<engine::MenuItemSprite> make = ShopPictures::button("shop_btn_make_2.png", handlers.make)) {
        make->setPosition(win.width / 2 + kShelfOffsetX, counterTop + kShelfLift);
        menu->addChild(make, Tags::kTagMakeButton, Tags::kTagMakeButton);
    }
    const int saleLevel = PrivateUserDefault::getStoreOnigiriLevel();
    if (Ptr<engine::MenuItemSprite> regi =
            ShopPictures::button(ShopPictures::numbered("regi_lv%d_%d.png", saleLevel, 1), handlers.collect)) {
        regi->setPosition(win.width / 2 + kShelfOffsetX, counterTop + kShelfLift);
        // Shares the make button's place, so it waits hidden until showSaleState() swaps the two.
        regi->setVisible(false);
        menu->addChild(regi, Tags::kTagRegister, Tags::kTagRegister);
    }
}

void ShopCounter::showSaleState()
{
    const float left = SaleClock::getTimerSale(engine::Director::instance().wallClock().now());
    auto* timer = dynamic_cast<engine::Label*>(floor_.getChildByTag(Tags::kTagTimer));
    if (left > 0) {
        // Written before it shows, so the label never shows its bare format.
        if (timer) {
            const std::string text = timerText(left);
            // Called every frame, so the label is set again just when its text differs.
            if (timer->getString() != text) timer->setString(text);
            timer->setVisible(true);
        }
        endSoundPlayed_ = false;
        return;
    }
    if (timer) timer->setVisible(false);
    // No time left can also mean that nothing was on sale; then the sold-out parts stay as they
    // are.
    if (!SaleClock::hasSale()) return;
    if (Node* soldOut = floor_.getChildByTag(Tags::kTagSoldOut)) soldOut->setVisible(true);
    if (Node* collect = ShopPictures::menuItem(floor_, Tags::kTagMenu, Tags::kTagCollectButton))
        collect->setVisible(true);
    if (Node* regi = ShopPictures::menuItem(floor_, Tags::kTagMenu, Tags::kTagRegister)) regi->setVisible(true);
    if (Node* make = ShopPictures::menuItem(floor_, Tags::kTagMenu, Tags::kTagMakeButton)) {
        // Without the flag the sound would start again on each later call while the set stays sold
        // out.
        if (!endSoundPlayed_) {
            CommonFunction::myEffectPlayWithFile("SE_End.mp3");
            endSoundPlayed_ = true;
        }
        make->setVisible(false);
    }
}
