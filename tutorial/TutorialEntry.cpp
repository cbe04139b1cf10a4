/*
 * Turns the saved tutorial progress into the tab and the inner screen to open at start. The
 * functions only read the store: firstTab picks a tab from the running stage and its finished
 * steps, while firstShopScreen and firstLabScreen test the same progress to pick the screen inside
 * a tab. A change to a stage's steps must keep the two choices in agreement.
 */
#include "tutorial/TutorialEntry.h"

#include "save/TutorialStore.h"
#include "tutorial/TutorialStage.h"

namespace TutorialEntry {

using namespace Tutorial;

namespace {
bool progressIs(int stage, int step, int value)
{
    return PrivateUserDefault::getTutorialProgress(stage, step) == value;
}
}  // namespace

Tab firstTab()
{
    switch (runningStage()) {
        case 0:
        case kShopInvest:
        case kRecommend:
        case kStaff:
            return Tab::kShop;
        case kOpening:
            // The first unfinished part wins, so the order matters: with the shop part done and
            // the lab part not, the lab opens.
            if (!isDone(kOpening, Opening::kShopDone)) return Tab::kShop;
            if (!isDone(kOpening, Opening::kLabDone)) return Tab::kLab;
            if (!isDone(kOpening, Opening::kBookDone)) return Tab::kRecipeBook;
            return Tab::kShop;
        case kCoins:
            return isDone(kCoins, 3) ? Tab::kLab : Tab::kShop;
        case kLabInvest:
        case kAssistant:
        case kAllRecipes:
            return Tab::kLab;
        case kRecommendOrder:
            return isDone(kRecommendOrder, 1) ? Tab::kLab : Tab::kShop;
        default:
            // The largest shop's congratulation waits on the shop's investment screen; a stage
            // with no screen of its own opens the shop, so the game never opens on a bare shell.
            return Tab::kShop;
    }
}

ShopScreen firstShopScreen()
{
    const int stage = runningStage();
    // Each stage waits here from one point to the next undone step; the staff stage does so twice,
    // before step 1 and again between steps 2 and 3.
    const bool invest =
        (stage == kRecommendOrder && progressIs(stage, kStateStep, kArmed) && progressIs(stage, 1, 0)) ||
        (stage == kStaff && ((progressIs(stage, kStateStep, kArmed) && progressIs(stage, 1, 0)) ||
                             (progressIs(stage, 2, 1) && progressIs(stage, 3, 0)))) ||
        (stage == kShopInvest && progressIs(stage, kStateStep, kArmed) && progressIs(stage, 3, 1) &&
         progressIs(stage, 4, 0)) ||
        (stage == kLargestShop && progressIs(stage, kStateStep, kArmed) && progressIs(stage, 1, 0));
    return invest ? ShopScreen::kInvest : ShopScreen::kMain;
}

LabScreen firstLabScreen()
{
    const int stage = runningStage();
    if (stage == kLabInvest && progressIs(stage, kStateStep, kArmed) && progressIs(stage, 3, 1) &&
        progressIs(stage, 4, 0))
        return LabScreen::kInvest;
    // Step 2 at 1 with step 3 at 0 opens hiring; once step 3 is 1, the lab itself opens.
    if (stage == kAssistant && progressIs(stage, 2, 1) && progressIs(stage, 3, 0)) return LabScreen::kHiring;
    return LabScreen::kMain;
}

bool areLoadingTipsUnlocked()
{
    return state(kAssistant) == kFinished;
}

}  // namespace TutorialEntry
