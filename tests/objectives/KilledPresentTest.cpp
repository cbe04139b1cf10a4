// An attained objective's coin is owed from the moment it is attained: a kill (SIGKILL of the
// real program) while its present is open, or while it closes, neither loses the coin nor pays
// it twice, and the next start pays what is still owed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/support/KillSweep.h"

namespace fs = std::filesystem;

namespace {

// Every process in these tests runs at this one time, so a sale whose completion is stamped 200
// seconds earlier is already complete whenever the game starts.
constexpr int64_t kClock = 1766502300;
const char* const kStartGame = "touch 160 240\nframes 300\n";
// The objective "collect one sale" is number 1: index 0.
const char* const kOwed = "Yugemi_ObjectivePresentOwed_0";

using Store = KillSweep::Store;
using Verdict = KillSweep::Verdict;
using Outcome = KillSweep::Outcome;

int n(const Store& s, const std::string& key)
{
    return KillSweep::number(s, key);
}

// Plants a finished sale in a prepared save that both tests start from. The directory is made new
// for each test, so no save is shared.
class KilledPresentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/yugemi-killed-present-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        std::string sale;
        for (int pos = 1; pos <= 5; ++pos) sale += "set Yugemi_StoreOnigiriNo_" + std::to_string(pos) + " int 1\n";
        sale += "set Yugemi_StoreOnigiriCount int 3\nset Yugemi_StoreOnigiriPrice int 100\n";
        sale += "set Yugemi_StoreOnigiriSetTime int " + std::to_string(kClock - 300) + "\n";
        sale += "set Yugemi_StoreOnigiriCompTime int " + std::to_string(kClock - 200) + "\n";
        sweep_ = std::make_unique<KillSweep>(YUGEMI_BINARY, dir_, kClock);
        ASSERT_TRUE(sweep_->prepare(std::string(kStartGame) + sale));
    }
    void TearDown() override { fs::remove_all(dir_); }

    // From the prepared save: the sale collected, its result closed, the present open.
    static std::string toOpenPresent()
    {
        // Begins with the start-up steps again because each run is a new process. The last line
        // makes the script itself demand that node 20004 is there, so no kill is timed against a
        // present that did not open.
        return std::string(kStartGame) + "tap \"shop_btn_get.png\"\nframes 30\ntouch 160 240\nframes 10\n" +
               "expect-exists 20004 1\n";
    }

    std::string dir_;
    std::unique_ptr<KillSweep> sweep_;
};

TEST_F(KilledPresentTest, ClosingThePresentPaysTheCoinOnceOrLeavesItOwed)
{
    // Coin and debt must change together. Coins +0 with owed 1 is a payment not made yet, +1 with
    // owed 0 a finished one. Coins +0 with owed 0 would be a lost coin, and +1 with owed 1 a
    // second payment waiting, so both end as Broken.
    const KillSweep::Check check = [](const Store& before, const Store& after) {
        int coins = n(after, "Yugemi_GaugeCoin") - n(before, "Yugemi_GaugeCoin");
        int owed = n(after, kOwed);
        if (n(before, kOwed) != 1) return Verdict{Outcome::Broken, "nothing owed while open"};
        if (coins == 0 && owed == 1) return Verdict{Outcome::NotDone, ""};
        if (coins == 1 && owed == 0) return Verdict{Outcome::Done, ""};
        return Verdict{Outcome::Broken, "coins +" + std::to_string(coins) + ", owed " + std::to_string(owed)};
    };
    int done = sweep_->run(toOpenPresent(), "touch 160 240\nframes 5\n", KillSweep::spread(), check);
    EXPECT_GT(sweep_->runAtEveryWriteAndSync(toOpenPresent(), "touch 160 240\nframes 5\n", check), 0);
    // The count has to lie strictly between zero and the number of kill points: a sweep whose
    // kills all fell before the payment, or all after it, would prove nothing about the moment
    // between.
    EXPECT_GT(done, 0);
    EXPECT_LT(done, static_cast<int>(KillSweep::spread().size()));
}

TEST_F(KilledPresentTest, APresentAKillLeftOpenIsPaidAtTheNextStartOnce)
{
    const std::string save = dir_ + "/save.db";
    fs::copy_file(dir_ + "/prepared.db", save);
    {
        // The block ends the game object before the save is read and before another process opens
        // it.
        GameProcess game(YUGEMI_BINARY, save, kClock);
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.play(toOpenPresent()));
        ASSERT_TRUE(game.killNow());
    }
    Store left = GameProcess::storeOnDisk(YUGEMI_BINARY, save, kClock);
    EXPECT_EQ(n(left, "Yugemi_GaugeCoin"), 0);
    EXPECT_EQ(n(left, kOwed), 1);
    // The first start pays the debt; the second runs on the same save and must still find one
    // coin, not two.
    for (int start = 0; start < 2; ++start) {
        GameProcess next(YUGEMI_BINARY, save, kClock);
        ASSERT_TRUE(next.started());
        ASSERT_TRUE(next.play(std::string(kStartGame) + "expect-exists 20004 0\n"));
        EXPECT_EQ(next.finish(), 0);
        Store paid = GameProcess::storeOnDisk(YUGEMI_BINARY, save, kClock);
        EXPECT_EQ(n(paid, "Yugemi_GaugeCoin"), 1) << "start " << start;
        EXPECT_EQ(n(paid, kOwed), 0) << "start " << start;
    }
}

}  // namespace
