/*
 * Checks the rules that make a save playable again after a restart, and the daily reset, by
 * writing keys and reading them back. repair() first removes progress that cannot occur;
 * resumeStages() then takes the running stage back to a step from which it can be replayed. Both
 * work on the progress keys, where key 0 is a stage's state and the higher ones its steps, while
 * presents are kept under keys of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/store/KeyValueStore.h"
#include "objectives/DailyReset.h"
#include "save/ObjectiveStore.h"
#include "save/StoreListeners.h"
#include "save/TutorialStore.h"
#include "tests/support/FreshStore.h"
#include "tutorial/TutorialResume.h"

namespace {

namespace P = PrivateUserDefault;

// A fresh store, no scene: the resume rules and the daily reset are plain rules on the store.
class StoreRuleTest : public FreshStore {
protected:
    // The steps of a stage that are done, among 1..20, 101..120 and 201..220.
    static std::set<int> doneSteps(int stage)
    {
        std::set<int> done;
        // Each part of a stage counts from its own base. Starting at base + 1 leaves out key 0,
        // which holds the state and would otherwise look like a done step.
        for (int base : {0, 100, 200})
            for (int step = base + 1; step <= base + 20; ++step)
                if (P::getTutorialProgress(stage, step)) done.insert(step);
        return done;
    }
};

using TutorialResumeTest = StoreRuleTest;

TEST_F(TutorialResumeTest, RunningStageIsSetBackToItsSafePoint)
{
    struct Case {
        int stage;
        std::set<int> done;
        std::set<int> after;
    };
    // Stage 8 shows the pattern: with steps 1 to 3 done, step 3 is taken back and 1 and 2 remain,
    // but once step 4 is done as well, all four are kept.
    const Case cases[] = {
        // Stage 1: before the first sale was confirmed the shop part starts again.
        {1, {1, 2, 3, 4}, {}},
        {1, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6}},
        {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 101, 102, 103}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {1, {5, 8, 104, 105, 106, 107}, {5, 8, 104, 105}},
        {1, {5, 8, 104, 108, 201, 202, 203}, {5, 8, 104, 108}},
        {1, {5, 8, 104, 108, 201, 202, 203, 204}, {5, 8, 104, 108, 201, 202, 203, 204}},
        {2, {1, 2, 3, 4, 5}, {}},
        {2, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}},
        {3, {1, 2}, {}},
        {4, {1, 2, 3}, {1, 2, 3}},
        {5, {1, 2, 9}, {}},
        {5, {1, 9, 10}, {1, 9, 10}},
        {6, {1, 2, 3, 4, 5}, {}},
        {7, {1}, {}},
        {7, {1, 2, 3, 4, 5}, {1, 2}},
        {7, {1, 2, 3, 6}, {1, 2, 3, 6}},
        {8, {1}, {}},
        {8, {1, 2, 3}, {1, 2}},
        {8, {1, 2, 3, 4}, {1, 2, 3, 4}},
        // Stages without rules keep their steps.
        {9, {1, 2}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + ", " + std::to_string(c.done.size()) + " steps done");
        // Several cases share a stage, so what the previous one left has to go before the new
        // steps are written.
        for (int step : doneSteps(c.stage)) P::setTutorialProgress(c.stage, step, 0);
        for (int step : c.done) P::setTutorialProgress(c.stage, step, 1);
        P::setTutorialStage(c.stage);
        // The range 1 to 10 takes in each stage of the table; only the one set as running is
        // changed.
        TutorialResume::resumeStages(1, 10);
        // Comparing whole sets catches a step wrongly kept as well as one wrongly cleared.
        EXPECT_EQ(doneSteps(c.stage), c.after);
    }
}

TEST_F(TutorialResumeTest, OnlyTheRunningStageIsTouchedAndPresentsStayGiven)
{
    P::setTutorialStage(3);
    P::setTutorialProgress(3, 1, 1);
    P::setTutorialPresent(3, 1, 1);
    P::setTutorialProgress(2, 1, 1);  // stage 2 is not running: left alone
    TutorialResume::resumeStages(1, 8);
    EXPECT_EQ(P::getTutorialProgress(3, 1), 0);
    // The step is played again, but the present keeps its mark, and this is what stops a replay
    // from paying it twice.
    EXPECT_EQ(P::getTutorialPresent(3, 1), 1);
    EXPECT_EQ(P::getTutorialProgress(2, 1), 1);
    // A stage's rules are its own: asking for stage 4's does nothing while stage 3 runs.
    P::setTutorialProgress(3, 1, 1);
    TutorialResume::resumeStage(4);
    EXPECT_EQ(P::getTutorialProgress(3, 1), 1);
}

// Progress keys no game could have written (a damaged or hand-edited save) are made playable:
// the player is never left behind a blocker that no balloon explains.
TEST_F(TutorialResumeTest, ImpossibleProgressIsRepairedBeforeTheRules)
{
    struct Case {
        const char* what;
        int running;
        // Written to key 0 of the running stage, whereas the done steps go to stage 1 even when 42
        // or 9 is running.
        int state;
        std::set<int> done;
        int runningAfter;
        std::set<int> doneAfter;
    };
    // In the fifth case step 4 is missing, so everything after 3 is dropped: 5, 6 and 101. In the
    // last case 101 follows 9 directly and is kept, since the order of the steps counts and not a
    // gap in their numbers.
    const Case cases[] = {
        {"a running stage that no table has", 42, 1, {1, 2}, 0, {1, 2}},
        {"the stage that never runs", 9, 1, {}, 0, {}},
        {"a running stage that is not armed", 1, 0, {1, 2}, 0, {1, 2}},
        {"a running stage that is finished", 1, 2, {1, 2}, 0, {1, 2}},
        {"a later step done without an earlier one", 1, 1, {1, 2, 3, 5, 6, 101}, 1, {1, 2, 3}},
        {"steps in order are kept", 1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 101}, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int step : doneSteps(1)) P::setTutorialProgress(1, step, 0);
        P::setTutorialStage(c.running);
        P::setTutorialProgress(c.running, 0, c.state);
        for (int step : c.done) P::setTutorialProgress(1, step, 1);
        TutorialResume::repair();
        EXPECT_EQ(P::getTutorialStage(), c.runningAfter);
        EXPECT_EQ(doneSteps(1), c.doneAfter);
    }
}

using DailyResetTest = StoreRuleTest;

TEST_F(DailyResetTest, ResetClearsEveryCounterSetAndFlagAndNotesTheTime)
{
    // Every value starts away from its cleared state; otherwise the checks below would pass
    // without a reset.
    P::setDailySalesNumber(3);
    P::setDailySalesKinds(2);
    P::setDailyStudyNumber(4);
    P::setDailyMigrantNumber(1);
    P::setDailyIsTweet(true);
    for (int i = 0; i < DailyReset::kObjectiveSlots; ++i) {
        P::setDailySalesSet(i, "001001001001001");
        P::setAttainObjective(i, 1);
    }
    int opened = 0;
    // Attached only after the flags were set, so that setting them is not counted, and detached
    // again below because it refers to a local variable.
    P::setListener({nullptr, [&](int) { ++opened; }});
    DailyReset::resetDay(1766502300);
    P::setListener({});
    EXPECT_EQ(P::getDailyResetTime(), 1766502300);
    // One sum stands for four counters: as none of them goes below 0, it is 0 only when each of
    // them is.
    EXPECT_EQ(
        P::getDailySalesNumber() + P::getDailySalesKinds() + P::getDailyStudyNumber() + P::getDailyMigrantNumber(), 0);
    EXPECT_FALSE(P::getDailyIsTweet());
    for (int i = 0; i < DailyReset::kObjectiveSlots; ++i) {
        EXPECT_EQ(P::getDailySalesSet(i), "") << i;
        EXPECT_EQ(P::getAttainObjective(i), 0) << i;
    }
    EXPECT_EQ(opened, 0) << "clearing a flag opens no present";
}

}  // namespace
