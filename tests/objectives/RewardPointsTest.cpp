/*
 * Checks how points reported by an offer wall become money, a sales total and a count of
 * deliveries towards an objective. Points enter through the bridge and take effect when a frame
 * runs, so a test delivers, runs frames and then reads the store. Money is booked in whatever
 * scene is showing, while the count depends on the phase: none at the title, held as pending
 * during loading, and direct once the main scene plays. Restarts, damaged stored counts, several
 * threads and the integer limits are tried on top of that.
 */
#include <gtest/gtest.h>

#include <climits>
#include <thread>
#include <vector>

#include "app/HelloWorld.h"
#include "bridge/NativeInterface.h"
#include "engine/scene/Label.h"
#include "objectives/ObjectiveHandler.h"
#include "objectives/RewardPoints.h"
#include "save/ObjectiveStore.h"
#include "save/SaleStore.h"
#include "tests/support/GameSession.h"
#include "tests/support/OfferWallActivity.h"

namespace {

namespace P = PrivateUserDefault;

// The one objective of the shipped table that counts reward deliveries (target: one).
constexpr int kRewardObjectiveIndex = 8;

// The real game booted headless on a fresh store, on a host with offer walls; the points come
// through the activity's callback, as from an offer wall.
class RewardPointsTest : public GameSession {
protected:
    void SetUp() override
    {
        // The activity goes in before the base set-up and out after the base tear-down, so it is
        // there for the session's whole life.
        NativeInterface::installActivity(std::make_shared<OfferWallActivity>());
        GameSession::SetUp();
    }
    void TearDown() override
    {
        GameSession::TearDown();
        NativeInterface::installActivity(nullptr);
    }
    void deliver(int points) { NativeInterface::addRewardPoint(points); }
    void startAtShell()
    {
        startGame();
        skipOpening();
        driver_->runFrames(1);
    }
    // From the title tap until the main scene shows its loading layer.
    void enterLoading()
    {
        tapTitle();
        // The bound makes a loading layer that never appears fail the assertion instead of hanging
        // the run.
        for (int i = 0; i < kLoadingFrames && !loading(); ++i) driver_->runFrames(1);
        ASSERT_NE(loading(), nullptr);
    }
    void finishLoading()
    {
        for (int i = 0; i < kLoadingFrames && loading(); ++i) driver_->runFrames(1);
        ASSERT_EQ(loading(), nullptr);
        // Two more frames for work that follows the layer's removal: the loading tests read the
        // settled count right after this.
        driver_->runFrames(2);
    }
    std::string moneyText() const
    {
        engine::Label* label = main() ? main()->getMoneyLabel() : nullptr;
        return label ? label->getString() : "<none>";
    }
};

TEST_F(RewardPointsTest, FiveHundredPointsRaiseMoneyAndTotalAndCountOneDelivery)
{
    startAtShell();
    // Money and total start apart so that a mix-up shows: 1000 + 500 = 1500, 4000 + 500 = 4500,
    // and the score reported is the total.
    P::setGaugeMoney(1000);
    P::setTotalSales(4000);
    calls();
    deliver(500);
    EXPECT_EQ(P::getGaugeMoney(), 1000) << "handed to the game thread at the next frame";
    driver_->runFrames(1);
    EXPECT_EQ(P::getGaugeMoney(), 1500);
    EXPECT_EQ(P::getTotalSales(), 4500);
    EXPECT_EQ(P::getGaugeCoin(), 0);
    EXPECT_EQ(moneyText(), "1,500両");
    EXPECT_TRUE(has(calls(), "reportScoreAndroid(4500)"));
    EXPECT_EQ(P::getDailyMigrantNumber(), 1);
    EXPECT_EQ(P::getPendingMigrantNumber(), 0);
    EXPECT_EQ(P::getAttainObjective(kRewardObjectiveIndex), 1);
    EXPECT_NE(main()->getChildByTag(HelloWorld::kTagPresentCoin), nullptr);

    deliver(500);
    driver_->runFrames(1);
    // Deliveries go on being counted past the objective's target of one.
    EXPECT_EQ(P::getDailyMigrantNumber(), 2);
    EXPECT_EQ(P::getGaugeMoney(), 2000);
}

TEST_F(RewardPointsTest, PointsAtTheTitleAreKeptWithoutACountAndOutliveTheFirstStart)
{
    deliver(300);
    driver_->runFrames(1);
    EXPECT_EQ(P::getGaugeMoney(), 300);
    startAtShell();
    // The points must be neither lost by the first start (0) nor added a second time by it (600).
    EXPECT_EQ(P::getGaugeMoney(), 300);
    EXPECT_EQ(P::getTotalSales(), 300);
    EXPECT_EQ(moneyText(), "300両");
    EXPECT_EQ(P::getDailyMigrantNumber(), 0);
    EXPECT_EQ(P::getAttainObjective(kRewardObjectiveIndex), 0);
    EXPECT_EQ(P::getRewardMoneyBeforeFirstBoot(), 0) << "handed over once";

    // A later start clears nothing.
    restart();
    deliver(100);
    driver_->runFrames(1);
    startAtShell();
    EXPECT_EQ(P::getGaugeMoney(), 400);
    EXPECT_EQ(P::getDailyMigrantNumber(), 0);
}

TEST_F(RewardPointsTest, PointsDuringLoadingCountOnceTodaysResetHasRun)
{
    enterLoading();
    deliver(200);
    driver_->runFrames(1);
    EXPECT_EQ(P::getGaugeMoney(), 200);
    EXPECT_EQ(P::getDailyMigrantNumber(), 0);
    finishLoading();
    EXPECT_EQ(P::getGaugeMoney(), 200);
    EXPECT_EQ(P::getDailyMigrantNumber(), 1);
    // Two seconds' worth of idle frames would show a pending delivery being counted again.
    driver_->runFrames(48);
    EXPECT_EQ(P::getDailyMigrantNumber(), 1);
}

TEST_F(RewardPointsTest, DeliveryKilledBeforeItsCountIsCountedOnceByTheNextStart)
{
    enterLoading();
    deliver(200);
    driver_->runFrames(1);
    // The money is booked and the count still owed when the run is cut here; the next start must
    // settle the count without paying the 200 again.
    ASSERT_EQ(P::getPendingMigrantNumber(), 1);
    restart();
    EXPECT_EQ(P::getDailyMigrantNumber(), 0);
    startAtShell();
    EXPECT_EQ(P::getGaugeMoney(), 200);
    EXPECT_EQ(P::getDailyMigrantNumber(), 1);
    EXPECT_EQ(P::getPendingMigrantNumber(), 0);
}

TEST_F(RewardPointsTest, AStoredCountBeyondWhatCanHaveBeenDeliveredIsRepairedAtStartAndCountedAtOnce)
{
    struct Case {
        int stored;
        // Daily count expected after the start: 1000000 is cut to the limit, the limit itself
        // passes whole, and -5 counts as none.
        int counted;
    };
    // A crafted count of 2^31 - 1 once froze the first frame, counting one delivery a loop.
    for (Case c :
         {Case{INT_MAX, RewardPoints::kMostWaitingDeliveries}, Case{1000000, RewardPoints::kMostWaitingDeliveries},
          Case{RewardPoints::kMostWaitingDeliveries, RewardPoints::kMostWaitingDeliveries}, Case{-5, 0}}) {
        SCOPED_TRACE(c.stored);
        // The store outlives restart(), so each round has to begin from a daily count of zero.
        P::setDailyMigrantNumber(0);
        P::setPendingMigrantNumber(c.stored);
        restart();
        startAtShell();
        driver_->runFrames(2);
        EXPECT_EQ(P::getPendingMigrantNumber(), 0);
        EXPECT_EQ(P::getDailyMigrantNumber(), c.counted);
    }
}

TEST_F(RewardPointsTest, DeliveriesFromOtherThreadsWhileADialogIsOpenAreAllCounted)
{
    startAtShell();
    main()->createAlert("確認", main(), 1, "", [](engine::Node*) {});
    ASSERT_NE(main()->getChildByTag(HelloWorld::kTagAlert), nullptr);
    constexpr int kThreads = 4, kEach = 25, kPoints = 10;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([] {
            // Nothing is captured: the limits are constants and the bridge call is static, so the
            // threads stay off the fixture.
            for (int i = 0; i < kEach; ++i) NativeInterface::addRewardPoint(kPoints);
        });
    // The game keeps running its frames meanwhile.
    driver_->runFrames(3);
    // Joining comes before the last frames, so that all 100 deliveries are handed in when those
    // frames run.
    for (std::thread& t : threads) t.join();
    driver_->runFrames(2);
    EXPECT_EQ(P::getGaugeMoney(), kThreads * kEach * kPoints);
    EXPECT_EQ(P::getDailyMigrantNumber(), kThreads * kEach);
    EXPECT_NE(main()->getChildByTag(HelloWorld::kTagAlert), nullptr);
}

TEST_F(RewardPointsTest, ZeroAndNegativeCountsAddNothingAndHugeOnesSaturate)
{
    startAtShell();
    for (int points : {0, -5, INT_MIN}) {
        deliver(points);
        driver_->runFrames(1);
        EXPECT_EQ(P::getGaugeMoney(), 0) << points;
        EXPECT_EQ(P::getTotalSales(), 0) << points;
        EXPECT_EQ(P::getDailyMigrantNumber(), 0) << points;
    }
    // With 10 and 3 left below the limit, adding INT_MAX would overflow both sums; each stops at
    // INT_MAX, and the delivery still counts as one.
    P::setGaugeMoney(INT_MAX - 10);
    P::setTotalSales(INT_MAX - 3);
    deliver(INT_MAX);
    driver_->runFrames(1);
    EXPECT_EQ(P::getGaugeMoney(), INT_MAX);
    EXPECT_EQ(P::getTotalSales(), INT_MAX);
    EXPECT_EQ(P::getDailyMigrantNumber(), 1);
}

}  // namespace
