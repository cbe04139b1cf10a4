// The real program played with its clock set past 2038 and far beyond: a sale, a hire, a
// research and a day change each keep their times whole, so nothing ends at once, nothing
// never ends, and a new day comes once a day.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;

namespace {

using Store = std::map<std::string, std::string>;

int64_t number(const Store& s, const std::string& key)
{
    auto it = s.find(key);
    return it == s.end() ? 0 : std::stoll(it->second);
}

// A player past the opening with item 1 owned and the last set of five of it on the stand.
const char* const kPastTheOpening =
    "touch 160 240\nframes 200\nset Yugemi_TutorialStage int 0\nset Yugemi_TutorialProgress_1_0 int 2\n"
    "set Yugemi_FunctionStoreEmployee int 1\nset Yugemi_StorePreviousOnigiriNo_1 int 1\n"
    "set Yugemi_StorePreviousOnigiriNo_2 int 1\nset Yugemi_StorePreviousOnigiriNo_3 int 1\n"
    "set Yugemi_StorePreviousOnigiriNo_4 int 1\nset Yugemi_StorePreviousOnigiriNo_5 int 1\n"
    "set Yugemi_GaugeMoney int 50000\nrestart\ntouch 160 240\nframes 200\n";
const char* const kStartASale =
    "tap \"shop_btn_make_1.png\"\nframes 24\ntap \"shop_btn_sell.png\"\nframes 12\ntap \"tmp_btn_yes.png\"\n"
    "frames 30\n";
const char* const kHireStaff =
    "tap \"shop_staff_2.png\"\nframes 30\ntap \"tmp_btn_hire.png\"\nframes 12\ntap \"tmp_btn_yes.png\"\nframes 30\n";
// An hour later: collect, close the result and the objective's present.
const char* const kCollect =
    "sleep 3600\nframes 24\ntap \"shop_btn_get.png\"\nframes 30\ntouch 160 240\nframes 30\ntouch 160 240\nframes 30\n";
// Item 2 (certain) ordered in the lab, the present of the day's first research taken.
const char* const kOrderResearch =
    "tap 1/20/10\nframes 12\ntap \"study_btn_make.png\"\nframes 12\ntap \"study_per_1.png\"\nframes 12\n"
    "tap 300/11/1015\nframes 12\ntap 302/3/2\nframes 12\ntouch 160 240\nframes 24\ntouch 160 240\nframes 48\n";
const char* const kReceive =
    "sleep 400\nframes 24\ntap 1/4/3/12/5\nframes 72\ntap 1/4/3/12/6\nframes 12\ntouch 160 240\nframes 12\n";
const char* const kStartAgain = "restart\ntouch 160 240\nframes 200\n";

class FarFutureTest : public ::testing::TestWithParam<int64_t> {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/yugemi-far-future-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Plays `lines` and reads the store after them.
    Store play(GameProcess& game, const std::string& lines)
    {
        std::vector<std::string> out;
        EXPECT_TRUE(game.play(lines + "store Yugemi_\n", &out)) << "the game ended while playing:\n" << lines;
        return GameProcess::parse(out);
    }
    fs::path dir_;
};

TEST_P(FarFutureTest, ASaleAHireAResearchAndADayChangeKeepTheirTimes)
{
    const int64_t clock = GetParam();
    GameProcess game(YUGEMI_BINARY, (dir_ / "save.db").string(), clock);
    ASSERT_TRUE(game.started());
    Store s = play(game, kPastTheOpening);
    const int64_t day = number(s, "Yugemi_DailyResetTime");
    EXPECT_GE(day, clock);
    EXPECT_LT(day, clock + 60);

    s = play(game, kStartASale);
    const int64_t saleStart = number(s, "Yugemi_StoreOnigiriSetTime");
    EXPECT_GE(saleStart, clock);
    EXPECT_LT(saleStart, clock + 120);
    // Three sets at 60 s each: under way, not over at once.
    EXPECT_EQ(number(s, "Yugemi_StoreOnigiriCompTime") - saleStart, 180);
    s = play(game, "expect-visible \"shop_btn_get.png\" 0\n" + std::string(kHireStaff));
    EXPECT_EQ(number(s, "Yugemi_ManageEmployeeSetLevel"), 1);
    EXPECT_GE(number(s, "Yugemi_ManageEmployeeSetTime"), saleStart);
    EXPECT_LT(number(s, "Yugemi_ManageEmployeeSetTime"), saleStart + 60);
    const int64_t moneyBefore = number(s, "Yugemi_GaugeMoney");
    s = play(game, kCollect);
    EXPECT_EQ(number(s, "Yugemi_StoreOnigiriSetTime"), 0) << "the sale ended and was collected";
    EXPECT_EQ(number(s, "Yugemi_GaugeMoney"), moneyBefore + 300);
    const int64_t coins = number(s, "Yugemi_GaugeCoin");

    s = play(game, kOrderResearch);
    const int64_t researchStart = number(s, "Yugemi_StudyRecipeSetTime");
    EXPECT_GT(researchStart, saleStart + 3600);
    EXPECT_EQ(number(s, "Yugemi_StudyRecipeCompTime") - researchStart, 360);
    s = play(game, kReceive);
    EXPECT_EQ(number(s, "Yugemi_PossessRecipe_1_002"), 1);
    EXPECT_EQ(number(s, "Yugemi_StudyRecipeSetTime"), 0);

    // Ten minutes later the same day goes on; a day later a new one begins, once.
    s = play(game, "sleep 600\n" + std::string(kStartAgain));
    EXPECT_EQ(number(s, "Yugemi_DailyResetTime"), day);
    EXPECT_EQ(number(s, "Yugemi_DailySalesNumber"), 1);
    EXPECT_EQ(number(s, "Yugemi_GaugeCoin"), coins + 1) << "the research's present only";
    s = play(game, "sleep 86400\n" + std::string(kStartAgain));
    const int64_t nextDay = number(s, "Yugemi_DailyResetTime");
    EXPECT_GE(nextDay, day + 86400);
    EXPECT_EQ(number(s, "Yugemi_DailySalesNumber"), 0);
    s = play(game, "sleep 600\n" + std::string(kStartAgain));
    EXPECT_EQ(number(s, "Yugemi_DailyResetTime"), nextDay);
    EXPECT_EQ(game.finish(), 0);
}

// Past 2^31 (2038), twenty seconds before it, at 2^32, at 2^40 and at the latest clock the
// command line takes.
INSTANTIATE_TEST_SUITE_P(Clocks, FarFutureTest,
                         ::testing::Values(int64_t{2200040000}, int64_t{2147483628}, int64_t{4294967296},
                                           int64_t{1099511627776}, int64_t{1000000000000000}));

}  // namespace
