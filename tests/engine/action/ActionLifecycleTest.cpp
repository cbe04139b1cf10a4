/*
 * Cuts actions short in various ways (stopping them, removing the node, resetting the director)
 * and checks what stays behind. Each test attaches actions to nodes, advances the clock with whole
 * frames of 1/24 s through the fixture, then reads the node's state, the count of running actions
 * and the call-back counters. Several tests do the cutting from inside a call-back, while the
 * action that fired it is still being stepped. Where a node's lifetime matters, its destructor
 * sets a flag that the test can still read after the node is gone.
 */
#include "engine/scene/Layer.h"
#include "tests/engine/action/ActionFixture.h"

using namespace engine;

namespace {

class ActionLifecycle : public ActionFixture {};

// A node that tells when it is destroyed.
struct Watched : Node {
    // Must outlive the node, because the destructor writes through it; the tests declare the flag
    // before the block that creates the node. Null means nobody is told.
    bool* destroyed = nullptr;
    ~Watched() override
    {
        if (destroyed) *destroyed = true;
    }
};

// Hands out the only reference made here. Tests call it inside a block so that their own reference
// is gone at the closing brace, leaving the scene and the running actions as the ones that can
// still hold the node.
Ptr<Watched> watched(bool* flag)
{
    Ptr<Watched> w(new Watched());
    w->destroyed = flag;
    return w;
}

TEST_F(ActionLifecycle, StoppingDuringASequenceFreezesTheNodeAndSkipsWhatIsLeft)
{
    auto n = addNode();
    int calls = 0;
    n->runAction(Sequence::create(MoveTo::create(1, {110, 20}), CallFunc::create([&] { ++calls; })));
    // 12 frames are 0.5 s, half of the move from x = 10 to 110, hence 10 + 50 = 60 below.
    frames(12);
    n->stopAllActions();
    Point stoppedAt = n->position();
    EXPECT_NEAR(stoppedAt.x, 60, 1e-3);
    EXPECT_EQ(n->numberOfRunningActions(), 0);
    // Two more seconds, well past the end of the whole sequence, so a move or call-back that had
    // survived the stop would show.
    frames(48);
    EXPECT_EQ(n->position(), stoppedAt);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionLifecycle, StopByTagAndStopOneActionLeaveTheOthersRunning)
{
    auto n = addNode();
    auto move = MoveBy::create(1, {100, 0});
    auto fade = FadeOut::create(1);
    fade->setTag(7);
    auto spin = RotateBy::create(1, 90);
    n->runAction(move);
    n->runAction(fade);
    n->runAction(spin);
    EXPECT_EQ(n->getActionByTag(7), fade.get());
    // A quarter of each action: the fade is near 191 of 255 and the turn at 22.5 degrees. Both are
    // stopped in mid-course, so a later change in either value can be told apart from a finished
    // action.
    frames(6);
    n->stopActionByTag(7);
    n->stopAction(spin.get());
    EXPECT_EQ(n->numberOfRunningActions(), 1);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
    // Taken after the stop and compared after 24 more frames. The move gets 6 + 24 = 30 frames in
    // all, more than the 24 it needs, so it ends at 10 + 100 = 110.
    uint8_t opacity = n->opacity();
    float rotation = n->rotation();
    frames(24);
    EXPECT_EQ(n->position(), Point(110, 20));
    EXPECT_EQ(n->opacity(), opacity);
    EXPECT_EQ(n->rotation(), rotation);
}

TEST_F(ActionLifecycle, RemovingANodeStopsItsActionsAndTheyResumeOnlyForAKeptNode)
{
    auto n = addNode();
    n->runAction(MoveBy::create(1, {100, 0}));
    n->removeFromParent();  // with cleanup
    EXPECT_EQ(n->numberOfRunningActions(), 0);

    auto kept = addNode();
    kept->runAction(MoveBy::create(1, {100, 0}));
    // 0.25 s of the move is used up here, which puts the node at about x = 35. The 24 frames off
    // the stage must not count, so the 18 frames after it is added again (0.75 s) are just what is
    // left to reach 110.
    frames(6);
    kept->removeFromParent(false);  // off the stage without cleanup: paused
    Point p = kept->position();
    frames(24);
    EXPECT_EQ(kept->position(), p);
    scene->addChild(kept);
    frames(18);
    EXPECT_EQ(kept->position(), Point(110, 20));
}

TEST_F(ActionLifecycle, ANodeOffTheStageStartsMovingWhenItEnters)
{
    auto n = Node::create();
    n->runAction(MoveBy::create(0.5f, {10, 0}));
    // Twice the length of the move. Had time counted while the node was off the stage, the action
    // would be over before the node entered.
    frames(24);
    EXPECT_EQ(n->position(), Point(0, 0));
    scene->addChild(n);
    frames(12);
    EXPECT_EQ(n->position(), Point(10, 0));
}

TEST_F(ActionLifecycle, RemoveSelfInsideASequenceTakesTheNodeAwayAndEndsTheSequence)
{
    bool destroyed = false;
    int after = 0;
    {
        auto w = watched(&destroyed);
        scene->addChild(w);
        w->runAction(Sequence::create(FadeOut::create(0.5f), RemoveSelf::create(), CallFunc::create([&] { ++after; })));
    }
    // 11/24 s is just short of the 0.5 s fade, so the node is still a child. The twelfth frame
    // ends the fade and runs the removal at once, since an instant action takes no time.
    frames(11);
    EXPECT_EQ(scene->children().size(), 1u);
    frames(1);
    EXPECT_TRUE(scene->children().empty());
    // Removal cleans up the node's actions, so the sequence stops at that point and its last
    // call-back is dropped.
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(destroyed);  // nothing keeps it once the frame is over
}

TEST_F(ActionLifecycle, ACallBackThatRemovesItsOwnNodeInARepeatIsSafe)
{
    bool destroyed = false;
    int calls = 0;
    {
        auto w = watched(&destroyed);
        scene->addChild(w);
        // The delay is passed on the third frame (3/24 = 0.125 s). The call-back then removes the
        // node that owns the repeat, so the repeat must not begin another round: over 24 frames a
        // surviving one would have counted more than one call.
        w->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([&](Node* self) {
                                                                ++calls;
                                                                self->removeFromParent();
                                                                // The node is still valid during its own call-back.
                                                                self->setPosition(1, 1);
                                                            }))));
        // A second action on the same node, stepped after the first in the same frame.
        w->runAction(RotateBy::create(1, 90));
    }
    frames(24);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionLifecycle, ACallBackMayStopItsSequenceAndRunANewOne)
{
    auto n = addNode();
    int firstTail = 0;
    auto second = MoveTo::create(0.5f, {0, 0});
    // Stopping every action also ends the sequence that is making this call, so its tail must not
    // fire, while the action started right after the stop must survive it.
    n->runAction(Sequence::create(DelayTime::create(0.25f), CallFuncN::create([&](Node* self) {
                                      self->stopAllActions();
                                      self->runAction(second);
                                  }),
                                  CallFunc::create([&] { ++firstTail; })));
    // 6 frames for the 0.25 s delay, then 12 for the 0.5 s move that the call-back starts.
    frames(6 + 12);
    EXPECT_EQ(firstTail, 0);
    EXPECT_EQ(n->position(), Point(0, 0));
    EXPECT_EQ(n->numberOfRunningActions(), 0);
}

TEST_F(ActionLifecycle, ACallBackMayRestartTheSequenceItIsIn)
{
    auto n = addNode();
    int rounds = 0;
    // Declared before it is filled because the call-back refers to it by reference and needs it
    // only when it fires.
    Ptr<Sequence> seq;
    seq = Sequence::create(MoveBy::create(0.25f, {1, 0}), CallFuncN::create([&](Node* self) {
                               if (++rounds < 3) {
                                   // The stop has to come first: an action that is still running
                                   // is not started again, as the test with two nodes below shows.
                                   self->stopAction(seq.get());
                                   self->runAction(seq);
                               }
                           }));
    n->runAction(seq);
    // Three rounds of 0.25 s take 18 frames; the rest would reveal a fourth. The call-back
    // restarts the sequence after rounds 1 and 2 only, and each round adds 1 to x, giving 10 + 3 =
    // 13.
    frames(48);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(n->position(), Point(13, 20));
    seq.reset();  // the call-back holds the sequence; break the cycle
}

TEST_F(ActionLifecycle, TheFirstOfTwoFadesToEndRemovesTheOverlayAndStopsTheOther)
{
    // A help overlay: its button fades in 0.3 s, its picture in 0.2 s; whichever ends first
    // removes the overlay, and removing it stops the other fade, so the removal runs once.
    auto overlay = Layer::create();
    scene->addChild(overlay);
    auto button = Node::create();
    auto picture = Node::create();
    overlay->addChild(button);
    overlay->addChild(picture);
    int removals = 0;
    auto removeHelp = [&] {
        ++removals;
        overlay->removeFromParent();
    };
    button->runAction(Sequence::create(FadeOut::create(0.3f), CallFunc::create(removeHelp)));
    picture->runAction(Sequence::create(FadeOut::create(0.2f), CallFunc::create(removeHelp)));
    // The picture is done on the fifth frame (0.208 s), while the button would need eight (0.333
    // s). The button is therefore still partly visible when the overlay goes, and its own call to
    // removeHelp is cut off.
    frames(24);
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(picture->opacity(), 0);
    EXPECT_GT(button->opacity(), 0);
    EXPECT_EQ(button->numberOfRunningActions(), 0);
}

TEST_F(ActionLifecycle, RemovingEveryActionFromACallBackEndsTheFrameSafely)
{
    // A teardown call-back: it takes its own node off the stage, then drops every action. The
    // node must stay valid until the call-back returns, and nothing is stepped afterwards.
    int calls = 0;
    bool destroyed = false;
    auto b = addNode();
    {
        auto a = watched(&destroyed);
        scene->addChild(a);
        // A raw pointer, so that the call-back does not own the node and cannot be what keeps it
        // alive.
        Node* self = a.get();
        a->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&, self] {
                                          ++calls;
                                          self->removeFromParent();
                                          Director::instance().actionManager().removeAll();
                                          self->setVisible(false);
                                      })));
    }
    b->runAction(MoveBy::create(1, {100, 0}));
    frames(24);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(destroyed);
    // Only b is left on the stage. Its move was dropped with the others on the frame of the
    // call-back, far short of x = 110.
    EXPECT_EQ(scene->children().size(), 1u);
    EXPECT_EQ(b->numberOfRunningActions(), 0);
    EXPECT_LT(b->position().x, 110);
}

TEST_F(ActionLifecycle, AnActionAlreadyRunningIsNotStartedOnASecondNode)
{
    auto first = addNode();
    auto second = addNode();
    auto move = MoveBy::create(1, {100, 0});
    first->runAction(move);
    second->runAction(move);
    // The refused action is not queued for later either: the second node stays at its start for
    // the whole run of the first.
    EXPECT_EQ(second->numberOfRunningActions(), 0);
    frames(24);
    // Run twice, the move would have been stepped twice a frame and left from the wrong start.
    EXPECT_EQ(first->position(), Point(110, 20));
    EXPECT_EQ(second->position(), Point(10, 20));
    // Once done it can be run again anywhere.
    second->runAction(move);
    frames(24);
    EXPECT_EQ(second->position(), Point(110, 20));
}

TEST_F(ActionLifecycle, ResettingTheDirectorDropsRunningActionsAndTheirNodes)
{
    bool destroyed = false;
    {
        auto w = watched(&destroyed);
        scene->addChild(w);
        w->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    }
    frames(3);
    // Gives up the fixture's own reference to the scene before the director is reset, so that
    // neither keeps the node. TearDown repeats both steps, which then find nothing left to drop.
    scene.reset();
    Director::reset();
    EXPECT_TRUE(destroyed);
}

}  // namespace
