#pragma once

#include <string>
#include <vector>

#include "catalogue/ObjectiveData.h"

// The rules of the ten daily objectives. Five daily counters (sales collected, distinct sets
// collected, researches started, reward deliveries, a tweet) live in the save store; when a
// counter reaches an objective's target for the first time in the day, the objective is marked
// attained, which opens its one-coin present on the main scene. Holds no state of its own.
//
// The shop calls updateCollectedSale() (or updateSalesNumber() then updateSalesKinds()) when a
// finished sale is collected; the lab calls updateStudyNumber() when it starts a research while
// none is running; the main scene calls updateMigrantNumber() after reward points were added.
class ObjectiveHandler {
public:
    // What an objective's "TYPE" counts.
    enum _ObjectiveType {
        kTypeSalesNumber = 0,
        kTypeSalesKinds = 1,
        kTypeStudyNumber = 2,
        kTypeMigrantNumber = 3,
        kTypeIsTweet = 4,
    };
    static constexpr int kObjectiveCount = ObjectiveData::kObjectiveCount;
    // Every objective's present pays this many coins.
    static constexpr int kPresentCoins = 1;
    // A day records at most this many distinct sets.
    static constexpr int kMaxSalesSets = 10;
    // How often a tweet reported while the game is still loading is tried again.
    static constexpr float kPendingTweetRetrySeconds = 0.5f;

    static ObjectiveHandler* sharedHandler();

    // The daily reset: counters, set fingerprints and attained flags back to zero.
    void initObjective();

    void updateSalesNumber();
    // The five item numbers of the collected sale, in any order.
    void updateSalesKinds(std::vector<int> items);
    // Both sales counters for the sale now on the counter (positions 1..5 of the set on sale).
    void updateCollectedSale();
    void updateStudyNumber();
    // Counts `deliveries` reward deliveries at once.
    void updateMigrantNumber(int deliveries = 1);
    void updateIsTweet();

    // Attains, in ascending order, every objective of `type` whose target `value` reaches and
    // that is not attained yet today.
    void checkObjectiveList(int type, int value);
    // True, and recorded, when the set was not collected earlier today (and today's record of
    // distinct sets is not full). Sorts `items`.
    bool checkIsOnigiriSetFirstTime(std::vector<int>& items);
    // "%03d" of each number, concatenated: the fingerprint of an already sorted set.
    static std::string castArrToStr(const std::vector<int>& items);

    // Pays one unpaid present of objective index+1 (when one is owed) in one commit with
    // clearing the debt: what its present does when it closes.
    static void payPresent(int index);
    // Pays every present a kill left unpaid (at the start of the game).
    static void payOwedPresents();

    // Today's value of an objective's counter (a tweet counts 1).
    static int counterValue(int type);
    // How much objective number n (1..10) still lacks; never below 0.
    static int remaining(int n);

    // Whether an event from the activity can be counted now: the main scene is up, its loading
    // (and with it today's reset) is over and the objective table is loaded.
    static bool isReadyToCount();

    // Lets the activity's tweet result count for the objectives. A successful tweet reported
    // while the main scene is still loading waits until loading (and with it today's reset)
    // is over; one reported with no main scene at all is not counted.
    static void installTweetHandler();
    static void onTweetResult(bool success);

private:
    ObjectiveHandler() = default;
};
