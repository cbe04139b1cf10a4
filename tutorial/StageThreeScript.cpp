// Stage 3, the lab's investment: the investment button unlocks, a money present pays for the
// next level of "味", the player invests it and then sees the order list's new chances.

#include "tutorial/TutorialLines.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialStage.h"

namespace {

using namespace TutorialLines;

// Goes into the stage field of every entry below; TutorialArming arms this stage once the owned
// recipes exceed kLabInvestRecipes.
constexpr int kStage = Tutorial::kLabInvest;

// These three talks open both step 2 variants on the investment screen, so the explanation is the
// same whether or not the present has been given. Only the last line differs: a tap for the
// present, or the outlined department.
const char* const kDepartments = "研究所には「味」「美術」「伝統」「独創」の４部門があるんよ";
const char* const kChances = "投資する部門によって、レシピ開発の成功率が変ってくるでな";
const char* const kHints = "欲しいレシピのヒントを参考に「投資」していこうかあ";

// Entries are linked by number: .after holds the step that must come before. Entries sharing a
// step are told apart by place, present or needs. With the present not given, step 2 is variant 1
// on the investment screen and variant 2 on the present's window; once given, it is variant 3.
// Step 4 splits on whether the chart is still growing or the department has been raised.
std::vector<TutorialStep> buildSteps()
{
    // Designated initializers must keep the order in which TutorialStep declares its fields, so a
    // field added to an entry has to go in its declared place. Fields left out, such as .variant
    // or .present, take their defaults.
    return {
        {.stage = kStage,
         .step = 1,
         .place = Place::kLab,
         .needs = Need::kNoResearch | Need::kOrderListClosed,
         .startsStage = true,
         .lines = {withConfetti(talk("おめでとう！\n研究所の「投資」が出来るようになったねえ")),
                   talk("今から投資について説明するでな"),
                   talk("研究所に投資すると、「できる」レシピの種類が増えるでな"),
                   low(spotlight(Control::kInvestButton, "shop_up.png",
                                 "早速投資してみよかあ\n「投資」ボタンを押してみなね"))}},
        // The investment screen: the talks, the present while it is not given, then "味".
        {.stage = kStage,
         .step = 2,
         .variant = 1,
         .place = Place::kLabInvest,
         .after = 1,
         .present = Present::kNotGiven,
         .lines = {talk(kDepartments), talk(kChances), talk(kHints),
                   tapAnywhere("今回は特別にお金をプレゼントしよなあ")}},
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
         .place = Place::kLabInvest,
         .after = 1,
         .present = Present::kGiven,
         .lines = {talk(kDepartments), talk(kChances), talk(kHints),
                   outline(Control::kGuidedDepartment, "study_graph_btn.png", "「味」部門に投資してみなね")}},
        {.stage = kStage,
         .step = 3,
         .place = Place::kInvestDialog,
         .after = 2,
         .lines = {pointer(Control::kDialogButton, "tmp_btn_yes.png")}},
        // While the guided investment's chart grows, input waits behind a "・・・" talk.
        {.stage = kStage,
         .step = 4,
         .variant = 1,
         .place = Place::kLabInvest,
         .after = 3,
         .needs = Need::kChartGrowing,
         .lines = {talk("・・・")}},
        {.stage = kStage,
         .step = 4,
         .place = Place::kLabInvest,
         .after = 3,
         .needs = Need::kDepartmentRaised,
         .lines = {withConfetti(talk("よしよし\n投資できたなあ")),
                   low(spotlight(Control::kBackButton, "tmp_btn_back.png", "戻って「レシピ依頼」してみよかあ"))}},
        {.stage = kStage,
         .step = 5,
         .place = Place::kLab,
         .after = 4,
         .needs = Need::kNoResearch | Need::kOrderListClosed,
         .lines = {spotlight(Control::kOrderButton, "study_btn_make.png", "レシピを依頼しよかあ")}},
        {.stage = kStage,
         .step = 6,
         .place = Place::kOrderList,
         .after = 5,
         .lines = {atTop(talk("よしよし\n「できない」レシピが「できる！」ようになったねえ")),
                   atTop(talk("この調子でどんどん研究所に「投資」して、新しいレシピを手に入れよなあ")),
                   atTop(tapAnywhere("これで「投資」についての説明は終わりだよ"))}},
    };
}

}  // namespace

const std::vector<TutorialStep>& stageThreeSteps()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::vector<TutorialStep> steps = buildSteps();
    return steps;
}
