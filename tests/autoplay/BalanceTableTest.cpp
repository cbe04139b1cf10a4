/*
 * Feeds hand-written run figures to BalanceTable and checks which balance goals come out as met
 * and how the page prints them. The figures are strings, as a run reports them, and no game is
 * played. The helper run builds one run, goals judges the runs together, and the helper goal picks
 * a verdict by the start of its text.
 */
#include <gtest/gtest.h>

#include "autoplay/BalanceTable.h"

namespace {

using BalanceRun = BalanceTable::Run;

// The style flags are derived from leftOut and overwrite such keys in figures. A name that matches
// none of the three leaves the flags at "0", so a misspelt one would count as a full run.
BalanceRun run(int perDay, const std::string& leftOut, std::map<std::string, std::string> figures)
{
    BalanceRun r;
    figures["visits_per_day"] = std::to_string(perDay);
    figures["ignore_stars"] = leftOut == "no stars" ? "1" : "0";
    figures["no_staff"] = leftOut == "no staff" ? "1" : "0";
    figures["no_assistants"] = leftOut == "no assistants" ? "1" : "0";
    r.figures = figures;
    return r;
}

// Matches only at position 0 and returns the first hit, so start must be long enough to tell two
// goals apart. With no match the test is marked failed, even where the caller expects a goal not
// met.
const BalanceTable::Goal& goal(const std::vector<BalanceTable::Goal>& goals, const std::string& start)
{
    for (const auto& g : goals)
        if (g.text.rfind(start, 0) == 0) return g;
    // Static because a reference to it is returned and must outlive the call.
    static BalanceTable::Goal none{"missing", "", false};
    ADD_FAILURE() << "no goal " << start;
    return none;
}

// The goals read off the runs: a system pays by money or by days; a milestone not reached
// counts as ever so late.
TEST(BalanceTableTest, EachGoalIsReadFromTheRunsThatShowIt)
{
    std::vector<BalanceRun> runs = {
        run(6, "",
            {{"all_recipes_day", "16.0"},
             {"largest_shop_day", "9.0"},
             {"last_investment_day", "12.0"},
             {"money_earned", "1000"},
             {"money_spent", "600"},
             {"money_earned_by_all_recipes", "1000"},
             {"longest_idle_run", "2"},
             {"sales_recommended", "4"},
             {"sales_five_stars", "1"}}),
        run(6, "no stars",
            {{"all_recipes_day", "16.5"}, {"largest_shop_day", "9.5"}, {"money_earned_by_all_recipes", "950"}}),
        run(6, "no staff",
            {{"all_recipes_day", "16.0"}, {"largest_shop_day", "10.0"}, {"money_earned_by_all_recipes", "990"}}),
        run(6, "no assistants", {{"all_recipes_day", "-"}, {"money_earned_by_all_recipes", "990"}}),
        run(24, "",
            {{"all_recipes_day", "17.0"},
             {"last_investment_day", "5.0"},
             {"money_earned", "1000"},
             {"money_spent", "400"},
             {"longest_idle_run", "4"}}),
    };
    const auto goals = BalanceTable::goals(runs);
    // The longest idle run is 2 visits in the first run and 4 in the last, on either side of the
    // limit of 3.
    EXPECT_TRUE(goal(goals, "6 a day: at most 3 visits").met);
    EXPECT_FALSE(goal(goals, "24 a day: at most 3 visits").met);
    EXPECT_TRUE(goal(goals, "6 a day: the last investment").met);
    EXPECT_FALSE(goal(goals, "24 a day: the last investment").met);
    // 600 of 1000 earned is spent at six visits, but only 400 of 1000 at 24.
    EXPECT_TRUE(goal(goals, "6 a day: at least half").met);
    EXPECT_FALSE(goal(goals, "24 a day: at least half").met);
    EXPECT_FALSE(goal(goals, "6 a day: no stars").met) << "5 % and half a day";
    EXPECT_TRUE(goal(goals, "6 a day: no staff").met) << "the largest shop a day later";
    EXPECT_TRUE(goal(goals, "6 a day: no assistants").met) << "100 recipes never reached";
    // The run with 24 visits has its recipes on day 17.0, later than day 16.0 with six.
    EXPECT_FALSE(goal(goals, "a keen player").met);
    EXPECT_TRUE(goal(goals, "6 a day: 100 recipes between").met);
    EXPECT_TRUE(goal(goals, "6 a day: the recommended sets").met);

    // This run has "-" for the recipes and no shop figure at all, so an absent figure must print
    // as not reached too.
    const std::string page = BalanceTable::page(runs, {{6, "balance/chart-6.png"}});
    EXPECT_NE(page.find("| 6 a day, no assistants | not reached | not reached |"), std::string::npos) << page;
    EXPECT_NE(page.find("![6 a day](balance/chart-6.png)"), std::string::npos);
}

}  // namespace
