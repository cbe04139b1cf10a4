/*
 * Checks small tutorial rules that need only the save and, for the timers, a given time:
 * shortening a wait, paying a present once, judging whether a blocker may stay, and deciding
 * whether a dialog guide is due. Each test writes the stored state, calls one rule and compares
 * its answer or the changed values. The last two depend on the running stage together with the
 * state in step 0, so both keys have to be written before the call.
 */
#include <gtest/gtest.h>

#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "save/Wallet.h"
#include "tests/support/FreshStore.h"
#include "tutorial/TutorialDue.h"
#include "tutorial/TutorialPresents.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialTimers.h"
#include "tutorial/TutorialWatch.h"

namespace {

namespace P = PrivateUserDefault;
using TutorialRulesTest = FreshStore;

// Passed to the rules as the current time, so the results do not depend on the clock.
constexpr int64_t kNow = 1766502300;

TEST_F(TutorialRulesTest, ShorteningMovesTheProcessToEndThreeSecondsFromNowWithItsLengthKept)
{
    struct Case {
        const char* what;
        int start, end, saved;
        int expectedStart, expectedEnd;
    };
    // The first case lasts 150 seconds, from 10 before now to 140 after. Its end moves to now + 3
    // and its start to 3 - 150 = -147. With 100 seconds already saved, the stored end has to be
    // now + 103 to leave the same three, and the start becomes 103 - 150 = -47.
    const Case cases[] = {
        {"a sale with most of its time left", int(kNow - 10), int(kNow + 140), 0, int(kNow - 147), int(kNow + 3)},
        {"seconds already saved count", int(kNow - 10), int(kNow + 140), 100, int(kNow - 47), int(kNow + 103)},
        {"less than three seconds left: left alone", int(kNow - 148), int(kNow + 2), 0, int(kNow - 148), int(kNow + 2)},
        {"no sale", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sale and research get the same numbers, so one table checks that both follow the same
        // rule.
        P::setStoreOnigiriSetTime(c.start);
        P::setStoreOnigiriCompTime(c.end);
        P::setStoreOnigiriSpeedUpTime(c.saved);
        P::setStudyRecipeSetTime(c.start);
        P::setStudyRecipeCompTime(c.end);
        P::setStudyRecipeSpeedUpTime(c.saved);
        TutorialTimers::shortenSale(kNow);
        TutorialTimers::shortenResearch(kNow);
        EXPECT_EQ(P::getStoreOnigiriSetTime(), c.expectedStart);
        EXPECT_EQ(P::getStoreOnigiriCompTime(), c.expectedEnd);
        EXPECT_EQ(P::getStudyRecipeSetTime(), c.expectedStart);
        EXPECT_EQ(P::getStudyRecipeCompTime(), c.expectedEnd);
    }
}

TEST_F(TutorialRulesTest, AMoneyPresentIsPaidOnceAndRemembered)
{
    Wallet::setMoney(500);
    EXPECT_TRUE(TutorialPresents::payMoneyOnce(1, 204, TutorialPresents::kOpeningMoney));
    EXPECT_FALSE(TutorialPresents::payMoneyOnce(1, 204, TutorialPresents::kOpeningMoney));
    // 500 plus one present of 3000; a second payment would make it 6500.
    EXPECT_EQ(Wallet::money(), 3500);
    EXPECT_EQ(P::getTutorialPresent(1, 204), 1);
    EXPECT_TRUE(TutorialPresents::isGiven(1, 204));
    EXPECT_FALSE(TutorialPresents::isGiven(3, 2)) << "each present has its own key";
}

TEST_F(TutorialRulesTest, TheBlockerMayStandOnlyWhileItsStageRunsAndShowsItsBalloon)
{
    using TutorialWatch::check;
    using V = TutorialWatch::Verdict;
    struct Case {
        const char* what;
        int running, state;
        bool blocker, balloon;
        V verdict;
    };
    // A missing stage is judged before a missing balloon: the fifth case lacks both and yields
    // kLiftNoStage. With nothing on screen there is nothing to lift, so the first case is kept
    // although no stage runs.
    const Case cases[] = {
        {"nothing shows", 0, 0, false, false, V::kKeep},
        {"a running stage with its balloon", 1, 1, true, true, V::kKeep},
        {"a running stage between two balloons", 1, 1, true, false, V::kLiftNoBalloon},
        {"a balloon of a running stage, no blocker yet", 1, 1, false, true, V::kKeep},
        {"a blocker while no stage runs", 0, 1, true, false, V::kLiftNoStage},
        {"a balloon while no stage runs", 0, 1, false, true, V::kLiftNoStage},
        {"an armed stage that has not started", 2, 0, true, true, V::kLiftNoStage},
        {"a finished stage", 1, 2, true, true, V::kLiftNoStage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        P::setTutorialStage(c.running);
        // When no stage runs, the state is written under stage 0, and a 1 there must not pass for
        // a running stage.
        P::setTutorialProgress(c.running, 0, c.state);
        EXPECT_EQ(check(c.blocker, c.balloon), c.verdict);
    }
}

// The coins stage armed by the third sale must not guide an objective's present before it has
// started: its guide would bring a blocker that nothing takes away.
TEST_F(TutorialRulesTest, DialogGuidesWaitForTheirStageToRun)
{
    P::setTutorialProgress(2, 0, Tutorial::kArmed);
    EXPECT_FALSE(TutorialDue::isCoinPresentGuideDue());
    P::setTutorialStage(2);
    EXPECT_TRUE(TutorialDue::isCoinPresentGuideDue());

    P::setTutorialProgress(2, 5, 1);
    EXPECT_TRUE(TutorialDue::isPurchaseYesDue());
    // Only the running stage changes here; the keys of stage 2 stay as they were, so the running
    // stage alone withdraws the guide.
    P::setTutorialStage(1);
    EXPECT_FALSE(TutorialDue::isPurchaseYesDue());
}

}  // namespace
