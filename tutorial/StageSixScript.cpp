// Stage 6, ordering from a recommended set: from the shop's investment screen (or the lab) to
// the lab's order list, its recommended sets, and the order of a set's item of certain success.

#include "tutorial/TutorialLines.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialStage.h"

namespace {

using namespace TutorialLines;

constexpr int kStage = Tutorial::kRecommendOrder;

const char* const kClosing = "これでオススメセットからのレシピ依頼の説明は終わりだ！";

std::vector<TutorialStep> buildSteps()
{
    return {
        // The stage begins on the shop's investment screen, or else in the lab.
        {.stage = kStage,
         .step = 1,
         .variant = 1,
         .place = Place::kShopInvest,
         .needs = Need::kNoResearch,
         .startsStage = true,
         .lines = {talk("「オススメセット」から\nゆげみレシピを依頼することが出来きるでな"),
                   pointerAbove(spotlight(Control::kLabTab, "main_btn_study.png", "早速、研究所で依頼してみよかあ"))}},
        {.stage = kStage,
         .step = 1,
         .variant = 2,
         .place = Place::kLab,
         .needs = Need::kNoResearch | Need::kOrderListClosed,
         .startsStage = true,
         .lines = {tapAnywhere("「オススメセット」からゆげみレシピを依頼することが出来るでな")}},
        {.stage = kStage,
         .step = 2,
         .place = Place::kLab,
         .after = 1,
         .needs = Need::kNoResearch | Need::kOrderListClosed,
         .lines = {spotlight(Control::kOrderButton, "study_btn_make.png", nullptr)}},
        {.stage = kStage,
         .step = 3,
         .place = Place::kOrderList,
         .after = 2,
         .lines = {spotlight(Control::kRecommendSwitch, "study_btn_reco.png", nullptr)}},
        // No set has an item to order: the stage closes instead of waiting.
        {.stage = kStage,
         .step = 4,
         .variant = 2,
         .place = Place::kOrderList,
         .after = 3,
         .needs = Need::kRecommendShown | Need::kNoRecommendItem,
         .lines = {tapAnywhere(kClosing)}},
        {.stage = kStage,
         .step = 4,
         .place = Place::kOrderList,
         .after = 3,
         .needs = Need::kRecommendShown | Need::kRecommendItemLeft,
         .lines = {outline(Control::kRecommendOrderTile, "tmp_ft_1.png", nullptr)}},
        {.stage = kStage,
         .step = 5,
         .place = Place::kOrderCard,
         .after = 4,
         .lines = {pointer(Control::kDialogButton, "study_btn_make.png")}},
        {.stage = kStage,
         .step = 6,
         .place = Place::kOrderDialog,
         .after = 5,
         .lines = {pointer(Control::kDialogButton, "tmp_btn_yes.png")}},
        {.stage = kStage,
         .step = 7,
         .place = Place::kLab,
         .after = 6,
         .needs = Need::kOrderListClosed,
         .lines = {tapAnywhere(kClosing)}},
    };
}

}  // namespace

const std::vector<TutorialStep>& stageSixSteps()
{
    static const std::vector<TutorialStep> steps = buildSteps();
    return steps;
}
