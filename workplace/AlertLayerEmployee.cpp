/*
 * Builds the hiring dialog and routes its yes button. create checks the workplace, the staff row
 * and the scene before it makes the layer; init then opens the window, lays out the staff details
 * and the buttons, and lets the tutorial point at yes last. In the two-button form yes looks
 * whether somebody is hired: if not, it goes straight to the OK handling, otherwise a warning
 * opens whose answers come back through menuAlertOK2 and menuAlertClose2.
 */
#include "workplace/AlertLayerEmployee.h"

#include "catalogue/CodeTexts.h"
#include "common/CommonFunction.h"
#include "common/GameConstants.h"
#include "common/OverlayTags.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "kit/AlertLayerExclamation.h"
#include "kit/KitConstants.h"
#include "kit/MainGameScene.h"
#include "workplace/AlertLayerEmployeeTags.h"
#include "workplace/EmployeeCell.h"
#include "workplace/HiringRules.h"
#include "workplace/StaffTexts.h"
#include "workplace/TextFit.h"

using namespace engine;
using namespace AlertLayerEmployeeTags;

namespace {

const char* const kFont = GameConstants::kFonts[GameConstants::kTextFont];
const char* const kFramePicture = "tmp_fy_6.png";
const char* const kButtonSound = "SE_Button_1.mp3";
constexpr Color4 kWhiteVeil{255, 255, 255, 200};
constexpr Color3 kText{70, 35, 10};
constexpr Color3 kQuestionColour{140, 20, 20};
constexpr float kTextSize = 18;
constexpr float kMargin = 6;
// The frame's top sits this far under the window's top edge.
constexpr float kFrameDrop = 14;

}  // namespace

Ptr<AlertLayerEmployee> AlertLayerEmployee::create(int mode, int row, int price, Node* target, const std::string&,
                                                   AlertHandler ok, const std::string&, AlertHandler cancel)
{
    Workplace place;
    if (!workplaceOfType(mode, place)) return nullptr;
    // Rows count from 0 and staff levels from 1, so row 0 reads level 1.
    std::optional<StaffRow> staff = StaffTable::row(place, row + 1);
    if (!staff) return nullptr;
    // The caller's price replaces the one in this copy of the row, and the dialog's texts are
    // built from the copy.
    staff->price = price;
    Node* host = mainGameSceneNode();
    // The tag given to the layer below is the one looked for here, which keeps the scene to one
    // confirmation window at a time.
    if (!host || host->getChildByTag(OverlayTags::kConfirmWindow)) return nullptr;
    Ptr<AlertLayerEmployee> layer =
        makeObject<AlertLayerEmployee>(place, *staff, row, target, std::move(ok), std::move(cancel));
    if (layer) host->addChild(layer, OverlayTags::kConfirmWindow, OverlayTags::kConfirmWindow);
    return layer;
}

Ptr<AlertLayerEmployee> AlertLayerEmployee::create(int mode, int row, int price, Node* target,
                                                   const std::string& okLabel, AlertHandler ok)
{
    // The empty cancel handler is what selects the one-button form; init tests for it.
    return create(mode, row, price, target, okLabel, std::move(ok), "", nullptr);
}

bool AlertLayerEmployee::init(Workplace place, const StaffRow& staff, int row, Node* target, AlertHandler ok,
                              AlertHandler cancel)
{
    place_ = place;
    // Has to be read before the initWindow call, because cancel is moved away there.
    twoButtons_ = static_cast<bool>(cancel);
    if (!initWindow(kWhiteVeil, target, KitConstants::kWindowStyle, std::move(ok), std::move(cancel),
                    {kTagYes, kTagNo, kTagMenu}))
        return false;
    buildStaff(staff, row + 1);
    buildButtons();
    // Must follow buildButtons: createTutorial looks up the yes button and gives up when it is not
    // there.
    createTutorial();
    return true;
}

void AlertLayerEmployee::buildStaff(const StaffRow& staff, int level)
{
    const Rect w = window()->boundingBox();
    float below = w.maxY() - kFrameDrop;
    Ptr<Sprite> frame = Sprite::createWithFrameName(kFramePicture);
    Rect f{w.midX() - w.size.width * 0.43f, below - 90, w.size.width * 0.86f, 90};
    if (frame) {
        const Size s = frame->contentSize();
        frame->setPosition(w.midX(), below - s.height / 2);
        addChild(frame, kTagFrame, kTagFrame);
        f = frame->boundingBox();
    }
    below = f.minY();

    float textLeft = f.minX() + kMargin;
    if (Ptr<Sprite> picture = Sprite::createWithFrameName(StaffTexts::picture(place_, level, 1))) {
        const Size s = picture->contentSize();
        // As tall as the frame allows.
        const float scale = s.height > 0 ? std::min(1.0f, (f.size.height - kMargin) / s.height) : 1.0f;
        // The scale only shrinks: in a frame 90 high, a picture 168 high gets 84 / 168 = 0.5,
        // while one 60 high stays at 1. The size s is unscaled, so the positions below multiply
        // its width by scale.
        picture->setScale(scale);
        picture->setPosition(f.minX() + kMargin + s.width * scale / 2, f.midY());
        const std::vector<std::string> frames{StaffTexts::picture(place_, level, 1),
                                              StaffTexts::picture(place_, level, 2)};
        picture->runAction(
            RepeatForever::create(CommonFunction::createFrameAnimate(frames, EmployeeCell::kFrameSeconds)));
        addChild(picture, kTagPicture, kTagPicture);
        // The texts start right of the picture; without one they keep the frame's left margin.
        textLeft = f.minX() + kMargin + s.width * scale + kMargin;
    }
    // Clear of the frame's border on the right.
    const float textWidth = f.maxX() - 2 * kMargin - textLeft;
    const std::string lines[] = {StaffTexts::dialogWage(staff), StaffTexts::minutes(staff),
                                 StaffTexts::speed(place_, staff)};
    const int tags[] = {kTagWage, kTagMinutes, kTagSpeed};
    for (int i = 0; i < 3; ++i) {
        Ptr<Label> line = Label::create(lines[i], kFont, kTextSize);
        if (!line) continue;
        line->setColor(kText);
        line->setAnchorPoint({0, 0.5f});
        // Spreads the three lines around the frame's middle: in a frame 90 high they stand at
        // +25.5, 0 and -25.5, with the wage on top.
        line->setPosition(textLeft, f.midY() + f.size.height / 3 * (1 - i) * 0.85f);
        fitLabelWidth(line.get(), textWidth);
        addChild(line, tags[i], tags[i]);
    }

    const std::string ask = twoButtons_ ? StaffTexts::question(staff) : StaffTexts::shortage(staff);
    // Its lines break where the text says; a line too long for the window is shrunk to fit.
    Ptr<Label> question = Label::create(ask, kFont, kTextSize, Size{0, 0}, TextAlignment::Center);
    if (question) {
        question->setColor(kQuestionColour);
        question->setAnchorPoint({0.5f, 1});
        // Anchored at its top edge, the text grows downwards from the frame, whatever its number
        // of lines.
        question->setPosition(w.midX(), below - kMargin);
        fitLabelWidth(question.get(), w.size.width - 4 * kMargin);
        addChild(question, kTagQuestion, kTagQuestion);
    }
}

Node* AlertLayerEmployee::button(int tag) const
{
    Node* menu = getChildByTag(kTagMenu);
    return menu ? menu->getChildByTag(tag) : nullptr;
}

void AlertLayerEmployee::menuAlertYes(Node* sender)
{
    if (twoButtons_)
        menuAlertConfirm(sender);
    else
        menuAlertOK(sender);
}

void AlertLayerEmployee::menuAlertConfirm(Node* sender)
{
    // Asked when yes is pressed, not when the dialog was built, so the answer fits the present
    // state. The form is tested as well because this method is public and can be called without
    // menuAlertYes.
    if (!twoButtons_ || !HiringRules::isSomebodyHired(place_)) {
        menuAlertOK2(sender);
        return;
    }
    // The closing of either window plays the button sound; this one is for opening the warning.
    CommonFunction::myEffectPlayWithFile(kButtonSound);
    // Both lambdas hold a plain pointer to this dialog, so it has to stay alive for as long as the
    // warning can be answered.
    AlertLayerExclamation::create(
        CodeTexts::shown(kWarningTitle), CodeTexts::shown(kWarningMessage), this, KitConstants::kWarningWindowStyle,
        CodeTexts::shown("はい"), [this](Node* s) { menuAlertOK2(s); }, CodeTexts::shown("いいえ"),
        [this](Node* s) { menuAlertClose2(s); });
}

void AlertLayerEmployee::menuAlertOK2(Node*)
{
    // The sender that arrives here is not this dialog's own button, so it is ignored and the
    // dialog's yes button is passed on, or the dialog itself when there is no such button.
    Node* yes = button(kTagYes);
    menuAlertOK(yes ? yes : this);
}

void AlertLayerEmployee::menuAlertClose2(Node*)
{
    Node* no = button(kTagNo);
    menuAlertClose(no ? no : this);
}
