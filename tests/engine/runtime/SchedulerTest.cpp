/*
 * Checks how node timers, per-frame updates, posted tasks and scene changes follow the director's
 * clock. Time is moved by hand: frames draws the given number of frames of 1/24 second, so no
 * result depends on the speed of the machine. Each test starts on a freshly reset director that
 * already runs an empty scene, and nodes are added to that scene to receive time. The director is
 * shared by the whole process, so the fixture resets it both before and after a test.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::reset();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    void TearDown() override
    {
        scene.reset();
        Director::reset();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) Director::instance().drawFrame(1.0f / 24);
    }
    Ptr<Scene> scene;
};

struct Counter : Node {
    int updates = 0;
    void update(float) override { ++updates; }
};

TEST_F(SchedulerTest, OneShotTimerFiresOnceAfterItsDelay)
{
    auto n = makeObject<Node>();
    scene->addChild(n);
    int fired = 0;
    n->scheduleOnce([&](float) { ++fired; }, 0.5f, "once");
    frames(11);  // 11/24 s < 0.5 s
    EXPECT_EQ(fired, 0);
    // The twelfth frame brings the total to 12/24 = 0.5 s, exactly the delay, so the timer has to
    // fire on reaching its delay and not a frame later.
    frames(1);
    EXPECT_EQ(fired, 1);
    frames(48);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(n->isScheduled("once"));
}

TEST_F(SchedulerTest, RemovingANodeStopsItsTimersAndUpdates)
{
    Ptr<Counter> c(new Counter());
    scene->addChild(c);
    c->scheduleUpdate();
    int fired = 0;
    // Due on the third frame (3/24 = 0.125 s). The node leaves after the first, so the ten frames
    // after that would expose a timer still running.
    c->scheduleOnce([&](float) { ++fired; }, 0.1f, "t");
    frames(1);
    EXPECT_EQ(c->updates, 1);
    c->removeFromParent();
    frames(10);
    EXPECT_EQ(c->updates, 1);
    EXPECT_EQ(fired, 0);
}

TEST_F(SchedulerTest, NodeOffStageIsPausedUntilItEnters)
{
    Ptr<Counter> c(new Counter());
    c->scheduleUpdate();
    frames(3);
    EXPECT_EQ(c->updates, 0);
    scene->addChild(c);
    frames(2);
    EXPECT_EQ(c->updates, 2);
}

TEST_F(SchedulerTest, SameKeyReplacesTheTimer)
{
    auto n = makeObject<Node>();
    scene->addChild(n);
    int a = 0, b = 0;
    n->scheduleOnce([&](float) { ++a; }, 0.1f, "k");
    n->scheduleOnce([&](float) { ++b; }, 0.1f, "k");
    // Five frames make about 0.208 s, past both delays, so a staying at 0 means the first callback
    // was dropped and is not merely late.
    frames(5);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(SchedulerTest, PausedDirectorStopsTime)
{
    auto n = makeObject<Node>();
    scene->addChild(n);
    int fired = 0;
    n->scheduleOnce([&](float) { ++fired; }, 0.1f, "k");
    Director::instance().pause();
    frames(10);
    EXPECT_EQ(fired, 0);
    Director::instance().resume();
    // Three frames make 0.125 s, enough for the 0.1 s delay counted from the resume.
    frames(3);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, FadeReplacesSceneAfterItsDuration)
{
    auto next = Scene::create();
    Director::instance().replaceScene(next, 0.8f);
    EXPECT_EQ(Director::instance().runningScene(), next.get());
    EXPECT_TRUE(Director::instance().isInTransition());
    EXPECT_TRUE(next->isRunning());
    EXPECT_FALSE(Director::instance().touchDispatcher().isEnabled());
    frames(18);  // 0.75 s
    EXPECT_TRUE(Director::instance().isInTransition());
    // Twenty frames make about 0.833 s, just past the 0.8 s fade.
    frames(2);
    EXPECT_FALSE(Director::instance().isInTransition());
    EXPECT_FALSE(scene->isRunning());
    EXPECT_TRUE(Director::instance().touchDispatcher().isEnabled());
}

TEST_F(SchedulerTest, PostedTasksRunAtTheStartOfTheNextFrame)
{
    int ran = 0;
    Director::instance().post([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    frames(1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
