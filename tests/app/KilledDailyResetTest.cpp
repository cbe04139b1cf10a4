// The first start of a new day resets the daily objectives: a kill (SIGKILL of the real program)
// at any moment of it leaves yesterday's state whole or today's reset whole, never yesterday's
// attained objectives and sets carried over beside a new reset time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/KillSweep.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kYesterday = 1766502300;
constexpr int64_t kToday = kYesterday + 24 * 60 * 60;
const char* const kStartGame = "touch 160 240\nframes 300\n";

using Store = KillSweep::Store;
using Verdict = KillSweep::Verdict;
using Outcome = KillSweep::Outcome;

int n(const Store& s, const std::string& key)
{
    return KillSweep::number(s, key, -1);
}

// The day's state: the counters, the tweet, the sets collected and the attained flags.
std::string dayOf(const Store& s)
{
    std::string day;
    for (const char* counter : {"DailySalesNumber", "DailySalesKinds", "DailyStudyNumber", "DailyMigrantNumber"})
        day += std::to_string(n(s, std::string("Yugemi_") + counter)) + " ";
    auto tweet = s.find("Yugemi_DailyIsTweet");
    day += tweet == s.end() ? "absent " : tweet->second + " ";
    for (int i = 0; i < 10; ++i) {
        auto set = s.find("Yugemi_DailySalesSet_" + std::to_string(i));
        day += set == s.end() ? "absent," : "[" + set->second + "],";
    }
    for (int i = 0; i < 10; ++i) day += std::to_string(n(s, "Yugemi_AttainObjective_" + std::to_string(i)));
    return day;
}

const std::string kResetDay = "0 0 0 0 false [],[],[],[],[],[],[],[],[],[],0000000000";

class KilledDailyResetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/yugemi-killed-day-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string dir_;
};

TEST_F(KilledDailyResetTest, YesterdayStaysWholeOrTodayIsWhollyReset)
{
    KillSweep sweep(YUGEMI_BINARY, dir_, kYesterday);
    // Yesterday: a sale collected (one sale, one kind, its set, the first objective attained
    // and its present closed).
    std::string day;
    for (int pos = 1; pos <= 5; ++pos) day += "set Yugemi_StoreOnigiriNo_" + std::to_string(pos) + " int 1\n";
    day += "set Yugemi_StoreOnigiriCount int 3\nset Yugemi_StoreOnigiriPrice int 100\n";
    day += "set Yugemi_StoreOnigiriSetTime int " + std::to_string(kYesterday - 300) + "\n";
    day += "set Yugemi_StoreOnigiriCompTime int " + std::to_string(kYesterday - 200) + "\n";
    day += "restart\n" + std::string(kStartGame) + "tap \"shop_btn_get.png\"\nframes 30\ntouch 160 240\nframes 10\n";
    day += "touch 160 240\nframes 5\nexpect-store Yugemi_DailySalesNumber 1\nexpect-store Yugemi_AttainObjective_0 1\n";
    ASSERT_TRUE(sweep.prepare(std::string(kStartGame) + day));

    sweep.setClock(kToday);
    std::vector<int> delays{KillSweep::kBeforeTheAction};
    for (int us = 0; us <= 30000; us += 1500) delays.push_back(us);
    delays.push_back(KillSweep::kAfterTheAction);
    const KillSweep::Check check = [](const Store& before, const Store& after) {
        int was = n(before, "Yugemi_DailyResetTime"), now = n(after, "Yugemi_DailyResetTime");
        if (now == was && dayOf(after) == dayOf(before)) return Verdict{Outcome::NotDone, ""};
        if (now >= kToday && dayOf(after) == kResetDay) return Verdict{Outcome::Done, ""};
        return Verdict{Outcome::Broken, "reset time " + std::to_string(now) + ", day " + dayOf(after)};
    };
    int done = sweep.run("", kStartGame, delays, check);
    EXPECT_GT(sweep.runAtEveryWriteAndSync("", kStartGame, check), 0);
    EXPECT_GT(done, 0) << "no kill came after the reset";
    EXPECT_LT(done, static_cast<int>(delays.size())) << "no kill came before it";
}

}  // namespace
