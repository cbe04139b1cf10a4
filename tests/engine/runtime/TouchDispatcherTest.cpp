/*
 * Checks the order in which touch handlers are asked, who goes on hearing about a touch after it
 * begins, and what happens when handlers come or go during a dispatch. The recorders append their
 * name and the event to one shared log, so a single comparison covers both which calls were made
 * and in what order. Each test has its own dispatcher and drives it directly with down, move and
 * up calls, without a scene or frames. The third argument of addHandler decides whether a claim
 * hides the touch from handlers asked later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Director.h"

using namespace engine;

namespace {

struct Recorder : TouchHandler {
    std::string name;
    std::vector<std::string>* log;
    // The answer given by onTouchBegan: true claims the touch, which is what earns the later moved
    // and ended calls.
    bool claim = true;
    // Runs inside onTouchBegan, after the log entry, so that a test can change the dispatcher's
    // handlers while a touch is being handed out. May be empty.
    std::function<void()> onBegan;
    Recorder(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    bool onTouchBegan(const Touch&) override
    {
        log->push_back(name + ":began");
        if (onBegan) onBegan();
        return claim;
    }
    void onTouchMoved(const Touch&) override { log->push_back(name + ":moved"); }
    void onTouchEnded(const Touch&) override { log->push_back(name + ":ended"); }
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    TouchDispatcher d;
    std::vector<std::string> log;
};

TEST_F(TouchDispatcherTest, LowerPriorityServedFirstAndLaterRegistrationWinsTies)
{
    Recorder a("a", &log), b("b", &log), c("c", &log);
    // With nobody claiming, the touch travels past all three although each is registered as
    // swallowing.
    a.claim = b.claim = c.claim = false;
    d.addHandler(&a, 0, true, nullptr);
    d.addHandler(&b, -128, true, nullptr);
    d.addHandler(&c, 0, true, nullptr);
    d.touchDown({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"b:began", "c:began", "a:began"}));
}

TEST_F(TouchDispatcherTest, SwallowingHandlerHidesTouchFromLaterOnes)
{
    Recorder top("top", &log), below("below", &log);
    d.addHandler(&below, 0, false, nullptr);
    // Registered second but asked first, because -129 is lower than 0. The other handler would
    // claim too, yet it must not hear of the touch.
    d.addHandler(&top, -129, true, nullptr);
    d.touchDown({1, 1});
    d.touchMove({2, 2});
    d.touchUp({2, 2});
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "top:moved", "top:ended"}));
}

TEST_F(TouchDispatcherTest, NonSwallowingClaimLetsOthersClaimToo)
{
    Recorder first("first", &log), second("second", &log);
    d.addHandler(&second, 0, false, nullptr);
    d.addHandler(&first, -1, false, nullptr);
    d.touchDown({1, 1});
    d.touchUp({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"first:began", "second:began", "first:ended", "second:ended"}));
}

TEST_F(TouchDispatcherTest, HandlerRemovedDuringDispatchIsNotCalled)
{
    Recorder first("first", &log), second("second", &log);
    // Without a claim the touch would go on to second, so only the removal can keep it out of the
    // log.
    first.claim = false;
    first.onBegan = [&] { d.removeHandler(&second); };
    d.addHandler(&second, 0, true, nullptr);
    d.addHandler(&first, -1, true, nullptr);
    d.touchDown({1, 1});
    d.touchUp({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"first:began"}));
}

TEST_F(TouchDispatcherTest, HandlerAddedDuringDispatchWaitsForNextTouch)
{
    Recorder first("first", &log), late("late", &log);
    first.claim = false;
    // Priority 5 comes after 0, so late would still be reached by this same touch if additions
    // took effect at once.
    first.onBegan = [&] { d.addHandler(&late, 5, true, nullptr); };
    d.addHandler(&first, 0, true, nullptr);
    d.touchDown({1, 1});
    d.touchUp({1, 1});
    // Cleared so that the second touch does not register late again.
    first.onBegan = nullptr;
    d.touchDown({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"first:began", "first:began", "late:began"}));
}

TEST_F(TouchDispatcherTest, UnclaimedHandlerHearsNoMovesOrEnd)
{
    Recorder r("r", &log);
    r.claim = false;
    d.addHandler(&r, 0, true, nullptr);
    d.touchDown({1, 1});
    d.touchMove({5, 5});
    d.touchUp({5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"r:began"}));
}

TEST_F(TouchDispatcherTest, DisabledDispatcherDropsTouches)
{
    Recorder r("r", &log);
    d.addHandler(&r, 0, true, nullptr);
    d.setEnabled(false);
    d.touchDown({1, 1});
    d.touchUp({1, 1});
    EXPECT_TRUE(log.empty());
}

}  // namespace
