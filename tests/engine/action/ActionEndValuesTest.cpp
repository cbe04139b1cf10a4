/*
 * Checks that timed actions end exactly on their target values, neither early nor late. kinds()
 * supplies rows of small functions, and the first two tests put each row through the same path:
 * add a node, prepare it, run the action, advance the frames, compare, remove the node. The other
 * tests cover progress at half time, the moment the start value is read, and durations of zero or
 * less. The numbers rely on a new node standing at (10, 20) and on frames(n) moving 1/24 second
 * per frame when no step is given.
 */
#include <functional>
#include <vector>

#include "tests/engine/action/ActionFixture.h"

using namespace engine;

namespace {

// One action kind: how to prepare the node, the action (of one second), and the exact state
// it must leave. `differs` tells a state that is not yet the end state.
struct Kind {
    const char* name;
    std::function<void(Node&)> prepare;
    std::function<Ptr<FiniteTimeAction>()> make;
    // `expectEnd` records a test failure when the state is wrong, while `atEnd` only answers yes
    // or no. The second is needed because one test must be able to demand that the end is not yet
    // reached.
    std::function<void(const Node&)> expectEnd;
    std::function<bool(const Node&)> atEnd;
};

// The end values are compared without a tolerance, so they are written as the same float sums and
// products, such as 10 + 0.1f, and not as rounded results. `make` creates a new action on each
// call, so no run inherits the progress of another.
std::vector<Kind> kinds()
{
    auto none = [](Node&) {};
    return {
        {"MoveTo", none,
         [] {
             return Ptr<FiniteTimeAction>(MoveTo::create(1, {100.3f, -7.7f}));
         },
         [](const Node& n) { EXPECT_EQ(n.position(), Point(100.3f, -7.7f)); },
         [](const Node& n) { return n.position() == Point(100.3f, -7.7f); }},
        {"MoveBy", none,
         [] {
             return Ptr<FiniteTimeAction>(MoveBy::create(1, {0.1f, 33.3f}));
         },
         [](const Node& n) { EXPECT_EQ(n.position(), Point(10 + 0.1f, 20 + 33.3f)); },
         [](const Node& n) { return n.position() == Point(10 + 0.1f, 20 + 33.3f); }},
        {"ScaleTo uniform", none, [] { return Ptr<FiniteTimeAction>(ScaleTo::create(1, 0.8f)); },
         [](const Node& n) {
             EXPECT_EQ(n.scaleX(), 0.8f);
             EXPECT_EQ(n.scaleY(), 0.8f);
         },
         [](const Node& n) { return n.scaleX() == 0.8f; }},
        {"ScaleTo x/y", [](Node& n) { n.setScale(0.7f); },
         [] { return Ptr<FiniteTimeAction>(ScaleTo::create(1, 0.95f * 0.7f, 0.9f * 0.7f)); },
         [](const Node& n) {
             EXPECT_EQ(n.scaleX(), 0.95f * 0.7f);
             EXPECT_EQ(n.scaleY(), 0.9f * 0.7f);
         },
         [](const Node& n) { return n.scaleY() == 0.9f * 0.7f; }},
        {"ScaleBy", [](Node& n) { n.setScale(0.8f); },
         [] { return Ptr<FiniteTimeAction>(ScaleBy::create(1, 0.5f, 2)); },
         [](const Node& n) {
             // The factors apply to the prepared scale of 0.8, not to 1, so the end is 0.4 by 1.6.
             EXPECT_EQ(n.scaleX(), 0.8f * 0.5f);
             EXPECT_EQ(n.scaleY(), 0.8f * 2);
         },
         [](const Node& n) { return n.scaleX() == 0.8f * 0.5f; }},
        {"RotateTo", [](Node& n) { n.setRotation(2); }, [] { return Ptr<FiniteTimeAction>(RotateTo::create(1, -4)); },
         [](const Node& n) { EXPECT_EQ(n.rotation(), -4.0f); }, [](const Node& n) { return n.rotation() == -4.0f; }},
        {"RotateBy", [](Node& n) { n.setRotation(-15); },
         [] { return Ptr<FiniteTimeAction>(RotateBy::create(1, 540)); },
         [](const Node& n) { EXPECT_EQ(n.rotation(), 525.0f); }, [](const Node& n) { return n.rotation() == 525.0f; }},
        {"FadeIn", [](Node& n) { n.setOpacity(0); }, [] { return Ptr<FiniteTimeAction>(FadeIn::create(1)); },
         [](const Node& n) { EXPECT_EQ(n.opacity(), 255); }, [](const Node& n) { return n.opacity() == 255; }},
        {"FadeOut", none, [] { return Ptr<FiniteTimeAction>(FadeOut::create(1)); },
         [](const Node& n) { EXPECT_EQ(n.opacity(), 0); }, [](const Node& n) { return n.opacity() == 0; }},
        {"FadeTo", [](Node& n) { n.setOpacity(10); }, [] { return Ptr<FiniteTimeAction>(FadeTo::create(1, 200)); },
         [](const Node& n) { EXPECT_EQ(n.opacity(), 200); }, [](const Node& n) { return n.opacity() == 200; }},
        {"TintTo", none, [] { return Ptr<FiniteTimeAction>(TintTo::create(1, 166, 166, 166)); },
         [](const Node& n) {
             // The parentheses around Color3 are needed: without them the macro would take the
             // commas inside the braces as separators between its own arguments.
             EXPECT_EQ(n.color(), (Color3{166, 166, 166}));
         },
         [](const Node& n) {
             return n.color() == Color3{166, 166, 166};
         }},
        {"TintBy clamps",
         [](Node& n) {
             n.setColor({100, 200, 50});
         },
         [] { return Ptr<FiniteTimeAction>(TintBy::create(1, -150, 100, 25)); },
         [](const Node& n) {
             // From (100, 200, 50), red would fall to -50 and stops at 0, green would rise to 300
             // and stops at 255, and blue reaches 75 without a limit.
             EXPECT_EQ(n.color(), (Color3{0, 255, 75}));
         },
         [](const Node& n) {
             // All three channels have to be compared. Red and green hit their limits well before
             // the second is over, so only blue still tells an unfinished tint from a finished
             // one.
             return n.color() == Color3{0, 255, 75};
         }},
        {"EaseIn", none,
         [] {
             return Ptr<FiniteTimeAction>(EaseIn::create(MoveTo::create(1, {0.3f, 0.3f}), 2));
         },
         [](const Node& n) { EXPECT_EQ(n.position(), Point(0.3f, 0.3f)); },
         [](const Node& n) { return n.position() == Point(0.3f, 0.3f); }},
        {"EaseOut", none, [] { return Ptr<FiniteTimeAction>(EaseOut::create(RotateTo::create(1, 2), 2)); },
         [](const Node& n) { EXPECT_EQ(n.rotation(), 2.0f); }, [](const Node& n) { return n.rotation() == 2.0f; }},
        {"EaseInOut", none, [] { return Ptr<FiniteTimeAction>(EaseInOut::create(ScaleTo::create(1, 0.1f), 3)); },
         [](const Node& n) { EXPECT_EQ(n.scale(), 0.1f); }, [](const Node& n) { return n.scale() == 0.1f; }},
        {"EaseBounceIn", none,
         [] {
             // Only y moves, from 20 down to 0; x must keep its 10 exactly.
             return Ptr<FiniteTimeAction>(EaseBounceIn::create(MoveBy::create(1, {0, -20})));
         },
         [](const Node& n) { EXPECT_EQ(n.position(), Point(10, 0)); },
         [](const Node& n) { return n.position() == Point(10, 0); }},
        {"EaseBounceOut", none,
         [] {
             return Ptr<FiniteTimeAction>(EaseBounceOut::create(MoveTo::create(1, {64.1f, 300.7f})));
         },
         [](const Node& n) { EXPECT_EQ(n.position(), Point(64.1f, 300.7f)); },
         [](const Node& n) { return n.position() == Point(64.1f, 300.7f); }},
        {"EaseBounceInOut", none, [] { return Ptr<FiniteTimeAction>(EaseBounceInOut::create(FadeTo::create(1, 7))); },
         [](const Node& n) { EXPECT_EQ(n.opacity(), 7); }, [](const Node& n) { return n.opacity() == 7; }},
    };
}

// Ways the frame clock can cover one second: the game's frames, one long stall, uneven frames.
struct Steps {
    const char* name;
    // The steps must add up to at least one second, yet stay below it until the last one, because
    // the test expects a running action before each step and none after the final step.
    std::vector<float> dts;
};

// The long frame overshoots the duration five times, and the value must still stop at its end. The
// uneven steps add up to 0.85 before the last one and 1.0 after it, and include a step of zero
// length that must not finish the action.
const Steps kSteps[] = {
    {"24 frames", std::vector<float>(24, 1.0f / 24)},
    {"one long frame", {5.0f}},
    {"uneven frames", {0.013f, 0.3f, 0.0f, 0.187f, 0.25f, 0.1f, 0.15f}},
};

class ActionEndValues : public ActionFixture {};

TEST_F(ActionEndValues, EveryKindEndsExactlyOnItsEndValueOnceItsDurationHasPassed)
{
    for (const Kind& k : kinds()) {
        for (const Steps& s : kSteps) {
            SCOPED_TRACE(std::string(k.name) + ", " + s.name);
            auto n = addNode();
            // The node is prepared before runAction, since actions take their start value when
            // they are started.
            k.prepare(*n);
            auto action = k.make();
            ASSERT_TRUE(action);
            // The easing kinds are given no duration of their own, so this also checks that they
            // take over that of the action they wrap.
            EXPECT_FLOAT_EQ(action->duration(), 1.0f);
            n->runAction(action);
            for (size_t i = 0; i < s.dts.size(); ++i) {
                EXPECT_EQ(n->numberOfRunningActions(), 1) << "done too early, before step " << i;
                frames(1, s.dts[i]);
            }
            k.expectEnd(*n);
            EXPECT_EQ(n->numberOfRunningActions(), 0);
            // Removing the node keeps it from receiving the frames meant for the next combination.
            n->removeFromParent();
        }
    }
}

TEST_F(ActionEndValues, NoKindReachesItsEndValueOneFrameEarly)
{
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        auto n = addNode();
        k.prepare(*n);
        n->runAction(k.make());
        // 23 of the 24 frames that make up a second. The test above looks at the value only after
        // the last step, so an action that jumped to its end too soon would go unnoticed there.
        frames(23);
        EXPECT_FALSE(k.atEnd(*n));
        EXPECT_EQ(n->numberOfRunningActions(), 1);
        frames(1);
        EXPECT_TRUE(k.atEnd(*n));
        n->removeFromParent();
    }
}

TEST_F(ActionEndValues, LinearAndEasedProgressAtHalfTime)
{
    auto linear = addNode();
    auto eased = addNode();
    auto bounced = addNode();
    linear->runAction(MoveTo::create(1, {110, 20}));
    eased->runAction(EaseIn::create(MoveTo::create(1, {110, 20}), 2));
    bounced->runAction(EaseBounceOut::create(MoveTo::create(1, {110, 20})));
    frames(12);
    // All three go from x = 10 to 110, and 12 frames are half the time. Linear progress is 0.5,
    // giving 60. EaseIn with rate 2 squares it to 0.25, giving 35. The bounce is already at
    // 0.765625, giving about 86.56.
    EXPECT_NEAR(linear->position().x, 60, 1e-3);
    EXPECT_NEAR(eased->position().x, 10 + 100 * 0.25f, 1e-3);
    EXPECT_NEAR(bounced->position().x, 10 + 100 * 0.765625f, 1e-3);
}

TEST_F(ActionEndValues, ToActionsReadTheirStartWhenStartedNotWhenMade)
{
    auto n = addNode();
    auto move = MoveTo::create(1, {50, 20});
    n->setPosition(30, 20);  // moved after the action was made, before it runs
    n->runAction(move);
    frames(12);
    // Half-way from 30 to 50 is 40. A start read when the action was made would be 10 and give 30.
    EXPECT_NEAR(n->position().x, 40, 1e-3);

    // A stopped action started again reads the new start.
    n->stopAllActions();
    // The second run goes from (0, 0) to (50, 20), so half-way is (25, 10). A start kept from the
    // first run would give x = 40 again.
    n->setPosition(0, 0);
    n->runAction(move);
    frames(12);
    EXPECT_NEAR(n->position().x, 25, 1e-3);
    EXPECT_NEAR(n->position().y, 10, 1e-3);
}

TEST_F(ActionEndValues, ZeroAndNegativeDurationsEndOnTheFirstFrame)
{
    auto n = addNode();
    // Elapsed time divided by the duration gives no usable progress when the duration is 0 or -3.
    // Both actions run on the same node, and one frame must leave both at their end values and
    // finished.
    n->runAction(MoveTo::create(0, {1, 2}));
    n->runAction(FadeTo::create(-3, 9));
    frames(1);
    EXPECT_EQ(n->position(), Point(1, 2));
    EXPECT_EQ(n->opacity(), 9);
    EXPECT_EQ(n->numberOfRunningActions(), 0);
}

}  // namespace
