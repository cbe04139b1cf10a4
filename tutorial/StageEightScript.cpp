// Stage 8, a lab assistant: it follows the staff stage at once, gives the coins for the first
// assistant paid in coins and makes the player hire that assistant.

#include "tutorial/TutorialLines.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialStage.h"

namespace {

using namespace TutorialLines;

constexpr int kAssistant = Tutorial::kAssistant;

const char* const kClosing = "これで「助手」についての説明は終わりだよ";

std::vector<TutorialStep> buildSteps()
{
    const std::vector<TutorialLine> coinTalk = {
        talk("「ゆげみコイン」で助手を雇うと\n研究時間をより短くしてくれるでな"),
        tapAnywhere("「ゆげみコイン」で「助手」を\n雇ってみなね")};
    return {
        // --- the lab --------------------------------------------------------------------------
        {.stage = kAssistant,
         .step = 1,
         .place = Place::kLab,
         .needs = Need::kOrderListClosed,
         .startsStage = true,
         .lines = {withEffect(TutorialEffect::kOpenLabAssistant,
                              talk("「助手」を雇うと研究時間を\n短くしてくれるでな")),
                   spotlight(Control::kAssistantButton, "study_staff_2.png", "「助手」を雇ってみよかあ")}},

        // --- the lab's hiring screen ----------------------------------------------------------
        {.stage = kAssistant,
         .step = 2,
         .variant = 1,
         .place = Place::kLabHiring,
         .after = 1,
         .present = Present::kNotGiven,
         .lines = coinTalk},
        {.stage = kAssistant,
         .step = 2,
         .variant = 2,
         .place = Place::kLabHiring,
         .after = 1,
         .present = Present::kGiven,
         .lines = coinTalk},
        // No row to hire: the stage can only end.
        {.stage = kAssistant,
         .step = 3,
         .variant = 9,
         .place = Place::kLabHiring,
         .after = 2,
         .needs = Need::kNothingToPoint,
         .lines = {tapAnywhere(kClosing)}},
        {.stage = kAssistant,
         .step = 3,
         .place = Place::kLabHiring,
         .after = 2,
         .needs = Need::kPointable,
         .lines = {pointer(Control::kCoinHireButton, "tmp_btn_hire.png")}},
        {.stage = kAssistant,
         .step = 4,
         .place = Place::kHiringDialog,
         .after = 3,
         .lines = {pointer(Control::kDialogButton, "tmp_btn_yes.png")}},

        // --- back in the lab ------------------------------------------------------------------
        {.stage = kAssistant,
         .step = 5,
         .place = Place::kLab,
         .after = 4,
         .needs = Need::kOrderListClosed,
         .lines = {tapAnywhere(kClosing)}},
    };
}

}  // namespace

const std::vector<TutorialStep>& stageEightSteps()
{
    static const std::vector<TutorialStep> steps = buildSteps();
    return steps;
}
