// Stage 2, objectives and coins: what the daily objectives and the coins are for and, while the
// catalogue's first coin-only item is not owned, a coin present that buys it from the order list.

#include "tutorial/TutorialLines.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialStage.h"

namespace {

using namespace TutorialLines;

constexpr int kStage = Tutorial::kCoins;

const char* const kClosing = "これで「目標」と「ゆげみコイン」について説明は終わりだよ";
const char* const kBuyWithIt = "それで特別なレシピを買ってみよかあ";
const char* const kScrollLine = "金の「？」のゆげみが見えるまで\n画面をスクロールしよかあ\nほっ！";

// The talks every variant of the first step begins with, then its own last two lines.
std::vector<TutorialLine> opening(TutorialLine secondToLast, TutorialLine last)
{
    return {talk("こんにちわあ\nがんばってゆげみを売ってるねえ"),
            talk("今回はあんたに「目標」と\n「ゆげみコイン」について説明するでな"),
            talk("まずは「目標」について説明するでな"),
            talk("「目標」は頑張る目安だよ\n頑張った分だけご褒美がもらえるでな"),
            withArrowAt(Control::kTaskButton, talk("「目標」は、上の「目録」\nから確認できるよ")),
            talk("次に「ゆげみコイン」について\n説明するでな"),
            talk("ゆげみコインは「目標」を\n達成した時にもらえるんだよ"),
            talk("ゆげみコインを使うと、効率よくゆげみが売れるでな"),
            secondToLast,
            last};
}

std::vector<TutorialStep> buildSteps()
{
    return {
        // --- the shop floor ---------------------------------------------------------------
        {.stage = kStage,
         .step = 1,
         .variant = 3,
         .place = Place::kShopFloor,
         .needs = Need::kNoCoinItem,
         .startsStage = true,
         .lines = opening(talk("目標を毎日達成して、ゆげみコインを手に入れて沢山レシピを購入しよなあ"),
                          tapAnywhere(kClosing))},
        {.stage = kStage,
         .step = 1,
         .variant = 1,
         .place = Place::kShopFloor,
         .needs = Need::kCoinItemLeft | Need::kNoResearch,
         .startsStage = true,
         .present = Present::kNotGiven,
         .lines = opening(talk("今回は特別にゆげみコインを\nプレゼントしよなあ"), tapAnywhere(kBuyWithIt))},
        {.stage = kStage,
         .step = 1,
         .variant = 2,
         .place = Place::kShopFloor,
         .needs = Need::kCoinItemLeft | Need::kNoResearch,
         .startsStage = true,
         .present = Present::kGiven,
         .lines = opening(talk("前回ゆげみコインをプレゼントしたでな"), tapAnywhere(kBuyWithIt))},
        {.stage = kStage,
         .step = 2,
         .place = Place::kShopFloor,
         .after = 1,
         .lines = {pointerAbove(spotlight(Control::kLabTab, "main_btn_study.png", "研究所へ行こかあ"))}},

        // --- the lab and its order list -----------------------------------------------------
        {.stage = kStage,
         .step = 3,
         .place = Place::kLab,
         .after = 2,
         .needs = Need::kNoResearch | Need::kOrderListClosed,
         .lines = {spotlight(Control::kOrderButton, "study_btn_make.png", "レシピ依頼しよかあ")}},
        {.stage = kStage,
         .step = 4,
         .variant = 1,
         .place = Place::kOrderList,
         .after = 3,
         .needs = Need::kListNotScrolled | Need::kCoinItemLeft,
         .lines = {atTop(talk("ゆげみコインでしか手に入らないレシピは\n金の「？」になってるでな")),
                   atTop(tapAnywhere(kScrollLine))}},
        // While the list scrolls the line stays.
        {.stage = kStage,
         .step = 4,
         .variant = 3,
         .place = Place::kOrderList,
         .after = 3,
         .needs = Need::kListScrolling | Need::kCoinItemLeft,
         .lines = {atTop(talk(kScrollLine))}},
        {.stage = kStage,
         .step = 4,
         .variant = 2,
         .place = Place::kOrderList,
         .after = 3,
         .needs = Need::kListScrolled | Need::kCoinItemLeft,
         .lines = {atTop(outline(Control::kCoinItemTile, "tmp_recipe_piece.png", "金の「？」を依頼してみなね"))}},
        // The item was bought by other means meanwhile, or is gone: the stage closes.
        {.stage = kStage,
         .step = 4,
         .variant = 4,
         .place = Place::kOrderList,
         .after = 3,
         .needs = Need::kNoCoinItem,
         .lines = {atTop(tapAnywhere(kClosing))}},
        {.stage = kStage,
         .step = 5,
         .place = Place::kOrderCard,
         .after = 4,
         .lines = {pointer(Control::kBuyButton, "study_btn_make_2.png")}},
        // Step 6, the purchase's yes, is pointed at by the confirmation itself.
        {.stage = kStage,
         .step = 7,
         .place = Place::kItemCard,
         .after = 6,
         .lines = {outlinePointer(Control::kWholeWindow, "tmp_window_3.png")}},
        {.stage = kStage,
         .step = 8,
         .place = Place::kOrderList,
         .after = 7,
         .lines = {atTop(talk("よしよし\nレシピの購入ができたねえ")),
                   atTop(talk("目標を毎日達成して、\nゆげみコインを手に入れて\n沢山レシピを購入しよなあ")),
                   atTop(tapAnywhere(kClosing))}},
    };
}

}  // namespace

const std::vector<TutorialStep>& stageTwoSteps()
{
    static const std::vector<TutorialStep> steps = buildSteps();
    return steps;
}
