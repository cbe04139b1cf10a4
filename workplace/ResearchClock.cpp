/*
 * Works out the state of the lab's single research from times in the save store and a clock value
 * given by the caller. startResearch writes the outcome, start and planned end; the time left is
 * then computed on request, less the settled savings and the projected saving of the assistant at
 * work. settleAssistant turns that projection into a settled saving. receiveRecipe ends a
 * successful research and leaves its card owed. repairStoredResearch belongs before the stored
 * times are shown.
 */
#include "workplace/ResearchClock.h"

#include <algorithm>
#include <cmath>

#include "catalogue/LaboData.h"
#include "catalogue/OnigiriData.h"
#include "catalogue/RecommendData.h"
#include "common/CommonFunction.h"
#include "engine/store/StoreTransaction.h"
#include "objectives/ObjectiveHandler.h"
#include "save/ResearchStore.h"
#include "save/StaffStore.h"
#include "save/Wallet.h"
#include "workplace/RecipeOrder.h"

namespace P = PrivateUserDefault;

namespace {

constexpr int kLastItem = 100;
constexpr int kFifthItemIndex = 4;
constexpr int kTutorialSets[] = {1, 2};

// The SPEED factor of an assistant level; 0 (no effect) without the table or the level.
float assistantSpeed(int level)
{
    LaboData* table = LaboData::sharedLaboData();
    return table && level >= 1 ? table->getAssistantParamaterByAssistantLevel(level) : 0.0f;
}

// The saving of an overlap whose length d is already known, in whole seconds.
int savingOf(float d, float speed)
{
    // In d seconds the assistant gets d * speed seconds of work done, so the gain is d * (speed -
    // 1): 300 s at speed 1.5 save 150 s. A fraction is dropped.
    return static_cast<int>(d * (speed - 1.0f));
}

}  // namespace

bool ResearchClock::isSuccessfulDraw(int rank, int draw)
{
    switch (static_cast<SuccessRank>(rank)) {
        case SuccessRank::kCertain:
            return true;
        case SuccessRank::kHalf:
            return draw % 2 == 0;
        case SuccessRank::kQuarter:
            return draw % 4 == 0;
        default:
            return false;
    }
}

int ResearchClock::assistantSaving(int64_t assistantStart, int64_t assistantEnd, float speed, int64_t researchStart,
                                   int64_t researchEnd)
{
    // Windows that merely touch pass this test and come out with an overlap of 0.
    if (assistantEnd < researchStart || researchEnd < assistantStart) return 0;
    if (speed <= 0) return 0;
    // A float holds an epoch time only to the nearest 128 s; the differences from the
    // research's start it holds exactly.
    const float later = static_cast<float>(std::max(assistantStart, researchStart) - researchStart);
    const float end = static_cast<float>(assistantEnd - researchStart);
    const float e = static_cast<float>(researchEnd - researchStart);
    const bool cameDuring = assistantStart > researchStart;
    float d;
    // Take a research from 0 to 1000 and speed 2. An assistant from 200 to 500 reaches 200 + 300 *
    // 2 = 800, so the full 300 s count and 300 s are saved. From 200 to 800 the sum is 1400, past
    // the end, so (1000 - 200) / 2 = 400 s are worked and 400 s saved.
    if ((end >= e && cameDuring) || later + (end - later) * speed > e)
        d = (e - later) / speed;  // the research ends while the assistant works
    else
        d = end - later;  // the assistant leaves first
    return savingOf(d, speed);
}

int ResearchClock::offeredCoinPrice(int no)
{
    if (no == kLastItem) return 0;
    if (RecommendData* sets = RecommendData::sharedRecommendData()) {
        for (int level : kTutorialSets)
            if (sets->getSetArrayByRecommendLebel(level).at(kFifthItemIndex).asInt() == no) return 0;
    }
    const int price = CommonFunction::getUseCoinNumber(no);
    return price > 0 ? price : 0;
}

bool ResearchClock::hasResearch()
{
    return P::getStudyRecipeSetTime() > 0;
}

int ResearchClock::researchedItem(int64_t now)
{
    if (!hasResearch() || isFinished(now)) return 0;
    // The candidate may already be another item whose order card is open, so a parked item takes
    // precedence.
    const int parked = P::getSaveRecipeNo();
    return parked > 0 ? parked : P::getStudyRecipeNo();
}

bool ResearchClock::isFinished(int64_t now)
{
    return hasResearch() && getTimerStudy(now) <= 0;
}

bool ResearchClock::isSuccess()
{
    return P::getStudyRecipeSuccess() == 1;
}

int64_t ResearchClock::plannedEnd()
{
    // The current assistant is left out because their overlap is itself measured against this end;
    // with it included, the two would depend on each other.
    return P::getStudyRecipeCompTime() - P::getStudyRecipeSpeedUpTime();
}

float ResearchClock::getTimerStudy(int64_t now)
{
    return static_cast<float>(plannedEnd() - now - getTimeResearchWorkerSpeedUp());
}

int64_t ResearchClock::getTimeResearchWorkerComp()
{
    const int64_t start = P::getResearchWorkerSetTime();
    const int level = P::getResearchWorkerSetLevel();
    LaboData* table = LaboData::sharedLaboData();
    if (level < 1 || !table) return start;
    const int minutes = static_cast<int>(table->getAssistantMinitesByAssistantLevel(level));
    return start + static_cast<int64_t>(minutes) * kSecondsPerMinute;
}

float ResearchClock::getTimerResearchWorker(int64_t now)
{
    return static_cast<float>(getTimeResearchWorkerComp() - now);
}

int ResearchClock::getTimeResearchWorkerSpeedUp()
{
    const int level = P::getResearchWorkerSetLevel();
    // Without a research the saving is 0, so settleAssistant can let someone go without adding to
    // the stored savings.
    if (level < 1 || !hasResearch()) return 0;
    return assistantSaving(P::getResearchWorkerSetTime(), getTimeResearchWorkerComp(), assistantSpeed(level),
                           P::getStudyRecipeSetTime(), plannedEnd());
}

bool ResearchClock::settleAssistant(int64_t now)
{
    if (P::getResearchWorkerSetTime() <= 0) return false;
    if (getTimerResearchWorker(now) > 0) return false;
    // Read before the level and start are cleared, as the projection is computed from both. With a
    // planned end of 1000 and a saving of 300, the timer runs to 1000 - 0 - 300 before and to 1000
    // - 300 - 0 after.
    const int saved = std::abs(getTimeResearchWorkerSpeedUp());
    P::setStudyRecipeSpeedUpTime(P::getStudyRecipeSpeedUpTime() + saved);
    P::setResearchWorkerSetLevel(0);
    P::setResearchWorkerSetTime(0);
    // A desktop notification that the assistant went home belongs here once the bridge has one.
    return true;
}

ResearchClock::Start ResearchClock::startResearch(bool useCoin, int64_t now)
{
    const int no = P::getStudyRecipeNo();
    if (!RecipeOrder::isItem(no)) return Start::kNoItem;
    const int price = CommonFunction::getUseCoinNumber(no);
    if (useCoin && !Wallet::canPayCoins(price)) return Start::kCoinsShort;

    // Read before the new start time is written; after that, a replacement and a first start look
    // alike.
    const bool wasRunning = hasResearch();
    const int draw = CommonFunction::getRandInt(kDrawLow, kDrawHigh);
    const bool success = useCoin || isSuccessfulDraw(OnigiriData::sharedOnigiriData()->getRecipePer(no), draw);

    // The research is written before the coins are taken, so that no stop between the writes
    // can take coins for a research that was never stored.
    P::setStudyRecipeSuccess(success ? 1 : 0);
    P::setStudyRecipeSetTime(now);
    P::setStudyRecipeCompTime(now + CommonFunction::getStudyRecipeTime(no));
    // Savings settled into a replaced research do not pass to the new one. An assistant still at
    // work is projected anew, from the new start.
    P::setStudyRecipeSpeedUpTime(0);
    // A research parked while its replacement was chosen is gone now; left parked, it would
    // take the new research's place at the next start.
    P::setSaveRecipeNo(0);
    if (useCoin && price > 0) Wallet::addCoins(-price);

    if (!wasRunning) {
        if (ObjectiveHandler* objectives = ObjectiveHandler::sharedHandler()) objectives->updateStudyNumber();
    }
    return Start::kStarted;
}

void ResearchClock::studyRecipeClear()
{
    P::setStudyRecipeNo(0);
    P::setStudyRecipeSuccess(0);
    P::setStudyRecipeSetTime(0);
    P::setStudyRecipeCompTime(0);
    P::setStudyRecipeSpeedUpTime(0);
    P::setStudyRecipeReceivedNo(0);
}

int ResearchClock::receiveRecipe()
{
    const int no = P::getStudyRecipeNo();
    if (!hasResearch() || !isSuccess() || !RecipeOrder::isItem(no)) return 0;
    engine::StoreTransaction together;
    if (!RecipeOrder::isPossessed(no)) P::setPossessRecipe(RecipeMode::kStandard, no, 1);
    // This zeroes both the item and the owed card, so the item is read beforehand and the card set
    // afterwards.
    studyRecipeClear();
    P::setStudyRecipeReceivedNo(no);
    return no;
}

int ResearchClock::owedCard()
{
    const int no = P::getStudyRecipeReceivedNo();
    return RecipeOrder::isItem(no) && RecipeOrder::isPossessed(no) ? no : 0;
}

bool ResearchClock::repairStoredResearch(int64_t now)
{
    const int64_t start = P::getStudyRecipeSetTime();
    if (start < 0) {
        studyRecipeClear();
        return false;
    }
    if (start == 0) return false;
    const int no = P::getStudyRecipeNo();
    if (!RecipeOrder::isItem(no)) {
        studyRecipeClear();
        P::setSaveRecipeNo(0);
        return true;
    }
    const int duration = CommonFunction::getStudyRecipeTime(no);
    int64_t begin = start;
    if (begin > now) {
        begin = now;
        P::setStudyRecipeSetTime(begin);
    }
    // Measured from the corrected start. With now 1000, a stored start of 5000, an end of 5600 and
    // a duration of 600, begin is 1000 and planned 4600, so the end becomes 1600. A plan shorter
    // than the duration is kept.
    const int64_t planned = P::getStudyRecipeCompTime() - begin;
    if (planned < 0 || planned > duration) P::setStudyRecipeCompTime(begin + duration);
    if (P::getStudyRecipeSpeedUpTime() < 0) P::setStudyRecipeSpeedUpTime(0);
    return false;
}
