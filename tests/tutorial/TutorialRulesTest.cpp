#include <gtest/gtest.h>

#include "save/PrivateUserDefault.h"
#include "save/Wallet.h"
#include "tests/support/FreshStore.h"
#include "tutorial/TutorialDue.h"
#include "tutorial/TutorialPresents.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialTimers.h"
#include "tutorial/TutorialWatch.h"

namespace {

using P = PrivateUserDefault;
using TutorialRulesTest = FreshStore;

constexpr int64_t kNow = 1766502300;

TEST_F(TutorialRulesTest, ShorteningMovesTheProcessToEndThreeSecondsFromNowWithItsLengthKept)
{
    struct Case {
        const char* what;
        int start, end, saved;
        int expectedStart, expectedEnd;
    };
    const Case cases[] = {
        {"a sale with most of its time left", int(kNow - 10), int(kNow + 140), 0, int(kNow - 147), int(kNow + 3)},
        {"seconds already saved count", int(kNow - 10), int(kNow + 140), 100, int(kNow - 47), int(kNow + 103)},
        {"less than three seconds left: left alone", int(kNow - 148), int(kNow + 2), 0, int(kNow - 148), int(kNow + 2)},
        {"no sale", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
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
    EXPECT_EQ(Wallet::money(), 3500);
    EXPECT_EQ(P::getTutorialPresent(1, 204), 1);
    EXPECT_TRUE(TutorialPresents::isGiven(1, 204));
    EXPECT_FALSE(TutorialPresents::isGiven(3, 2)) << "each present has its own key";
}

TEST_F(TutorialRulesTest, TheBlockerMayStandOnlyWhileItsStageRunsAndShowsBalloons)
{
    TutorialWatch watch;
    using V = TutorialWatch::Verdict;
    EXPECT_EQ(watch.check(1, false, false), V::kKeep) << "nothing to lift";
    EXPECT_EQ(watch.check(0.04f, true, false), V::kLiftNoStage);
    EXPECT_EQ(watch.check(0.04f, true, true), V::kKeep) << "a balloon still shows: its handler decides";

    P::setTutorialStage(1);
    P::setTutorialProgress(1, 0, Tutorial::kArmed);
    for (int frame = 0; frame < 48; ++frame) ASSERT_EQ(watch.check(1.0f / 24, true, false), V::kKeep) << frame;
    EXPECT_EQ(watch.check(0.5f, true, true), V::kKeep);
    // Three seconds without a balloon: lifted then, not before.
    int frames = 0;
    while (frames < 100 && watch.check(1.0f / 24, true, false) == V::kKeep) ++frames;
    EXPECT_GE(frames, 70);
    EXPECT_LE(frames, 73);

    P::setTutorialProgress(1, 0, Tutorial::kFinished);
    EXPECT_EQ(watch.check(0.04f, true, false), V::kLiftNoStage) << "a finished stage does not run";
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
    P::setTutorialStage(1);
    EXPECT_FALSE(TutorialDue::isPurchaseYesDue());
}

}  // namespace
