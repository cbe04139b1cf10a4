// Stage 11, the finale: every recipe owned, told in the lab once no research runs.

#include "tutorial/TutorialLines.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialStage.h"

namespace {

using namespace TutorialLines;

constexpr int kAllRecipes = Tutorial::kAllRecipes;

std::vector<TutorialStep> buildSteps()
{
    // The whole stage is a single step, so the one entry both starts it and holds its closing
    // line. Both needs are combined in one mask.
    return {
        {.stage = kAllRecipes,
         .step = 1,
         .place = Place::kLab,
         .needs = Need::kNoResearch | Need::kOrderListClosed,
         .startsStage = true,
         .lines = {withConfetti(talk("おめでとう！！！\n100個のゆげみレシピが集まったねえ\nさすがだねえ！")),
                   talk("これであんたも\n一人前のゆげみ屋さんだねえ！\nもうあんたに教える事は何もないでな"),
                   tapAnywhere("これからも沢山ゆげみを売って\n皆のゆげみ屋さんになるんよ！")}},
    };
}

}  // namespace

const std::vector<TutorialStep>& stageElevenSteps()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<TutorialStep> steps = buildSteps();
    return steps;
}
