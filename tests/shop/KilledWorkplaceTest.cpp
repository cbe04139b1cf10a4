// A kill (SIGKILL of the real program) at any moment of an investment or a hire leaves it
// wholly done or not done at all: the price is paid exactly when the level rises or the staff
// member starts work, never one without the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/KillSweep.h"

namespace fs = std::filesystem;

namespace {

// Below the largest 32-bit int, which matters because the hire time is read back through n() as an
// int.
constexpr int64_t kClock = 1766502300;
// The checks compare balances before and after, so the exact sum is free as long as it covers the
// price of an investment or a hire.
constexpr int kMoney = 100000;
// Opens the preparing script and both tests' scripts, so the taps that follow always meet a game
// started in the same way.
const char* const kStartGame = "touch 160 240\nframes 300\n";

using Store = KillSweep::Store;
using Verdict = KillSweep::Verdict;
using Outcome = KillSweep::Outcome;

int n(const Store& s, const std::string& key)
{
    return KillSweep::number(s, key);
}

class KilledWorkplaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/yugemi-killed-workplace-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // Past the tutorial, with the shop's investment and staff screens open and money to spend.
        std::string unlocked =
            "set Yugemi_TutorialProgress_1_0 int 2\nset Yugemi_TutorialStage int 0\nset Yugemi_FunctionStoreInvest int "
            "1\n"
            "set Yugemi_FunctionStoreEmployee int 1\nset Yugemi_GaugeMoney int " +
            std::to_string(kMoney) + "\n";
        // Each of the four kinds has a switch of its own, in addition to the one for the whole
        // screen.
        for (int kind = 1; kind <= 4; ++kind)
            unlocked += "set Yugemi_FunctionStoreInvest_" + std::to_string(kind) + " int 1\n";
        sweep_ = std::make_unique<KillSweep>(YUGEMI_BINARY, dir_, kClock);
        ASSERT_TRUE(sweep_->prepare(std::string(kStartGame) + unlocked));
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string dir_;
    std::unique_ptr<KillSweep> sweep_;
};

TEST_F(KilledWorkplaceTest, AnInvestmentIsPaidAndTheLevelRaisedTogetherOrNotAtAll)
{
    // The investment screen, the shop expansion and its question.
    const std::string toQuestion = std::string(kStartGame) + "tap 1/3/3/32/1\nframes 30\ntap 1/3/4/20/0\nframes 5\n";
    // Only the sign of the payment counts, not the exact price. From 100000 down to 99000 with
    // level 2 is Done; the same payment with level 1 is Broken, and so is level 2 with nothing
    // paid or any gain in money.
    const KillSweep::Check check = [](const Store& before, const Store& after) {
        int paid = n(before, "Yugemi_GaugeMoney") - n(after, "Yugemi_GaugeMoney");
        int level = n(after, "Yugemi_LevelStore_1");
        if (paid == 0 && level == 1) return Verdict{Outcome::NotDone, ""};
        if (paid > 0 && level == 2) return Verdict{Outcome::Done, ""};
        return Verdict{Outcome::Broken, "paid " + std::to_string(paid) + ", level " + std::to_string(level)};
    };
    // The result must lie strictly between zero and the number of moments tried: some kills have
    // to land after the change and some before it, or the sweep has seen only one side.
    int done = sweep_->run(toQuestion, "tap 303/\"tmp_btn_yes.png\"\nframes 5\n", KillSweep::spread(), check);
    EXPECT_GT(sweep_->runAtEveryWriteAndSync(toQuestion, "tap 303/\"tmp_btn_yes.png\"\nframes 5\n", check), 0);
    EXPECT_GT(done, 0);
    EXPECT_LT(done, static_cast<int>(KillSweep::spread().size()));
}

TEST_F(KilledWorkplaceTest, AHireIsPaidAndTheStaffAtWorkTogetherOrNotAtAll)
{
    const std::string toQuestion =
        std::string(kStartGame) + "tap 1/3/3/32/2\nframes 30\ntap \"tmp_btn_hire.png\"\nframes 5\n";
    // Three values have to move together here. A payment with a start time but level 0, for
    // instance, matches neither accepted state and is reported with all three numbers.
    const KillSweep::Check check = [](const Store& before, const Store& after) {
        int paid = n(before, "Yugemi_GaugeMoney") - n(after, "Yugemi_GaugeMoney");
        int since = n(after, "Yugemi_ManageEmployeeSetTime");
        int level = n(after, "Yugemi_ManageEmployeeSetLevel");
        if (paid == 0 && since == 0 && level == 0) return Verdict{Outcome::NotDone, ""};
        if (paid > 0 && since > 0 && level > 0) return Verdict{Outcome::Done, ""};
        return Verdict{Outcome::Broken, "paid " + std::to_string(paid) + ", hired at " + std::to_string(since) +
                                            ", level " + std::to_string(level)};
    };
    // The same bounds as for the investment, so both outcomes of the hire are known to have
    // occurred.
    int done = sweep_->run(toQuestion, "tap 303/\"tmp_btn_yes.png\"\nframes 5\n", KillSweep::spread(), check);
    EXPECT_GT(sweep_->runAtEveryWriteAndSync(toQuestion, "tap 303/\"tmp_btn_yes.png\"\nframes 5\n", check), 0);
    EXPECT_GT(done, 0);
    EXPECT_LT(done, static_cast<int>(KillSweep::spread().size()));
}

}  // namespace
