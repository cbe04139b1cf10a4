/*
 * Brings the assistant corner in line with the save and the clock on each update, so it has to be
 * called repeatedly for the timer to run. The display is settled first; then an assistant whose
 * time is over is settled through ResearchClock.
 */
#include "lab/StudyStaffDisplay.h"

#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "lab/StudyMainLayerTags.h"
#include "lab/StudyMainView.h"
#include "save/StaffStore.h"
#include "workplace/ResearchClock.h"
#include "workplace/TimerText.h"

namespace Tags = StudyMainLayerTags;

namespace {
constexpr int kWorking = 1, kAway = 2;

void show(engine::Node* node, bool visible)
{
    if (node) node->setVisible(visible);
}
}  // namespace

void StudyStaffDisplay::update()
{
    const int64_t now = engine::Director::instance().wallClock().now();
    const bool hired =
        PrivateUserDefault::getResearchWorkerSetLevel() >= 1 && PrivateUserDefault::getResearchWorkerSetTime() > 0;
    const float left = ResearchClock::getTimerResearchWorker(now);
    const bool working = hired && left > 0;
    if (auto* timer = dynamic_cast<engine::Label*>(lab_.getChildByTag(Tags::kStaffTimer))) {
        if (working) {
            const std::string text = timerText(left);
            if (timer->getString() != text) timer->setString(text);
        }
        timer->setVisible(working);
    }
    // With a hire on record the sign follows the time left; with none it shows only if this object
    // saw the assistant leave.
    show(lab_.getChildByTag(Tags::kStaffHome), hired ? !working : wentHome_);

    const int picture = working ? kWorking : kAway;
    // Pictures are made anew only on a change. buttonPicture_ starts at 0, which matches neither
    // state, so the first update sets them.
    if (picture != buttonPicture_) {
        engine::Node* menu = lab_.getChildByTag(Tags::kMenu);
        if (auto* button =
                menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(Tags::kStaffButton)) : nullptr) {
            const char* name = StudyMainView::staffButtonPicture(picture);
            button->setNormalImage(engine::Sprite::createWithFrameName(name));
            button->setSelectedImage(engine::Sprite::createWithFrameName(name));
            button->setDisabledImage(engine::Sprite::createWithFrameName(name));
        }
        buttonPicture_ = picture;
    }

    if (!working && ResearchClock::settleAssistant(now)) {
        wentHome_ = true;
        show(lab_.getChildByTag(Tags::kStaffHome), true);
        // Level 0 asks for the fade; without an assistant picture the call does nothing.
        StudyMainView::runAssistantAnimation(dynamic_cast<engine::Sprite*>(lab_.getChildByTag(Tags::kAssistant)), 0);
    }
}
