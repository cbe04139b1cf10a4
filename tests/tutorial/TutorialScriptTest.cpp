/*
 * Asks the step tables which step is due at a place, given the saved progress and a set of facts
 * about the screen. dueStep() serves the floor and the builder, and dueDialogStep() the dialogs;
 * both return null when nothing should be shown. The chosen step leads on to its lines through
 * lineFor() and to the finished text through textOf(). Progress comes from the store and the facts
 * from the caller, so a test sets up both before it asks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "save/TutorialStore.h"
#include "tests/support/FreshStore.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialStage.h"

namespace {

namespace P = PrivateUserDefault;
using Place = TutorialPlace;

// The step tables asked as the screens ask them, on a fresh store and without any node.
class TutorialScriptTest : public FreshStore {
protected:
    // The opening as the first start leaves it, with `done` steps done.
    static void openingWith(const std::set<int>& done)
    {
        // Adds steps and clears none: those set by an earlier call stay done, so a test that needs
        // a clean start has to reset the keys itself.
        P::setTutorialStage(Tutorial::kOpening);
        P::setTutorialProgress(Tutorial::kOpening, 0, Tutorial::kArmed);
        for (int step : done) P::setTutorialProgress(Tutorial::kOpening, step, 1);
    }
    static std::set<int> upTo(int last)
    {
        std::set<int> steps;
        for (int s = 1; s <= last; ++s) steps.insert(s);
        return steps;
    }
    // (step, variant) of the due step, or nothing.
    static std::optional<std::pair<int, int>> due(Place place, const TutorialFacts& facts, bool balloon = false)
    {
        // The third argument says whether a balloon is already showing, which holds back most
        // steps.
        const TutorialStep* s = TutorialScript::dueStep(place, facts, balloon);
        if (!s) return std::nullopt;
        // Turns the pointer into plain numbers, so that a table can compare it and a failure can
        // print it.
        return std::make_pair(s->step, s->variant);
    }
    static TutorialFacts sale(float left)
    {
        TutorialFacts f;
        f.saleStored = true;
        // May be negative: -4 stands for a sale that ended four seconds ago and is still stored.
        f.saleLeft = left;
        return f;
    }
};

using Due = std::optional<std::pair<int, int>>;

TEST_F(TutorialScriptTest, TheShopFloorShowsTheOpeningsStepsInTurn)
{
    struct Case {
        const char* what;
        std::set<int> done;
        TutorialFacts facts;
        Due expected;
    };
    // Leaving the builder after step 3 leads back to step 2, because the set still has to be
    // chosen there. Step 6 has one variant for each phase of the sale: 1 with 150 seconds left, 0
    // with three left and 2 when the time is up.
    const Case cases[] = {
        {"first start", {}, {}, Due{{1, 0}}},
        {"the talk is over", {1}, {}, Due{{2, 0}}},
        {"back on the floor before the set is chosen", {1, 2, 3}, {}, Due{{2, 0}}},
        {"the set is being chosen in the builder", upTo(4), {}, std::nullopt},
        {"the first sale has begun", upTo(5), sale(150), Due{{6, 1}}},
        {"the first sale has three seconds left", upTo(5), sale(3), Due{{6, 0}}},
        {"the first sale is over", upTo(5), sale(0), Due{{6, 2}}},
        {"the wait is over", upTo(6), sale(-4), Due{{7, 0}}},
        {"the takings are being counted", upTo(7), sale(-4), std::nullopt},
        {"the takings are in", upTo(8), {}, Due{{9, 0}}},
        {"the shop part is over", upTo(9), {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes each case independent of its place in the table, as openingWith() does not take
        // steps back.
        for (int step = 1; step <= 9; ++step) P::setTutorialProgress(1, step, 0);
        openingWith(c.done);
        EXPECT_EQ(due(Place::kShopFloor, c.facts), c.expected);
    }
}

TEST_F(TutorialScriptTest, WhileABalloonShowsOnlyTheEndOfAWaitIsDue)
{
    openingWith(upTo(5));
    EXPECT_EQ(due(Place::kShopFloor, sale(2), true), std::nullopt);
    // The step is the same as before, but the wait it describes has ended, so its variant 2 may
    // replace the balloon on screen.
    EXPECT_EQ(due(Place::kShopFloor, sale(0), true), (Due{{6, 2}}));
    openingWith({});
    EXPECT_EQ(due(Place::kShopFloor, {}, true), std::nullopt);
}

TEST_F(TutorialScriptTest, TheBuilderCountsThePiecesLeftAndThenPointsAtTheSale)
{
    openingWith(upTo(2));
    TutorialFacts facts;
    // Step 3 points at a tile, so it is due only once the first row is there to point at.
    facts.firstRowShown = true;
    EXPECT_EQ(due(Place::kSetBuilder, facts), (Due{{3, 0}}));

    openingWith(upTo(3));
    facts.piecesChosen = 3;
    const TutorialStep* choose = TutorialScript::dueStep(Place::kSetBuilder, facts, false);
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->variant, 1);
    // Lines are counted from 1. The text is filled in from the facts: 5 pieces wanted less 3
    // chosen leaves the 2 in the expected line.
    EXPECT_EQ(TutorialScript::textOf(TutorialScript::lineFor(*choose, 1), facts),
              "むすび昆布を5個選んでみよかあ\n(残り：2個)");

    facts.firstRowShown = false;
    EXPECT_EQ(due(Place::kSetBuilder, facts), std::nullopt) << "the tile it points at is not built yet";
    // The row is still marked as not shown, yet a step is due: with all five pieces chosen the
    // balloon no longer needs the tile.
    facts.piecesChosen = 5;
    EXPECT_EQ(due(Place::kSetBuilder, facts), (Due{{4, 2}}));
    facts.saleStored = true;
    EXPECT_EQ(due(Place::kSetBuilder, facts), std::nullopt) << "no builder step while a sale is stored";
}

TEST_F(TutorialScriptTest, DialogsPointOnlyAtTheirOwnStepOfTheRunningStage)
{
    // The dialogs take turns as steps are completed: neither asks after step 3, the confirmation
    // does after step 4, and the result does after step 7, when the confirmation has fallen
    // silent.
    openingWith(upTo(3));
    EXPECT_EQ(TutorialScript::dueDialogStep(Place::kSaleConfirmation), nullptr);
    openingWith(upTo(4));
    ASSERT_NE(TutorialScript::dueDialogStep(Place::kSaleConfirmation), nullptr);
    EXPECT_EQ(TutorialScript::dueDialogStep(Place::kSaleResult), nullptr);
    openingWith(upTo(7));
    ASSERT_NE(TutorialScript::dueDialogStep(Place::kSaleResult), nullptr);
    EXPECT_EQ(TutorialScript::dueDialogStep(Place::kSaleConfirmation), nullptr);

    // The same keys while no stage runs (the opening armed but stopped) point at nothing.
    P::setTutorialStage(Tutorial::kNoStage);
    EXPECT_EQ(TutorialScript::dueDialogStep(Place::kSaleResult), nullptr);
    // Nor once the opening is finished.
    openingWith(upTo(7));
    // The opening is still set as the running stage here, so the finished state alone has to
    // silence the dialog.
    P::setTutorialProgress(1, 0, Tutorial::kFinished);
    EXPECT_EQ(TutorialScript::dueDialogStep(Place::kSaleResult), nullptr);
}

TEST_F(TutorialScriptTest, AStageStartsOnlyWhenArmedNotBegunAndNoOtherStageRuns)
{
    P::setTutorialProgress(1, 0, Tutorial::kArmed);
    P::setTutorialStage(Tutorial::kNoStage);
    EXPECT_EQ(due(Place::kShopFloor, {}), (Due{{1, 0}})) << "armed and not begun: it may start";
    EXPECT_EQ(due(Place::kShopFloor, sale(100)), std::nullopt) << "but not over a running sale";

    P::setTutorialProgress(2, 0, Tutorial::kArmed);
    P::setTutorialStage(2);
    // The second argument is the step with which the stage would begin.
    EXPECT_FALSE(Tutorial::canStart(Tutorial::kOpening, 1)) << "a second armed stage waits for the running one";
    const TutorialStep* shown = TutorialScript::dueStep(Place::kShopFloor, {}, false);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->stage, 2) << "the floor shows the running stage's step, not the opening's";
    // Finishing writes both keys, the running stage and the state; if the running stage stayed
    // set, the waiting opening could never start.
    Tutorial::finishStage(2);
    EXPECT_EQ(P::getTutorialStage(), Tutorial::kNoStage);
    EXPECT_EQ(P::getTutorialProgress(2, 0), Tutorial::kFinished);
    EXPECT_TRUE(Tutorial::canStart(Tutorial::kOpening, 1)) << "and starts once it is over";

    P::setTutorialProgress(1, 0, Tutorial::kNotArmed);
    EXPECT_FALSE(Tutorial::canStart(Tutorial::kOpening, 1));
    EXPECT_EQ(due(Place::kShopFloor, {}), std::nullopt);
}

TEST_F(TutorialScriptTest, ATalkSeriesShowsEachLineOnceThenRepeatsTheLast)
{
    openingWith({});
    const TutorialStep* first = TutorialScript::dueStep(Place::kShopFloor, {}, false);
    ASSERT_NE(first, nullptr);
    // Guards the indexing below and fixes the length on which the line numbers in this test
    // depend.
    ASSERT_EQ(first->lines.size(), 4u);
    EXPECT_TRUE(first->lines[0].confetti);
    EXPECT_FALSE(first->lines[1].confetti);
    EXPECT_STREQ(TutorialScript::lineFor(*first, 1).text, "開店おめでとう！\n今日からあんたはゆげみ屋さんだよ");
    EXPECT_FALSE(TutorialScript::lineFor(*first, 3).runsHandler());
    EXPECT_STREQ(TutorialScript::lineFor(*first, 4).text, "今からゆげみの販売について説明するでな");
    EXPECT_TRUE(TutorialScript::lineFor(*first, 4).runsHandler());
    EXPECT_STREQ(TutorialScript::lineFor(*first, 9).text, TutorialScript::lineFor(*first, 4).text);
}

}  // namespace
