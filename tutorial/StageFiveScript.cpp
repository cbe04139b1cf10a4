// Stage 5, stars and recommended sets: market research and the star display open, the
// investment screen explains them, the missing recipe of the first recommended set is given and
// the player sells that set from the set builder's recommended list.

#include "tutorial/TutorialLines.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialStage.h"

namespace {

using namespace TutorialLines;

constexpr int kStage = Tutorial::kRecommend;

// The set builder draws its list switch, and a recommended row its decide button, smaller
// than their pictures.
constexpr float kSwitchScale = 0.75f, kDecideScale = 0.9f;

const char* const kClosing = "これで「市場調査」と「オススメセット」の説明はおわりだよ";

std::vector<TutorialStep> buildSteps()
{
    return {
        // --- the shop floor ---------------------------------------------------------------
        {.stage = kStage,
         .step = 1,
         .place = Place::kShopFloor,
         .needs = Need::kNoSale,
         .startsStage = true,
         .lines = {withConfetti(talk("おめでとう！\n「市場調査」に投資出来るようになったなったねえ")),
                   spotlight(Control::kInvestButton, "shop_up.png",
                             "早速確認してみよかあ\n「投資」ボタンを押してみなね")}},
        {.stage = kStage,
         .step = 5,
         .place = Place::kShopFloor,
         .after = 4,
         .needs = Need::kNoSale,
         .lines = {spotlight(Control::kMakeButton, "shop_btn_make_1.png", "まずは「つくる」ボタンを押してみよかあ")}},
        {.stage = kStage,
         .step = 11,
         .place = Place::kShopFloor,
         .after = 10,
         .lines = {withConfetti(talk("よしよし\nオススメセットの販売ができたねえ")),
                   talk("この調子でどんどん「市場調査」に投資して\nオススメセットを増やしていこかあ"),
                   tapAnywhere(kClosing)}},

        // --- the investment screen: steps 2 and 3 are one, no investment is made ----------
        {.stage = kStage,
         .step = 2,
         .variant = 2,
         .place = Place::kShopInvest,
         .after = 1,
         .lines = {talk("ゆげみの組み合わせには人気があり、それぞれ売れる早さが変わるでな"),
                   talk("「市場調査」に投資すると\n人気が高く早く売れる「オススメセット」が組めるようになるんよ"),
                   tapAnywhere("お金を貯めて「市場調査」に投資していこかあ")}},
        {.stage = kStage,
         .step = 4,
         .place = Place::kShopInvest,
         .after = 3,
         .lines = {talk("「市場調査」の確認ができたねえ"),
                   withConfetti(low(spotlight(Control::kBackButton, "tmp_btn_back.png",
                                              "次に店舗で「オススメセット」を売ってみよかあ")))}},

        // --- the set builder --------------------------------------------------------------
        {.stage = kStage,
         .step = 6,
         .place = Place::kSetBuilder,
         .after = 5,
         .needs = Need::kNoSale,
         .lines = {withEffect(TutorialEffect::kRecommendBadges, talk("星は人気を表してるでな")),
                   talk("星が多い、人気のゆげみセットは早く売れるんよ"),
                   aboveTabBar(scaledTo(kSwitchScale, spotlight(Control::kRecommendSwitch, "study_btn_reco.png",
                                                                "人気の高い「オススメセット」を売ってみよかあ")))}},
        {.stage = kStage,
         .step = 7,
         .variant = 1,
         .place = Place::kSetBuilder,
         .after = 6,
         .needs = Need::kNoSale,
         .present = Present::kNotGiven,
         .lines = {atTop(tapAnywhere("今回は特別にレシピをプレゼントしよなあそれでオススメセットを組んでみよかあ"))}},
        // The present itself: an outline over its window, whose tap takes it.
        {.stage = kStage,
         .step = 7,
         .variant = 3,
         .place = Place::kRecipePresent,
         .after = 6,
         .present = Present::kNotGiven,
         .lines = {outlinePointer(Control::kWholeWindow, "tmp_window_2.png")}},
        {.stage = kStage,
         .step = 7,
         .variant = 2,
         .place = Place::kSetBuilder,
         .after = 6,
         .needs = Need::kNoSale,
         .present = Present::kGiven,
         .lines = {atTop(tapAnywhere("オススメセットを組んでみよかあ"))}},
        {.stage = kStage,
         .step = 8,
         .place = Place::kSetBuilder,
         .after = 7,
         .needs = Need::kNoSale | Need::kRecommendShown | Need::kPointable,
         .lines = {scaledTo(kDecideScale, spotlight(Control::kFirstSetDecideButton, "shop_btn_yes_2.png", nullptr))}},
        // The first set cannot be made (a recipe of it is missing): the stage closes.
        {.stage = kStage,
         .step = 8,
         .variant = 2,
         .place = Place::kSetBuilder,
         .after = 7,
         .needs = Need::kNoSale | Need::kRecommendShown | Need::kNothingToPoint,
         .lines = {tapAnywhere(kClosing)}},
        {.stage = kStage,
         .step = 9,
         .place = Place::kSetBuilder,
         .after = 8,
         .needs = Need::kNoSale | Need::kFivePieces,
         .lines = {spotlight(Control::kSellButton, "shop_btn_sell.png", nullptr)}},

        // --- the sale's confirmation ------------------------------------------------------
        {.stage = kStage,
         .step = 10,
         .place = Place::kSaleConfirmation,
         .after = 9,
         .lines = {pointer(Control::kDialogButton, "tmp_btn_yes.png")}},
    };
}

}  // namespace

const std::vector<TutorialStep>& stageFiveSteps()
{
    static const std::vector<TutorialStep> steps = buildSteps();
    return steps;
}
