// Stage 10, the largest shop: a congratulation on the shop investment screen where the shop
// extension reached its top level, told one way with every recipe owned and another without.

#include "tutorial/TutorialLines.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialStage.h"

namespace {

using namespace TutorialLines;

constexpr int kLargestShop = Tutorial::kLargestShop;

const char* const kCongratulations = "念願の行列のできるゆげみ屋\nおめでとう！！";

std::vector<TutorialStep> buildSteps()
{
    return {
        // Every recipe owned.
        {.stage = kLargestShop,
         .step = 1,
         .variant = 1,
         .place = Place::kShopInvest,
         .needs = Need::kChartSettled | Need::kAllRecipesOwned,
         .startsStage = true,
         .lines = {withConfetti(talk(kCongratulations)),
                   tapAnywhere("その勢いで皆のゆげみの星になるんよ\n応援してるでな！")}},
        {.stage = kLargestShop,
         .step = 1,
         .variant = 2,
         .place = Place::kShopInvest,
         .needs = Need::kChartSettled,
         .startsStage = true,
         .lines = {withConfetti(talk(kCongratulations)), talk("あとはレシピだねえ！"),
                   talk("100種類のレシピを集めれば\nゆげみの星になれる日も\nそう遠くないねえ！"),
                   tapAnywhere("レシピの研究をがんばろなあ！")}},
    };
}

}  // namespace

const std::vector<TutorialStep>& stageTenSteps()
{
    static const std::vector<TutorialStep> steps = buildSteps();
    return steps;
}
