/*
 * Counts the day's game events and turns them into attained objectives and coin payments. The
 * update methods change a counter or flag in the save store and hand the new value to
 * checkObjectiveList, which marks the objectives it reaches. Payment is a separate path that looks
 * only at the number of presents owed. A tweet result comes in from the activity and may wait on a
 * timer of the main scene until loading is over.
 */
#include "objectives/ObjectiveHandler.h"

#include <cstdio>

#include "bridge/NativeInterface.h"
#include "catalogue/ObjectiveData.h"
#include "common/CommonFunction.h"
#include "common/GameConstants.h"
#include "common/OverlayTags.h"
#include "engine/core/Log.h"
#include "engine/core/SafeMath.h"
#include "engine/runtime/Director.h"
#include "engine/store/StoreTransaction.h"
#include "kit/MainGameScene.h"
#include "objectives/DailyReset.h"
#include "save/ObjectiveStore.h"
#include "save/SaleStore.h"
#include "save/Wallet.h"

namespace {
namespace P = PrivateUserDefault;
const char* kLogTag = "objectives";
const char* kPendingTweetKey = "objectivePendingTweet";
constexpr int kSetPositions = GameConstants::kSetSize;
}  // namespace

bool ObjectiveHandler::isReadyToCount()
{
    engine::Node* main = mainGameScene();
    return main && !main->getChildByTag(OverlayTags::kNowLoading) && ObjectiveData::sharedObjectiveData();
}

ObjectiveHandler* ObjectiveHandler::sharedHandler()
{
    static ObjectiveHandler handler;
    return &handler;
}

void ObjectiveHandler::initObjective()
{
    DailyReset::resetDay(engine::Director::instance().wallClock().now());
}

void ObjectiveHandler::updateSalesNumber()
{
    int n = P::getDailySalesNumber() + 1;
    P::setDailySalesNumber(n);
    checkObjectiveList(kTypeSalesNumber, n);
}

void ObjectiveHandler::updateSalesKinds(std::vector<int> items)
{
    // The check has already stored the fingerprint at the index equal to the old count, so the
    // count must go up next: with 2 sets recorded, slot 2 is filled and the count becomes 3, which
    // brings that slot into later searches.
    if (!checkIsOnigiriSetFirstTime(items)) return;
    int k = P::getDailySalesKinds() + 1;
    P::setDailySalesKinds(k);
    checkObjectiveList(kTypeSalesKinds, k);
}

void ObjectiveHandler::updateCollectedSale()
{
    std::vector<int> items;
    for (int position = 1; position <= kSetPositions; ++position) items.push_back(P::getStoreOnigiriNo(position));
    updateSalesNumber();
    updateSalesKinds(std::move(items));
}

void ObjectiveHandler::updateStudyNumber()
{
    int n = P::getDailyStudyNumber() + 1;
    P::setDailyStudyNumber(n);
    checkObjectiveList(kTypeStudyNumber, n);
}

void ObjectiveHandler::updateMigrantNumber(int deliveries)
{
    // A sum past the int range stays at the limit; wrapping to a negative number would drop the
    // counter below its targets.
    int n = engine::saturatingAdd(P::getDailyMigrantNumber(), deliveries);
    P::setDailyMigrantNumber(n);
    checkObjectiveList(kTypeMigrantNumber, n);
}

void ObjectiveHandler::updateIsTweet()
{
    P::setDailyIsTweet(true);
    checkObjectiveList(kTypeIsTweet, 1);
}

void ObjectiveHandler::checkObjectiveList(int type, int value)
{
    ObjectiveData* table = ObjectiveData::sharedObjectiveData();
    if (!table) return;
    for (int i = 0; i < kObjectiveCount; ++i) {
        // The table numbers objectives from 1, the store's flags from 0: objective 3 has flag 2.
        int n = i + 1;
        // Passing the target counts as well as meeting it, since deliveries can come several at
        // once: a jump from 2 to 6 attains targets of 3 and 5 in one call.
        if (table->getType(n) != type || value < table->getValue(n)) continue;
        if (P::getAttainObjective(i) != 0) continue;
        // The store's listener opens the objective's present.
        P::setAttainObjective(i, 1);
    }
}

void ObjectiveHandler::payPresent(int index)
{
    // The debt is read afresh at closing, so a present already settled by payOwedPresents pays
    // nothing.
    int owed = P::getObjectivePresentOwed(index);
    if (owed <= 0) return;
    engine::StoreTransaction together;
    Wallet::addCoins(kPresentCoins);
    P::setObjectivePresentOwed(index, owed - 1);
}

void ObjectiveHandler::payOwedPresents()
{
    engine::StoreTransaction together;
    for (int i = 0; i < kObjectiveCount; ++i) {
        int owed = P::getObjectivePresentOwed(i);
        if (owed <= 0) continue;
        Wallet::addCoins(owed * kPresentCoins);
        P::setObjectivePresentOwed(i, 0);
    }
}

bool ObjectiveHandler::checkIsOnigiriSetFirstTime(std::vector<int>& items)
{
    // Sorting makes the order irrelevant: 5, 1, 3, 2, 4 and 1, 2, 3, 4, 5 both become
    // 001002003004005.
    CommonFunction::getSortedArray(items);
    std::string fingerprint = castArrToStr(items);
    int kinds = P::getDailySalesKinds();
    // Tested before the write, so slots stay within 0 to 9; an eleventh distinct set is neither
    // stored nor counted.
    if (kinds >= kMaxSalesSets) return false;
    for (int i = 0; i < kinds; ++i)
        if (P::getDailySalesSet(i) == fingerprint) return false;
    P::setDailySalesSet(kinds, fingerprint);
    return true;
}

std::string ObjectiveHandler::castArrToStr(const std::vector<int>& items)
{
    std::string out;
    char buffer[16];
    for (int no : items) {
        // The padding keeps neighbouring numbers apart: 1, 23 gives 001023 and 12, 3 gives 012003,
        // where bare digits would give 123 for both.
        std::snprintf(buffer, sizeof buffer, "%03d", no);
        out += buffer;
    }
    return out;
}

int ObjectiveHandler::counterValue(int type)
{
    switch (type) {
        case kTypeSalesNumber:
            return P::getDailySalesNumber();
        case kTypeSalesKinds:
            return P::getDailySalesKinds();
        case kTypeStudyNumber:
            return P::getDailyStudyNumber();
        case kTypeMigrantNumber:
            return P::getDailyMigrantNumber();
        case kTypeIsTweet:
            return P::getDailyIsTweet() ? 1 : 0;
        default:
            return 0;
    }
}

int ObjectiveHandler::remaining(int n)
{
    ObjectiveData* table = ObjectiveData::sharedObjectiveData();
    // Without the table the answer is 0, the same as for an objective already reached.
    if (!table) return 0;
    int left = table->getValue(n) - counterValue(table->getType(n));
    return left > 0 ? left : 0;
}

void ObjectiveHandler::installTweetHandler()
{
    NativeInterface::setTweetHandler(&ObjectiveHandler::onTweetResult);
}

void ObjectiveHandler::onTweetResult(bool success)
{
    if (!success) return;
    if (isReadyToCount()) {
        sharedHandler()->updateIsTweet();
        return;
    }
    engine::Node* main = mainGameScene();
    if (!main) {
        engine::logLine(kLogTag, "tweet reported with no game running: not counted");
        return;
    }
    // Still loading: count the tweet once today's reset has run, so that it is not wiped.
    main->schedule(
        [](float) {
            if (!isReadyToCount()) return;
            // Unscheduled before counting, so that the repeating timer counts the tweet once.
            if (engine::Node* scene = mainGameScene()) scene->unschedule(kPendingTweetKey);
            sharedHandler()->updateIsTweet();
        },
        kPendingTweetRetrySeconds, kPendingTweetKey);
}
