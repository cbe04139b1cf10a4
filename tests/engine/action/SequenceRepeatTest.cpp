/*
 * Checks how composite actions share out time among their children: sequences, spawns, repeats and
 * eased actions. Call-backs append marks to one log, so a test can compare both the order and the
 * number of firings with the frames it has played. Frame lengths run from 1/24 s up to a whole
 * hour, because one long frame has to give the same order and end positions as many short ones.
 * The expected values follow from counting frames: 24 of them make one second.
 */
#include <string>
#include <vector>

#include "tests/engine/action/ActionFixture.h"

using namespace engine;

namespace {

class SequenceRepeat : public ActionFixture {
protected:
    // A call-back that appends a mark to the log.
    Ptr<CallFunc> mark(const char* what)
    {
        // Keeps the pointer and builds the string only when fired, so the text must live as long
        // as the action; the tests pass string literals.
        return CallFunc::create([this, what] { log.push_back(what); });
    }
    // Empty at the start of a test, since the framework builds a new fixture object for each one.
    // Tests that loop over several cases clear it themselves.
    std::vector<std::string> log;
};

TEST_F(SequenceRepeat, DurationsAddUpForSequencesAndRepeatsAndTakeTheLongestForSpawns)
{
    auto a = MoveBy::create(0.5f, {1, 0});
    auto b = DelayTime::create(0.25f);
    auto c = FadeOut::create(1.0f);
    // 0.5 + 0.25 + 1.0 s, with nothing added for the call-back, which is instant.
    EXPECT_FLOAT_EQ(Sequence::create(a, b, c, mark("x"))->duration(), 1.75f);
    EXPECT_FLOAT_EQ(
        Spawn::create(MoveBy::create(0.5f, {1, 0}), DelayTime::create(0.25f), FadeOut::create(1.0f))->duration(), 1.0f);
    EXPECT_FLOAT_EQ(Repeat::create(DelayTime::create(0.4f), 3)->duration(), 1.2f);
    EXPECT_FLOAT_EQ(EaseInOut::create(DelayTime::create(0.7f), 2)->duration(), 0.7f);
    EXPECT_FLOAT_EQ(Sequence::create()->duration(), 0.0f);
}

TEST_F(SequenceRepeat, EveryChildReachesItsEndAndEachCallBackFiresOnceWhateverTheFrameLength)
{
    // The sequence lasts 1.2 s. The first length splits it finely, 0.35 s lets frames straddle the
    // borders between children, and 10 s covers all of it at once.
    for (float dt : {1.0f / 24, 0.35f, 10.0f}) {
        SCOPED_TRACE(dt);
        log.clear();
        auto n = addNode();
        Point seen;
        n->runAction(Sequence::create(mark("start"), MoveTo::create(0.5f, {100, 0}), CallFuncN::create([&](Node* t) {
                                          seen = t->position();
                                          log.push_back("moved");
                                      }),
                                      MoveBy::create(0.5f, {0, 50}), DelayTime::create(0.2f), mark("end")));
        // Rounds down and adds one, so at least 2 s are played: for 0.35 s that is 5 + 1 = 6
        // frames or 2.1 s, for 10 s a single frame.
        frames(static_cast<int>(2.0f / dt) + 1, dt);
        // The second move started exactly where the first ended, even if one frame covered both.
        EXPECT_EQ(seen, Point(100, 0));
        EXPECT_EQ(n->position(), Point(100, 50));
        EXPECT_EQ(log, (std::vector<std::string>{"start", "moved", "end"}));
        EXPECT_EQ(n->numberOfRunningActions(), 0);
        n->removeFromParent();
    }
}

TEST_F(SequenceRepeat, ChildrenRunInTurnOnTheFrameClock)
{
    auto n = addNode();
    n->runAction(Sequence::create(mark("a"), DelayTime::create(0.5f), mark("b"), FadeOut::create(0.5f), mark("c")));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    frames(10);  // 11/24 s
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(n->opacity(), 255);
    frames(1);  // 0.5 s: the delay is over, the instant after it fires on the same frame
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    frames(6);  // 0.75 s: halfway through the fade
    EXPECT_NEAR(n->opacity(), 128, 1);
    // 23 frames in all, one short of the full second, so the fade is not over and "c" must still
    // be waiting.
    frames(5);
    EXPECT_EQ(log.size(), 2u);
    frames(1);
    EXPECT_EQ(n->opacity(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SequenceRepeat, RepeatRunsExactlyItsRoundsAndRestartsTheInnerActionEachRound)
{
    struct Case {
        int times;
        float dt;
    };
    // Covers frames shorter than a round, a frame longer than all rounds together, a frame length
    // that does not divide the round, and zero rounds, which is valid and finishes without playing
    // the inner action.
    for (Case c : {Case{3, 1.0f / 24}, Case{3, 100.0f}, Case{1, 0.07f}, Case{0, 1.0f / 24}, Case{7, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << c.times << " times, dt " << c.dt);
        log.clear();
        auto n = addNode();
        auto r = Repeat::create(Sequence::create(MoveBy::create(0.25f, {10, 0}), mark("round")), c.times);
        n->runAction(r);
        // Enough frames for every round plus a spare. For 7 rounds at 0.3 s: 1.75 / 0.3 gives 5,
        // plus 2 is 7 frames or 2.1 s.
        frames(static_cast<int>(c.times * 0.25f / c.dt) + 2, c.dt);
        EXPECT_EQ(static_cast<int>(log.size()), c.times);
        EXPECT_EQ(r->roundsDone(), c.times);
        // Each round's MoveBy started where the last ended.
        EXPECT_FLOAT_EQ(n->position().x, 10.0f + 10.0f * c.times);
        EXPECT_EQ(n->numberOfRunningActions(), 0);
        // One more second, to show that no round comes late once the count is reached.
        frames(24);
        EXPECT_EQ(static_cast<int>(log.size()), c.times);
        n->removeFromParent();
    }
}

TEST_F(SequenceRepeat, RepeatOfAnInstantActionFiresAllRoundsOnOneFrame)
{
    auto n = addNode();
    n->runAction(Repeat::create(mark("tick"), 5));
    frames(1);
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(n->numberOfRunningActions(), 0);
    // A negative count or a missing inner action gives an empty pointer rather than an action,
    // whereas a count of 0 is accepted in the test above.
    EXPECT_FALSE(Repeat::create(mark("tick"), -1));
    EXPECT_FALSE(Repeat::create(nullptr, 2));
}

TEST_F(SequenceRepeat, AFinishedSequenceReplaysWhenRunAgain)
{
    auto n = addNode();
    auto seq = Sequence::create(MoveBy::create(0.5f, {5, 0}), mark("done"));
    n->runAction(seq);
    frames(24);
    // The same object is run again after it has finished. MoveBy must take its start afresh from
    // the node, so x goes 10, 15, 20 instead of ending at 15 twice.
    n->runAction(seq);
    frames(24);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(n->position(), Point(20, 20));
}

TEST_F(SequenceRepeat, RepeatForeverKeepsCountingRoundsAndIsNeverDone)
{
    auto n = addNode();
    n->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.25f), mark("beat"))));
    frames(24);
    EXPECT_EQ(log.size(), 4u);
    // 10 s at four beats a second adds 40 to the 4 already logged; the 240 normal frames that
    // follow last 10 s too and add another 40.
    frames(1, 10.0f);  // a stall: every round it covered is played
    EXPECT_EQ(log.size(), 44u);
    frames(240);
    EXPECT_EQ(log.size(), 84u);
    EXPECT_EQ(n->numberOfRunningActions(), 1);
}

TEST_F(SequenceRepeat, RepeatForeverOfAnInstantFiresOnceAFrameAndAStallCannotHangIt)
{
    auto n = addNode();
    n->runAction(RepeatForever::create(mark("frame")));
    // A round without length uses up no time, so playing rounds until the frame is spent would not
    // end. One round a frame is the rule here.
    frames(5);
    EXPECT_EQ(log.size(), 5u);

    log.clear();
    auto m = addNode();
    m->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.001f), mark("tiny"))));
    // Silences the first node, so that the log counts only the rounds of the second.
    n->stopAllActions();
    // An hour holds 3.6 million rounds of 0.001 s; the step stops at its limit instead of playing
    // them all.
    frames(1, 3600.0f);
    EXPECT_EQ(static_cast<int>(log.size()), RepeatForever::kMaxRoundsPerStep);
}

TEST_F(SequenceRepeat, TheRockingMovementComesBackToZeroEveryCycle)
{
    // Rock for ever: 2 degrees easing out, -4 easing in and out, back to 0 easing in (2 s a cycle).
    auto n = addNode();
    n->runAction(RepeatForever::create(Sequence::create(EaseOut::create(RotateTo::create(0.5f, 2), 2),
                                                        EaseInOut::create(RotateTo::create(1.0f, -4), 2),
                                                        EaseIn::create(RotateTo::create(0.5f, 0), 2))));
    float lowest = 0, highest = 0;
    for (int cycle = 0; cycle < 3; ++cycle) {
        // 48 frames are one cycle of 0.5 + 1 + 0.5 s. The turning points fall on frame 12 (2
        // degrees) and frame 36 (-4 degrees), so the extremes collected here can be compared
        // exactly.
        for (int i = 0; i < 48; ++i) {
            frames(1);
            lowest = std::min(lowest, n->rotation());
            highest = std::max(highest, n->rotation());
        }
        // Back at 0, plus the sliver of the next cycle that the last frame reached into.
        EXPECT_NEAR(n->rotation(), 0, 0.01) << "cycle " << cycle;
    }
    EXPECT_EQ(lowest, -4.0f);
    EXPECT_EQ(highest, 2.0f);
}

TEST_F(SequenceRepeat, SpawnChildrenEndAtTheirOwnDurations)
{
    auto n = addNode();
    n->runAction(Spawn::create(MoveTo::create(1.0f, {110, 20}), FadeOut::create(0.5f), mark("now"),
                               Sequence::create(DelayTime::create(0.75f), mark("late"))));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"now"}));
    // 12 frames or 0.5 s: the fade has ended, while the move is halfway at 10 + 50 = 60 and keeps
    // the spawn running.
    frames(11);
    EXPECT_EQ(n->opacity(), 0);
    EXPECT_NEAR(n->position().x, 60, 1e-3);
    // 0.75 s: the nested sequence fires its mark, and the spawn as a whole still counts as one
    // running action until its longest child ends at 1 s.
    frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"now", "late"}));
    EXPECT_EQ(n->numberOfRunningActions(), 1);
    frames(6);
    EXPECT_EQ(n->position(), Point(110, 20));
    EXPECT_EQ(n->numberOfRunningActions(), 0);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SequenceRepeat, StarFlightEndsShrunkTransparentTurnedAndOnTheLabel)
{
    // A rating star: wait, fade in, ring, hold, then shrink, fade, turn and fly onto the timer.
    auto star = addNode();
    star->setOpacity(0);
    const Point label{160, 400};
    const float delay = 1, show = 0.5f, hold = 2, fly = 1;
    // The flight starts at 1 + 0.5 + 2 = 3.5 s and lasts 1 s. Its move takes only the 0.5 s of
    // show, so the star lands at 4 s, together with the mark, and goes on shrinking, fading and
    // turning until 4.5 s.
    star->runAction(Sequence::create(
        DelayTime::create(delay), FadeIn::create(show), mark("ring"), DelayTime::create(hold),
        Spawn::create(ScaleTo::create(fly, 0.1f), FadeOut::create(fly), RotateBy::create(fly, 540),
                      MoveTo::create(show, label), Sequence::create(DelayTime::create(show), mark("landed")))));
    frames(24 * 2);  // 2 s: after the fade in, during the hold
    EXPECT_EQ(star->opacity(), 255);
    EXPECT_EQ(log, (std::vector<std::string>{"ring"}));
    frames(24 * 2);  // 4 s: half a second into the flight; the move is over, the rest is halfway
    EXPECT_EQ(star->position(), label);
    EXPECT_EQ(log, (std::vector<std::string>{"ring", "landed"}));
    EXPECT_NEAR(star->rotation(), 270, 1e-3);
    frames(12);
    EXPECT_EQ(star->scale(), 0.1f);
    EXPECT_EQ(star->opacity(), 0);
    EXPECT_EQ(star->rotation(), 540.0f);
    EXPECT_EQ(star->numberOfRunningActions(), 0);
}

TEST_F(SequenceRepeat, NullChildrenAreLeftOutSoLaterCallBacksStillRun)
{
    auto n = addNode();
    Ptr<FiniteTimeAction> missing;  // e.g. an animation whose frames were not found
    auto seq = Sequence::create(missing, DelayTime::create(0.1f), mark("after"));
    ASSERT_TRUE(seq);
    // The empty child is not counted, so two remain. Had it ended the list instead, the call-back
    // after it would be lost.
    EXPECT_EQ(seq->size(), 2u);
    n->runAction(seq);
    // 3/24 = 0.125 s, just past the delay.
    frames(3);
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
