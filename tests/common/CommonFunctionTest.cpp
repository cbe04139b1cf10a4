/*
 * Checks the small shared helpers for number text, random integers, the daily reset, frame names
 * and sorting, mostly at the edges of their ranges. The random and date tests first put a seeded
 * source or a hand-set clock into the Director, and the helpers then read from there, so results
 * do not depend on chance or on the time of the run. The date test also sets the process's time
 * zone and removes it again at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/CommonFunction.h"
#include "engine/runtime/Director.h"
#include "save/ObjectiveStore.h"
#include "tests/support/GameFixture.h"

namespace {

class CommonFunctionTest : public GameFixture {};

TEST_F(CommonFunctionTest, CommaFormat)
{
    // -123 must not get a comma straight after its sign. The lowest int is written as a
    // subtraction because 2147483648 does not fit an int; for the same reason it cannot simply be
    // negated while formatting.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-1234, "-1,234"},
        {-123, "-123"},
        {2147483647, "2,147,483,647"},
        {-2147483647 - 1, "-2,147,483,648"},
    };
    for (auto [n, text] : cases) EXPECT_EQ(CommonFunction::getFormatCommaString(n), text) << n;
}

TEST_F(CommonFunctionTest, RandomIntegersStayInTheirRange)
{
    // The fixed seed repeats the same draws in each run, so whether all five values turn up does
    // not vary.
    engine::Director::instance().setRandom(std::make_shared<engine::RandomSource>(7));
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(CommonFunction::getRandInt(1, 1), 1);
        int v = CommonFunction::getRandInt(1, 5);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 5);
        seen.insert(v);
    }
    // All of 1 to 5 must have appeared, so both bounds are part of the range.
    EXPECT_EQ(seen.size(), 5u);
    int wide = CommonFunction::getRandInt(-2147483647 - 1, 2147483647);
    (void)wide;  // the whole range must not overflow (UBSan watches this line)
}

TEST_F(CommonFunctionTest, NewDayIsAChangeOfTheLocalDate)
{
    // In a POSIX zone string the sign is reversed: "JST-9" is nine hours ahead of UTC. tzset makes
    // the change take effect.
    setenv("TZ", "JST-9", 1);
    tzset();
    // 2025-12-23 23:55 and 2025-12-24 00:05 at UTC+9.
    const int64_t beforeMidnight = 1766501700, afterMidnight = 1766502300;
    auto clock = std::make_shared<engine::ManualWallClock>(afterMidnight);
    engine::Director::instance().setWallClock(clock);
    PrivateUserDefault::setDailyResetTime(static_cast<int>(beforeMidnight));
    EXPECT_TRUE(CommonFunction::compDailyTime()) << "ten minutes across midnight";
    // 00:04 and 00:05 on the same date, so no new day, though the pair is closer than the one
    // before only by minutes.
    PrivateUserDefault::setDailyResetTime(static_cast<int>(afterMidnight - 60));
    EXPECT_FALSE(CommonFunction::compDailyTime());
    PrivateUserDefault::setDailyResetTime(0);
    EXPECT_TRUE(CommonFunction::compDailyTime()) << "never reset";
    // The checks above are EXPECTs, which let the test run on after a failure, so the zone is
    // removed in either case.
    unsetenv("TZ");
    tzset();
}

TEST_F(CommonFunctionTest, FrameNamesCountUpOrDown)
{
    EXPECT_EQ(CommonFunction::frameNames("f_%d.png", 1, 6).size(), 6u);
    EXPECT_EQ(CommonFunction::frameNames("f_%d.png", 3, 1),
              (std::vector<std::string>{"f_3.png", "f_2.png", "f_1.png"}));
    EXPECT_EQ(CommonFunction::frameNames("f_%d.png", 4, 4), (std::vector<std::string>{"f_4.png"}));
}

TEST_F(CommonFunctionTest, SortIndexAscIsAStrictOrder)
{
    EXPECT_TRUE(CommonFunction::sortIndexAsc(2, 7));
    EXPECT_FALSE(CommonFunction::sortIndexAsc(7, 2));
    EXPECT_FALSE(CommonFunction::sortIndexAsc(7, 7)) << "equal items are not ordered";
    // A long run of equal items is where a non-strict comparator walks out of the range.
    std::vector<int> items(64, 5);
    // The only smaller item goes in last, so the sort has to carry it past all 64 equal ones.
    items.push_back(1);
    std::sort(items.begin(), items.end(), CommonFunction::sortIndexAsc);
    EXPECT_EQ(items.front(), 1);
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(), CommonFunction::sortIndexAsc));
}

}  // namespace
