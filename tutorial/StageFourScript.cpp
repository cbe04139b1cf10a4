// Stage 4, the shop's investment: the investment button unlocks, a money present pays for the
// next level of "店舗拡張" and the player invests it.

#include "tutorial/TutorialLines.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialStage.h"

namespace {

using namespace TutorialLines;

constexpr int kStage = Tutorial::kShopInvest;

const char* const kExpansion = "「店舗拡張」に投資すると\nお店が大きくなって１度に沢山\nゆげみが売れるようになるでな";

std::vector<TutorialStep> buildSteps()
{
    return {
        {.stage = kStage,
         .step = 1,
         .place = Place::kShopFloor,
         .needs = Need::kNoSale,
         .startsStage = true,
         .lines = {withConfetti(talk("おめでとう！\n店舗の「投資」が出来るようになったねえ")),
                   spotlight(Control::kInvestButton, "shop_up.png",
                             "早速投資してみよかあ\n「投資」ボタンを押してみなね")}},
        // The investment screen: the talk, the present while it is not given, then "店舗拡張"
        // (outlined, so that its name on the real button shows through).
        {.stage = kStage,
         .step = 2,
         .variant = 1,
         .place = Place::kShopInvest,
         .after = 1,
         .present = Present::kNotGiven,
         .lines = {talk(kExpansion), tapAnywhere("今回は特別に\nお金をプレゼントしよなあ")}},
        {.stage = kStage,
         .step = 2,
         .variant = 2,
         .place = Place::kMoneyPresent,
         .after = 1,
         .present = Present::kNotGiven,
         .lines = {outlinePointer(Control::kWholeWindow, "tmp_window_3.png")}},
        {.stage = kStage,
         .step = 2,
         .variant = 3,
         .place = Place::kShopInvest,
         .after = 1,
         .present = Present::kGiven,
         .lines = {talk(kExpansion),
                   outline(Control::kGuidedDepartment, "shop_graph_btn.png", "「店舗拡張」に投資してみよかあ")}},
        {.stage = kStage,
         .step = 3,
         .place = Place::kInvestDialog,
         .after = 2,
         .lines = {pointer(Control::kDialogButton, "tmp_btn_yes.png")}},
        // While the guided investment's chart grows, input waits behind a "・・・" talk.
        {.stage = kStage,
         .step = 4,
         .variant = 1,
         .place = Place::kShopInvest,
         .after = 3,
         .needs = Need::kChartGrowing,
         .lines = {talk("・・・")}},
        {.stage = kStage,
         .step = 4,
         .place = Place::kShopInvest,
         .after = 3,
         .needs = Need::kDepartmentRaised,
         .lines = {withConfetti(talk("よしよし\nどんどん「投資」をして\n売り上げを伸ばそうなあ")),
                   tapAnywhere("これで「投資」についての説明は終わりだよ")}},
    };
}

}  // namespace

const std::vector<TutorialStep>& stageFourSteps()
{
    static const std::vector<TutorialStep> steps = buildSteps();
    return steps;
}
