// The activity's callbacks arrive on threads of their own while the game runs its frames and
// opens and closes dialogs: each must be handed to the game thread and counted exactly once.
// The thread sanitiser build runs this test too (scripts/tsan.sh).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "app/HelloWorld.h"
#include "bridge/NativeInterface.h"
#include "save/ObjectiveStore.h"
#include "save/SaleStore.h"
#include "tests/support/GameSession.h"

namespace {

namespace P = PrivateUserDefault;

class CallbackThreadsTest : public GameSession {};

TEST_F(CallbackThreadsTest, TenThousandDeliveriesFromOtherThreadsAreEachCountedOnce)
{
    startGame();
    skipOpening();
    driver_->runFrames(1);
    P::setGaugeMoney(0);
    P::setTotalSales(0);
    constexpr int kThreads = 4, kEach = 2500;
    std::atomic<int> running{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &running] {
            for (int i = 0; i < kEach; ++i) {
                // Every fifth delivery of the last thread is a tweet result instead.
                if (t == kThreads - 1 && i % 5 == 0)
                    NativeInterface::didTwitter(i % 10 == 0);
                else
                    NativeInterface::addRewardPoint(1);
            }
            --running;
        });
    // Meanwhile the game plays on: frames, and a confirmation opened and closed.
    for (int frame = 0; running > 0 || frame < 4; ++frame) {
        if (frame % 6 == 0) main()->createAlert("確認", main(), 1, "", [](engine::Node*) {});
        if (frame % 6 == 3) main()->removeChildByTag(HelloWorld::kTagAlert);
        driver_->runFrames(1);
    }
    for (std::thread& t : threads) t.join();
    driver_->runFrames(3);

    const int tweets = kEach / 5, rewards = kThreads * kEach - tweets;
    EXPECT_EQ(P::getGaugeMoney(), rewards);
    EXPECT_EQ(P::getTotalSales(), rewards);
    EXPECT_EQ(P::getDailyMigrantNumber(), rewards);
    EXPECT_TRUE(P::getDailyIsTweet()) << "a successful tweet was among them";
}

}  // namespace
