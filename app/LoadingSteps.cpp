/*
 * Fills and repairs the save store in small numbered steps, so that a caller can spread the work
 * over many frames or run it in one go. runStep sends a number below 40 to firstBootStep, but only
 * while the first-boot flag is 0, and handles the rest itself on every start. The first-boot steps
 * share nothing but the store and the two catalogue counts, which are read afresh each time. They
 * must run in rising order: step 36 sets the flag that turns the others off, and step 40 reads
 * what they wrote.
 */
#include "app/LoadingSteps.h"

#include <initializer_list>

#include "catalogue/OnigiriData.h"
#include "catalogue/RecommendData.h"
#include "common/CommonFunction.h"
#include "common/GameConstants.h"
#include "engine/store/StoreTransaction.h"
#include "objectives/DailyReset.h"
#include "objectives/ObjectiveHandler.h"
#include "save/ObjectiveStore.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/SettingsStore.h"
#include "save/StaffStore.h"
#include "save/TutorialStore.h"
#include "tutorial/TutorialResume.h"

namespace {

namespace P = PrivateUserDefault;

constexpr int kLastStep = 20;
constexpr int kStageOneLabFirst = 101, kStageOneLabLast = 120;
constexpr int kStageOneBookFirst = 201, kStageOneBookLast = 220;
constexpr int kKinds = 4;
constexpr int kSetPositions = GameConstants::kSetSize;
constexpr int kFavoriteSlots = 10;
constexpr int kObjectives = 10;
constexpr int kFirstRecipe = 1;

// Both ends are included, so 0..20 writes 21 entries; a `from` above `to` writes nothing.
void clearProgress(int stage, int from, int to)
{
    for (int step = from; step <= to; ++step) P::setTutorialProgress(stage, step, 0);
}

// Steps 0..20 of each stage.
void clearStages(std::initializer_list<int> stages)
{
    for (int stage : stages) clearProgress(stage, 0, kLastStep);
}

// Stage 1's lab and recipe-book steps.
void clearStageOneExtras()
{
    clearProgress(1, kStageOneLabFirst, kStageOneLabLast);
    clearProgress(1, kStageOneBookFirst, kStageOneBookLast);
}

// A catalogue that cannot be had counts as empty. The ranges made from the count then come out as
// 1..0 and the loops over them do nothing.
int itemCount()
{
    OnigiriData* items = OnigiriData::sharedOnigiriData();
    return items ? items->getOnigiriDataCount() : 0;
}

int recommendCount()
{
    RecommendData* sets = RecommendData::sharedRecommendData();
    return sets ? sets->getCountOfReccomend() : 0;
}

// Recipe numbers start at 1, unlike the recommended sets below, which are counted from 0.
void initRecipes(int from, int to)
{
    for (int no = from; no <= to; ++no) P::initPossessRecipe(RecipeMode::kStandard, no);
}

void initRecommends(int from, int to)
{
    for (int i = from; i <= to; ++i) P::setPossessRecommend(i, 0);
}

void resetShopAndMoney()
{
    P::setTutorialOnigiriID(0);
    P::setFunctionStoreInvest(0);
    P::setFunctionStoreEmployee(0);
    P::setFunctionStudyInvest(0);
    P::setFunctionStudyReaearchWorker(0);
    P::setFunctionStar(0);
    P::setFunctionTimeSavings(0);
    // Levels start at 1 for each of the four kinds, while the amounts around them start at 0.
    for (int kind = 1; kind <= kKinds; ++kind) {
        P::setLevelStore(kind, 1);
        P::setLevelStudy(kind, 1);
    }
    // Reward points that arrived before the first start had finished stay the player's.
    P::setGaugeMoney(P::getRewardMoneyBeforeFirstBoot());
    P::setGaugeCoin(0);
    for (int i = 0; i < kObjectives; ++i) P::setAttainObjective(i, 0);
    P::setStoreOnigiriSetTime(0);
    P::setStoreOnigiriCompTime(0);
    P::setStoreOnigiriSpeedUpTime(0);
    P::setStoreOnigiriCount(0);
    P::setStoreOnigiriLevel(1);
    for (int pos = 1; pos <= kSetPositions; ++pos) P::setStoreOnigiriNo(pos, 0);
    P::setStoreOnigiriPrice(0);
    P::setStoreOnigiriPopularity(0);
}

void resetSets()
{
    for (int pos = 1; pos <= kSetPositions; ++pos) P::setStorePreviousOnigiriNo(pos, 0);
    P::setStorePreviousOnigiriPrice(0);
    P::setStorePreviousOnigiriPopularity(0);
    for (int pos = 1; pos <= kSetPositions; ++pos) P::setStoreWorkOnigiriNo(pos, 0);
    P::setStoreWorkOnigiriPrice(0);
    P::setStoreWorkOnigiriPopularity(0);
    // Favourite slots count from 0 but the positions inside a set count from 1; mixing the two up
    // would write to other keys.
    for (int slot = 0; slot < kFavoriteSlots; ++slot) {
        for (int pos = 1; pos <= kSetPositions; ++pos) P::setStoreFavoriteOnigiriFileNo(slot, pos, 0);
        P::setStoreFavoriteOnigiriPrice(slot, 0);
        P::setStoreFavoriteOnigiriPopularity(slot, 0);
    }
}

// With the research set time and the saved number both at 0, step 40 of the same run finds no
// borrowed number to hand back.
void resetResearchAndStaff()
{
    P::setStudyRecipeNo(0);
    P::setStudyRecipeSuccess(0);
    P::setStudyRecipeSetTime(0);
    P::setStudyRecipeCompTime(0);
    P::setStudyRecipeSpeedUpTime(0);
    P::setBuyRecipeNo(0);
    P::setSaveRecipeNo(0);
    P::setManageEmployeeSetLevel(0);
    P::setManageEmployeeSetTime(0);
    P::setResearchWorkerSetLevel(0);
    P::setResearchWorkerSetTime(0);
}

// The first-boot work of steps 0..39.
void firstBootStep(int step, int64_t now)
{
    // The catalogue is split over four steps and the last takes the remainder: with n = 10, q is 2
    // and the ranges are 1..2, 3..4, 5..6 and 7..10.
    const int n = itemCount(), q = n / 4;
    // The sets are split over two steps in the same way: with r = 5, h is 2 and the ranges are
    // 0..1 and 2..4.
    const int r = recommendCount(), h = r / 2;
    switch (step) {
        case 0:
            P::setPreviousTime(now);
            P::setSalesCount(0);
            // The total starts from the same early reward points that step 6 puts into the money
            // gauge, so the points must stay in the store until both steps have run.
            P::setTotalSales(P::getRewardMoneyBeforeFirstBoot());
            break;
        case 1:
            clearStages({1});
            clearStageOneExtras();
            clearStages({2});
            break;
        case 2:
            clearStages({3, 4});
            break;
        case 3:
            clearStages({5, 6});
            break;
        case 4:
            clearStages({7, 8});
            break;
        case 5:
            clearStages({9, 10});
            break;
        case 6:
            resetShopAndMoney();
            break;
        case 7:
            resetSets();
            break;
        case 11:
            initRecipes(1, q);
            break;
        case 12:
            initRecipes(q + 1, 2 * q);
            break;
        case 13:
            initRecipes(2 * q + 1, 3 * q);
            break;
        case 14:
            initRecipes(3 * q + 1, n);
            // Has to follow the range above: with fewer than four items q is 0, and that range
            // then covers recipe 1 as well.
            P::setPossessRecipe(RecipeMode::kStandard, kFirstRecipe, 1);
            break;
        case 21:
            initRecommends(0, h - 1);
            break;
        case 22:
            initRecommends(h, r - 1);
            break;
        case 23:
            resetResearchAndStaff();
            break;
        case 31:
            // Stages 1 to 8 are written once more from here to step 36, now with stage 1 as the
            // current one.
            P::setTutorialStage(1);
            P::setTutorialProgress(1, 0, 1);
            // Starts at 1, not 0, to keep the mark just set on step 0.
            clearProgress(1, 1, kLastStep);
            clearStageOneExtras();
            clearStages({2, 3});
            break;
        case 35:
            clearStages({4, 5, 6});
            break;
        case 36:
            clearStages({7, 8});
            // From here on runStep skips the first-boot branch, so steps 37 to 39 do nothing even
            // in this run.
            P::setIsFirstBoot(1);
            // Only now: a first start cut short before this step hands the points back again.
            if (P::getRewardMoneyBeforeFirstBoot() != 0) P::setRewardMoneyBeforeFirstBoot(0);
            break;
        default:
            break;
    }
}

}  // namespace

namespace LoadingSteps {

void runStep(int step, int64_t now)
{
    if (step < kFirstEveryStartStep) {
        // The flag is read again for each step rather than once per run, which is how step 36
        // takes effect at once.
        if (P::getIsFirstBoot() == 0) firstBootStep(step, now);
        return;
    }
    switch (step) {
        case 40:
            // A research whose number the item card had borrowed gets it back.
            if (P::getStudyRecipeSetTime() > 0 && P::getSaveRecipeNo() > 0) {
                // Needs both a research under way and a saved number. The saved number is then
                // cleared, so the next start does not put it back over a newer research.
                P::setStudyRecipeNo(P::getSaveRecipeNo());
                P::setSaveRecipeNo(0);
            }
            // The coins of presents a kill left open are paid now.
            ObjectiveHandler::payOwedPresents();
            // The repair goes ahead of every resume call, here and in steps 41 and 42, so the
            // stages are resumed from repaired progress.
            TutorialResume::repair();
            TutorialResume::resumeStage(1);
            break;
        case 41:
            TutorialResume::resumeStages(2, 5);
            break;
        case 42:
            TutorialResume::resumeStages(6, 8);
            if (CommonFunction::compDailyTime()) DailyReset::resetDay(now);
            break;
        default:
            break;
    }
}

void runAll(int64_t now)
{
    // Lives until the function returns, so the writes of all fifty steps fall inside it.
    engine::StoreTransaction loading;
    for (int step = 0; step < kStepCount; ++step) runStep(step, now);
}

}  // namespace LoadingSteps
