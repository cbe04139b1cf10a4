// Stage 7, staff: the sales-promotion and staffing departments open, a money present pays for
// one investment in sales promotion and the first shop employee, and the player makes both.
// It starts on the shop's investment screen where the shop extension reached level 3.

#include "tutorial/TutorialLines.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialStage.h"

namespace {

using namespace TutorialLines;

constexpr int kStaff = Tutorial::kStaff;

const char* const kUnlocked = "おめでとう！販売時間を短くする事が出来るようになったねえ";
const char* const kClosing = "これで販売時間を短くする説明は終わりだねえ\n後で助手も雇ってみよかあ";

TutorialLine unlockTalk()
{
    return withEffect(TutorialEffect::kOpenPromotionAndStaffing, talk(kUnlocked));
}

// Outlined: a copy of the button's picture would hide the department's name, which the real
// button draws over its picture.
TutorialLine promotionSpotlight()
{
    return outline(Control::kPromotionButton, "shop_graph_btn.png",
                   "「販売促進」に投資して\nお店の販売時間を短くしてみよかあ");
}

std::vector<TutorialStep> buildSteps()
{
    return {
        // --- the shop's investment screen ---------------------------------------------------
        // No sales promotion to invest in (the table has no further level): the stage can only
        // end, its departments and staff opened all the same.
        {.stage = kStaff,
         .step = 1,
         .variant = 9,
         .place = Place::kShopInvest,
         .needs = Need::kChartSettled | Need::kNothingToPoint,
         .startsStage = true,
         .lines = {tapAnywhere(kClosing)}},
        {.stage = kStaff,
         .step = 1,
         .variant = 1,
         .place = Place::kShopInvest,
         .needs = Need::kChartSettled | Need::kPointable,
         .startsStage = true,
         .present = Present::kNotGiven,
         .lines = {unlockTalk(), tapAnywhere("今回は特別にお金をプレゼントしよなあ")}},
        {.stage = kStaff,
         .step = 1,
         .variant = 3,
         .place = Place::kShopInvest,
         .needs = Need::kChartSettled | Need::kPointable,
         .startsStage = true,
         .present = Present::kGiven,
         .lines = {unlockTalk(), promotionSpotlight()}},
        // The present itself: its pointer closes it, and closing it pays.
        {.stage = kStaff,
         .step = 1,
         .variant = 2,
         .place = Place::kMoneyPresent,
         .present = Present::kNotGiven,
         .lines = {outlinePointer(Control::kWholeWindow, "tmp_window_3.png")}},
        {.stage = kStaff,
         .step = 2,
         .place = Place::kInvestDialog,
         .after = 1,
         .lines = {pointer(Control::kDialogButton, "tmp_btn_yes.png")}},
        // While the guided investment's chart grows, input waits behind a "・・・" talk.
        {.stage = kStaff,
         .step = 3,
         .variant = 1,
         .place = Place::kShopInvest,
         .after = 2,
         .needs = Need::kChartGrowing,
         .lines = {talk("・・・")}},
        {.stage = kStaff,
         .step = 3,
         .place = Place::kShopInvest,
         .after = 2,
         .needs = Need::kChartSettled,
         .lines = {talk("よしよし\nこれで販売速度が上がったねえ"), talk("さらに販売速度を上げたい時は\n店員を雇うんよ"),
                   withArrowAt(Control::kStaffingButton,
                               talk("「人材確保」に投資すると\n雇える店員の種類が増えるでな")),
                   low(spotlight(Control::kBackButton, "tmp_btn_back.png", "店舗で店員を雇ってしてみよかあ"))}},

        // --- the shop floor -------------------------------------------------------------------
        {.stage = kStaff,
         .step = 4,
         .place = Place::kShopFloor,
         .after = 3,
         .lines = {withEffect(TutorialEffect::kOpenShopStaff, talk("「店員」を雇うと販売時間を\n短くしてくれるでな")),
                   spotlight(Control::kStaffButton, "shop_staff_2.png", "「店員」を雇ってみなね")}},

        // --- the shop's hiring screen and its dialog ------------------------------------------
        // No first row that can be hired: the stage can only end.
        {.stage = kStaff,
         .step = 5,
         .variant = 9,
         .place = Place::kShopHiring,
         .after = 4,
         .needs = Need::kNothingToPoint,
         .lines = {tapAnywhere(kClosing)}},
        {.stage = kStaff,
         .step = 5,
         .place = Place::kShopHiring,
         .after = 4,
         .needs = Need::kFirstRowShown | Need::kPointable,
         .lines = {pointer(Control::kFirstHireButton, "tmp_btn_hire.png")}},
        {.stage = kStaff,
         .step = 6,
         .place = Place::kHiringDialog,
         .after = 5,
         .lines = {pointer(Control::kDialogButton, "tmp_btn_yes.png")}},

        // --- back on the shop floor, the employee at work -------------------------------------
        {.stage = kStaff,
         .step = 7,
         .place = Place::kShopFloor,
         .after = 6,
         .lines = {withArrowAt(Control::kStaffTimeSign, talk("「店員」が居る時間は看板に\n表示されるでな")),
                   talk("「帰宅」の札が出たら、店員が帰った状態だよその時は、また店員を雇うんだよ"),
                   talk("研究所の助手も同じだよ"), tapAnywhere(kClosing)}},
    };
}

}  // namespace

const std::vector<TutorialStep>& stageSevenSteps()
{
    static const std::vector<TutorialStep> steps = buildSteps();
    return steps;
}
