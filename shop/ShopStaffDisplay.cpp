/*
 * Keeps the shop floor's staff corner in step with the hired staff member's remaining time. Each
 * update derives one working flag from the saved level and the sale clock, and the timer, the sign
 * and the button picture follow from it. When no time is left and the clock settles the hire,
 * update marks the person as gone home and restarts the idle loop through personAnimation, which
 * reads the level anew. The floor's nodes are looked up by tag each time, so an absent one is
 * skipped.
 */
#include "shop/ShopStaffDisplay.h"

#include "common/CommonFunction.h"
#include "engine/action/Actions.h"
#include "engine/action/SpriteActions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "save/StaffStore.h"
#include "shop/ShopPictures.h"
#include "shop/StoreMainLayerTags.h"
#include "workplace/SaleClock.h"
#include "workplace/TimerText.h"

using engine::Node;
using engine::Ptr;
namespace Tags = StoreMainLayerTags;

namespace {
constexpr int kStaffWorking = 1, kStaffAway = 2;

std::string hireFrame(int level, int frame)
{
    return ShopPictures::numbered("shop_hire_%d_%d.png", level, frame);
}
}  // namespace

void ShopStaffDisplay::update()
{
    const int64_t t = engine::Director::instance().wallClock().now();
    const int level = PrivateUserDefault::getManageEmployeeSetLevel();
    const float left = SaleClock::getTimerEmployee(t);
    const bool working = level >= 1 && left > 0;
    auto* timer = dynamic_cast<engine::Label*>(floor_.getChildByTag(Tags::kTagStaffTimer));
    if (timer) {
        if (working) {
            const std::string text = timerText(left);
            if (timer->getString() != text) timer->setString(text);
        }
        timer->setVisible(working);
    }
    // With a level of 1 or more the sign shows as soon as the time has run out. With no level it
    // depends on whether a hire was settled during this object's life.
    if (Node* home = floor_.getChildByTag(Tags::kTagStaffHome)) home->setVisible(level >= 1 ? !working : wentHome_);

    const int pictureNo = working ? kStaffWorking : kStaffAway;
    // buttonPicture_ starts at 0, which matches neither picture number, so the first update sets
    // the images. Later updates touch the button only when the state flips.
    if (pictureNo != buttonPicture_) {
        if (engine::MenuItemSprite* staff = ShopPictures::menuItem(floor_, Tags::kTagMenu, Tags::kTagStaffButton)) {
            const std::string name = ShopPictures::numbered("shop_staff_%d.png", pictureNo);
            staff->setNormalImage(ShopPictures::sprite(name));
            staff->setSelectedImage(ShopPictures::sprite(name));
            staff->setDisabledImage(ShopPictures::sprite(name));
        }
        buttonPicture_ = pictureNo;
    }

    if (left <= 0 && SaleClock::settleStaff(t)) {
        wentHome_ = true;
        if (Node* home = floor_.getChildByTag(Tags::kTagStaffHome)) home->setVisible(true);
        if (auto* person = dynamic_cast<engine::Sprite*>(floor_.getChildByTag(Tags::kTagPerson))) {
            // The old idle loop repeats forever, so it has to stop before personAnimation starts
            // another one on the same sprite.
            person->stopAllActions();
            personAnimation(person, false);
        }
    }
}

void ShopStaffDisplay::personAnimation(engine::Sprite* picture, bool first)
{
    if (!picture) return;
    const int level = PrivateUserDefault::getManageEmployeeSetLevel();
    const std::vector<std::string> blink{hireFrame(level, 1), hireFrame(level, 2)};
    const std::vector<std::string> still{hireFrame(level, 1)};
    auto frames = [](const std::vector<std::string>& names, float delay) {
        return CommonFunction::createFrameAnimate(names, delay);
    };
    // The fade lasts 1.5 s in all and runs alongside the blink loop started below, as the two are
    // separate actions.
    if (!first) {
        // The staff leaves; the shopkeeper alone comes back.
        picture->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::DelayTime::create(0.5f),
                                                    engine::FadeIn::create(0.5f)));
    }
    picture->runAction(
        engine::RepeatForever::create(engine::Sequence::create(std::vector<Ptr<engine::FiniteTimeAction>>{
            engine::DelayTime::create(1.0f), frames(blink, 0.25f), frames(still, 1.25f), frames(blink, 0.25f),
            frames(still, 1.25f), engine::FlipX::create(true), frames(still, 1.25f),
            engine::Repeat::create(frames(blink, 0.125f), 2), frames(still, 2.5f), engine::FlipX::create(false),
            frames(still, 2.5f)})));
}
