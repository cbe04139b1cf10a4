/*
 * Builds the lab screen's children and gives each its tag, by which the lab, the staff display,
 * the note and the tutorial find them again. buildCommon has to run before buildWork, which puts
 * its buttons into the menu made there and takes the book's height from the investment button.
 * Locks and the hired assistant are read from the save at build time, so later changes must be
 * made on the children themselves. Button callbacks keep the plain lab pointer and pass the tap on
 * to its touched methods. A picture that cannot be made is left out, and fallback sizes keep the
 * rest in place.
 */
#include "lab/StudyMainView.h"

#include <algorithm>
#include <cstdio>

#include "common/CommonFunction.h"
#include "common/GameConstants.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "kit/GameShell.h"
#include "kit/LockedHint.h"
#include "lab/StudyMainLayer.h"
#include "lab/StudyMainLayerTags.h"
#include "save/StaffStore.h"
#include "save/TutorialStore.h"
#include "tutorial/TutorialArming.h"

using engine::Node;
using engine::Point;
using engine::Ptr;
using engine::Rect;
using engine::Size;
namespace Tags = StudyMainLayerTags;

namespace {

const char* const kFont = GameConstants::kFonts[GameConstants::kTextFont];
constexpr float kMargin = 4;
constexpr float kTimerFontSize = 18;
constexpr float kStaffTimerFontSize = 14;
constexpr float kHomeSignTilt = 20;
constexpr float kButtonShare = 0.15f;  // the side buttons stand this far in from the edges
// The researcher's place and size; the steam rises where his pot's rim is in his picture.
constexpr float kResearcherX = 0.31f, kResearcherScale = 0.8f;
// Shares of the scaled picture, from its left edge and from its bottom.
constexpr float kPotX = 0.66f, kPotRim = 0.42f;
// The second order button, right of the researcher's head.
constexpr float kWorkOrderY = 0.48f;
constexpr float kResearcherFrameSeconds = 0.25f;
constexpr float kSignTilt = -15;
constexpr float kSignPulseSeconds = 0.8f, kSignPulseX = 0.95f, kSignPulseY = 0.9f;
constexpr float kAssistantCycleSeconds = 2.0f;
constexpr float kAssistantFadeSeconds = 1.0f;
constexpr int kPlateBehind = -1;

// Text beyond 63 characters is cut off, and a format with a single number leaves b unread.
std::string numbered(const char* format, int a, int b = 0)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

Ptr<engine::Sprite> sprite(const std::string& name)
{
    return engine::Sprite::createWithFrameName(name);
}

Ptr<engine::MenuItemImage> button(const std::string& name, engine::MenuItem::Callback callback)
{
    // Pressed and disabled looks: the picture itself, tinted.
    return engine::MenuItemImage::create(name, "", "", std::move(callback));
}

// Null until buildCommon has added the menu.
engine::Node* menuOf(StudyMainLayer* lab)
{
    return lab->getChildByTag(Tags::kMenu);
}

// A timer on its own plate, so that it reads clearly over the flask shelf. The label's box is
// the plate's, so the digits stay centred on it whatever they say; the plate is drawn behind
// the text and shows and hides with it.
Ptr<engine::Label> timerOnPlate(const char* plate, float size)
{
    Ptr<engine::Sprite> back = sprite(plate);
    // Without the plate the box is guessed from the font size: 18 gives 108 by 27.
    const Size box = back ? back->contentSize() : Size{size * 6, size * 1.5f};
    Ptr<engine::Label> timer = engine::Label::create("%02d:%02d:%02d", kFont, size, box, engine::TextAlignment::Center,
                                                     engine::VerticalTextAlignment::Center);
    if (!timer) return nullptr;
    timer->setColor({255, 255, 255});
    // No time has been written yet, so the label must not show. For the staff timer,
    // StudyStaffDisplay::update sets the text before it makes the label visible.
    timer->setVisible(false);
    if (back) {
        back->setPosition(box.width / 2, box.height / 2);
        timer->addChild(back, kPlateBehind);
    }
    return timer;
}

// A side button with its key over it: disabled, with the key showing, while its function is locked.
void addLockedButton(StudyMainLayer* lab, Ptr<engine::MenuItemImage> item, int tag, int keyTag, bool locked, Point at,
                     TutorialArming::LockedFunction function)
{
    // Without a button there is no key either, as a key alone would hang over nothing.
    if (!item) return;
    item->setPosition(at);
    item->setEnabled(!locked);
    menuOf(lab)->addChild(item, tag, tag);
    LockedHint::addUnder(item.get(), TutorialArming::lockedHint(function));
    if (Ptr<engine::Sprite> key = sprite("tmp_btn_key_2.png")) {
        key->setPosition(at);
        // The key is made even when the function is open, just hidden, so its tag can be looked up
        // in both cases.
        key->setVisible(locked);
        // The key is a child of the lab, not of the menu: its z order of 13 or 14 lies above the
        // menu's 12, so it is drawn over the button.
        lab->addChild(key, keyTag, keyTag);
    }
}

// The height of the side buttons' row.
float buttonRow(StudyMainLayer* lab, Size win)
{
    // Reads the height back from the investment button rather than working it out again, so the
    // book follows any change to the row. Without that button it falls back to the middle of the
    // screen.
    Node* menu = menuOf(lab);
    Node* invest = menu ? menu->getChildByTag(Tags::kInvestButton) : nullptr;
    return invest ? invest->position().y : win.height / 2;
}

}  // namespace

namespace StudyMainView {

const char* staffButtonPicture(int pictureNo)
{
    return pictureNo == 1 ? "study_staff_1.png" : "study_staff_2.png";
}

// Works down from the top bar (panel, row of side buttons, staff timer) and then up from the tab
// bar for the order button.
void buildCommon(StudyMainLayer* lab, Size win)
{
    if (Ptr<engine::ColorLayer> veil = engine::ColorLayer::create({0, 0, 0, 255}, win.width, win.height)) {
        // The veil is solid black at opacity 0; raising the opacity is what darkens the lab.
        veil->setOpacity(0);
        lab->addChild(veil, Tags::kVeil, Tags::kVeil);
    }
    // Starts at the top bar's lower edge, so the row still gets a sensible height when the panel
    // is missing.
    float panelBottom = win.height - GameShell::kTopBarHeight;
    if (Ptr<engine::Sprite> panel = sprite("study_lv_0.png")) {
        const Size s = panel->contentSize();
        panel->setPosition(win.width / 2, win.height - GameShell::kTopBarHeight - kMargin - s.height / 2);
        panelBottom = panel->boundingBox().minY();
        lab->addChild(panel, Tags::kPanel, Tags::kPanel);
        if (Ptr<engine::Sprite> title = sprite("study_name.png")) {
            title->setPosition(panel->position());
            lab->addChild(title, Tags::kTitle, Tags::kTitle);
        }
    }

    Ptr<engine::Menu> menu = engine::Menu::create();
    // With the menu at the origin, menu and lab coordinates are the same. addLockedButton relies
    // on this when it gives the button and its key one position.
    menu->setPosition(0, 0);
    // Must come before the buttons, since addLockedButton finds the menu by its tag.
    lab->addChild(menu, Tags::kMenu, Tags::kMenu);

    Ptr<engine::MenuItemImage> invest = button("shop_up.png", [lab](engine::Node* s) { lab->touchedExtension(s); });
    const float half = invest ? invest->contentSize().height / 2 : 32;
    // The row is the buttons' centre line. With the panel's bottom at 400 and a button 64 high it
    // is 400 - 8 - 32 = 360, which leaves 8 between panel and button.
    const float row = panelBottom - kMargin * 2 - half;
    addLockedButton(lab, invest, Tags::kInvestButton, Tags::kInvestKey,
                    PrivateUserDefault::getFunctionStudyInvest() == 0, {win.width * kButtonShare, row},
                    TutorialArming::LockedFunction::kLabInvest);

    // Mirrors the investment button: on a screen 320 wide they stand at 48 and 272.
    const Point staffAt{win.width * (1 - kButtonShare), row};
    // Starts with the away picture; StudyStaffDisplay changes it when an assistant is at work.
    addLockedButton(lab, button(staffButtonPicture(2), [lab](engine::Node* s) { lab->touchedStaff(s); }),
                    Tags::kStaffButton, Tags::kStaffKey, PrivateUserDefault::getFunctionStudyReaearchWorker() == 0,
                    staffAt, TutorialArming::LockedFunction::kLabAssistant);
    // On a screen 320 wide a plate 100 wide cannot be centred at 272, so it moves to 320 - 4 - 50
    // = 266 and ends 4 before the edge.
    if (Ptr<engine::Label> timer = timerOnPlate("study_timer_s.png", kStaffTimerFontSize)) {
        // Under the assistant button, kept inside the screen's right edge.
        const float x = std::min(staffAt.x, win.width - kMargin - timer->contentSize().width / 2);
        timer->setPosition(x, row - half - kMargin - timer->contentSize().height / 2);
        lab->addChild(timer, Tags::kStaffTimer, Tags::kStaffTimer);
    }
    if (Ptr<engine::Sprite> home = sprite("tmp_staff_home.png")) {
        // Up and to the left of the button's centre: with half at 32, by 32 across and 16 up.
        home->setPosition(staffAt.x - half, row + half / 2);
        home->setRotation(kHomeSignTilt);
        home->setVisible(false);
        lab->addChild(home, Tags::kStaffHome, Tags::kStaffHome);
    }
    if (Ptr<engine::Label> timer = timerOnPlate("study_timer.png", kTimerFontSize)) {
        timer->setPosition(win.width / 2, row);
        lab->addChild(timer, Tags::kTimer, Tags::kTimer);
    }

    const float bottom = CommonFunction::getAdHeight() + GameShell::kTabBarHeight;
    if (Ptr<engine::MenuItemImage> order =
            button("study_btn_make.png", [lab](engine::Node* s) { lab->touchedOrderRecipe(s); })) {
        // Has to be placed even while hidden, because StudyNote measures this button's box to
        // stand above it.
        order->setPosition(win.width / 2, bottom + order->contentSize().height / 2 + kMargin * 6);
        order->setVisible(false);
        menu->addChild(order, Tags::kOrderButton, Tags::kOrderButton);
    }
}

// Needs the menu from buildCommon. The researcher's box is worked out first, as the assistant, the
// steam and the sign are placed from it.
void buildWork(StudyMainLayer* lab, Size win)
{
    if (Ptr<engine::Sprite> back = sprite("study_work_back.png")) {
        const Size s = back->contentSize();
        back->setPosition(win.width / 2, win.height / 2);
        // Guards the divisions. Width and height are scaled apart, so the picture fills the screen
        // whatever its shape.
        if (s.width > 0 && s.height > 0) {
            back->setScaleX(win.width / s.width);
            back->setScaleY(win.height / s.height);
        }
        lab->addChild(back, Tags::kWorkBack, Tags::kWorkBack);
    }

    // The researcher stands on the tab bar at the left, the assistant at his right, and the
    // steam rises from his pot.
    const float floor = CommonFunction::getAdHeight() + GameShell::kTabBarHeight + kMargin;
    // An empty box at the researcher's place, so the assistant and the sign still have something
    // to stand by if his picture is missing.
    Rect researcherBox{win.width * kResearcherX, floor, 0, 0};
    Point steamAt{win.width / 2, floor};
    if (Ptr<engine::Sprite> researcher = sprite("study_work_1.png")) {
        researcher->setScale(kResearcherScale);
        // contentSize leaves the scale out, so it is applied by hand: 100 by 200 becomes 80 by
        // 160, and a centre 80 above the floor puts his feet on it.
        const Size s{researcher->contentSize().width * kResearcherScale,
                     researcher->contentSize().height * kResearcherScale};
        researcher->setPosition(win.width * kResearcherX, floor + s.height / 2);
        researcher->runAction(engine::RepeatForever::create(
            CommonFunction::createFrameAnimate("study_work_%d.png", 1, 2, kResearcherFrameSeconds)));
        // Taken after scale and position are set, as the box depends on both.
        researcherBox = researcher->boundingBox();
        // With the box's left edge at 60 and a width of 80, the steam stands at 60 + 0.66 * 80 =
        // 112.8.
        steamAt = {researcherBox.minX() + kPotX * s.width, researcherBox.minY() + kPotRim * s.height};
        lab->addChild(researcher, Tags::kResearcher, Tags::kResearcher);
    }

    const int level = PrivateUserDefault::getResearchWorkerSetLevel();
    // The same test for a hired assistant as in StudyStaffDisplay::update; the two must stay
    // alike, or the picture and the timer disagree.
    if (level >= 1 && PrivateUserDefault::getResearchWorkerSetTime() > 0) {
        if (Ptr<engine::Sprite> assistant = sprite(numbered("hire_now_%d_%d.png", level, 1))) {
            const Size s = assistant->contentSize();
            assistant->setPosition(researcherBox.maxX() + s.width / 2 + kMargin, floor + s.height / 2);
            runAssistantAnimation(assistant.get(), level);
            lab->addChild(assistant, Tags::kAssistant, Tags::kAssistant);
        }
    }

    if (Ptr<engine::ParticleSystem> steam = engine::ParticleSystem::create("particle_sutudynabe_yuge.plist")) {
        steam->setPosition(steamAt);
        lab->addChild(steam, Tags::kSteam, Tags::kSteam);
    }

    if (Ptr<engine::Sprite> sign = sprite("study_now.png")) {
        sign->setPosition(researcherBox.minX() + sign->contentSize().width / 2,
                          researcherBox.maxY() + sign->contentSize().height / 4);
        sign->setRotation(kSignTilt);
        // Shrinks and grows back in 1.6 seconds. Ending at full size lets the loop start again
        // without a jump.
        sign->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(kSignPulseSeconds, kSignPulseX, kSignPulseY),
                                     engine::ScaleTo::create(kSignPulseSeconds, 1.0f, 1.0f))));
        lab->addChild(sign, Tags::kNowSign, Tags::kNowSign);
    }

    engine::Node* menu = menuOf(lab);
    const float bottom = CommonFunction::getAdHeight() + GameShell::kTabBarHeight;
    if (Ptr<engine::MenuItemImage> order =
            button("study_btn_make_3.png", [lab](engine::Node* s) { lab->touchedOrderRecipe(s); })) {
        const Size s = order->contentSize();
        // The button's right edge stays 8 inside the screen.
        order->setPosition(win.width - s.width / 2 - kMargin * 2, win.height * kWorkOrderY);
        menu->addChild(order, Tags::kWorkOrderButton, Tags::kWorkOrderButton);
    }
    if (Ptr<engine::MenuItemImage> book = button("study_book.png", [lab](engine::Node* s) { lab->touchedBook(s); })) {
        // Between the two side buttons, where the timer stood: the note below stays clear.
        book->setPosition(win.width / 2, buttonRow(lab, win));
        book->setVisible(false);
        menu->addChild(book, Tags::kBookButton, Tags::kBookButton);
    }
    if (Ptr<engine::MenuItemImage> receive =
            button("study_btn_get.png", [lab](engine::Node* s) { lab->touchedReceive(s); })) {
        // The same spot as the order button of buildCommon, so the two would overlap if both were
        // shown.
        receive->setPosition(win.width / 2, bottom + receive->contentSize().height / 2 + kMargin * 6);
        receive->setVisible(false);
        menu->addChild(receive, Tags::kReceiveButton, Tags::kReceiveButton);
    }
}

void runAssistantAnimation(engine::Sprite* assistant, int level)
{
    if (!assistant) return;
    // Without this the endless frame animation would run on beside the new action, and repeated
    // calls would pile up.
    assistant->stopAllActions();
    if (level < 1) {
        assistant->runAction(engine::FadeOut::create(kAssistantFadeSeconds));
        return;
    }
    // A higher level works faster: level 1 holds a frame for 2 seconds, level 4 for half a second.
    // The return above keeps the divisor at 1 or more.
    const float perFrame = kAssistantCycleSeconds / static_cast<float>(level);
    const std::vector<std::string> frames{numbered("hire_now_%d_%d.png", level, 1),
                                          numbered("hire_now_%d_%d.png", level, 2)};
    assistant->runAction(engine::RepeatForever::create(CommonFunction::createFrameAnimate(frames, perFrame)));
}

}  // namespace StudyMainView
