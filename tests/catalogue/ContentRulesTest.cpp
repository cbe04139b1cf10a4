// The game's content: rules the shipped tables keep so that the catalogue, the ratings and
// the tutorial play well together and a new player climbs steadily. One rule a case.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

#include "common/StarTables.h"
#include "tests/support/ShippedTables.h"

using engine::Value;

namespace {

// Every helper below returns references into the table this hands out, so looking up a field
// copies no table.
const Value& table(const std::string& file)
{
    return shippedTable(file);
}

const Value& items()
{
    return table("ONIGIRI.plist")["ONIGIRI"];
}
// Items are keyed by their number as text, "1" to "100". The rules walk these numbers from 1 to
// itemCount(), so the numbering must have no gaps.
const Value& item(int n)
{
    return items()[std::to_string(n)];
}
int field(int n, const char* key)
{
    return item(n)[key].asInt();
}
int itemCount()
{
    return static_cast<int>(items().size());
}
const Value& recommended()
{
    return table("RECOMMEND.plist")["RECOMMEND"];
}
const Value& store(const char* t)
{
    return table("STORE.plist")["STORE"][t];
}
const Value& labo()
{
    return table("LABO.plist")["LABO"];
}

std::vector<int> recommendedSet(int level)
{
    // Keeps the order of the table; the fifth entry has a meaning of its own in one rule, so
    // callers that compare sets sort a copy.
    std::vector<int> set;
    for (const Value& v : recommended()[std::to_string(level)]["SET"].asArray()) set.push_back(v.asInt());
    return set;
}

std::vector<int> sorted(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// Departments whose level-1 requirement an item misses; 0 means certain from the start.
int unmetAtStart(int n)
{
    // Each comparison adds 0 or 1. Requirements of 1, 2, 1 and 3 give 2, because levels begin at 1
    // and two departments fall short.
    int unmet = 0;
    for (const char* k : {"A", "B", "C", "D"}) unmet += field(n, k) > 1;
    return unmet;
}

// A rule answers "" when it holds, else what breaks it.
struct Rule {
    // Also becomes part of the gtest name, so it may hold only letters, digits and underscores and
    // must differ from the other rules' names.
    const char* name;
    std::function<std::string()> check;
};

std::string unless(bool holds, const std::string& why)
{
    return holds ? "" : why;
}

// The tables are read when a check is called, inside a running test, and not while this array is
// set up. Most checks gather all breaches in one text, so a single run shows everything to be
// corrected.
const Rule kRules[] = {
    {"EveryStarValueIsCommonEnoughToMatter",
     [] {
         // Looking up a value no item has creates a count of 0, so a missing star value is
         // reported like a rare one.
         std::map<int, int> count;
         for (int n = 1; n <= itemCount(); ++n) ++count[field(n, "STAR")];
         constexpr int kAtLeast = 10;  // enough items of each value for the repeat rules to show up
         std::ostringstream why;
         for (int star = 1; star <= 3; ++star)
             if (count[star] < kAtLeast) why << "only " << count[star] << " items have STAR " << star << "; ";
         return why.str();
     }},
    {"AboutOneItemInTenIsSoldForCoins",
     [] {
         int coin = 0;
         for (int n = 1; n <= itemCount(); ++n) coin += field(n, "LOCKTYPE") == 2;
         // With the 100 items the test insists on, the tolerance is two either side of ten.
         return unless(coin >= 8 && coin <= 12, std::to_string(coin) + " items are sold for coins");
     }},
    {"TheFirstCoinItemIsEarlyAndCheap",
     [] {
         // Counting down makes the last assignment the lowest number. It stays 0 when no item is
         // sold for coins, and the test for a positive number then keeps item 0 from being looked
         // up.
         int first = 0;
         for (int n = itemCount(); n >= 1; --n)
             if (field(n, "LOCKTYPE") == 2) first = n;
         constexpr int kEarly = 10, kCheap = 10;  // in the first rows of the order list, a day's coins
         return unless(first > 0 && first <= kEarly && field(first, "COST") <= kCheap,
                       "first coin item " + std::to_string(first));
     }},
    {"ParametersRiseWithTheItemNumber",
     [] {
         // The mean requirement of each ten items is above that of the ten before.
         double previous = 0;
         std::ostringstream why;
         for (int block = 0; block < itemCount() / 10; ++block) {
             double sum = 0;
             for (int n = block * 10 + 1; n <= block * 10 + 10; ++n)
                 for (const char* k : {"A", "B", "C", "D"}) sum += field(n, k);
             // 40 is ten items times four parameters. The comparison is strict, so two blocks with
             // the same mean fail, and the first block only has to be above 0.
             if (sum / 40 <= previous) why << "items " << block * 10 + 1 << ".." << block * 10 + 10 << " do not rise; ";
             previous = sum / 40;
         }
         return why.str();
     }},
    {"TheLastItemsNeedTheTopLevels",
     [] {
         std::ostringstream why;
         // With 100 items this covers 90 to 99 and leaves the crowning item out. One parameter of
         // 9 or more is enough for an item to pass.
         for (int n = itemCount() - 10; n < itemCount(); ++n) {
             int top = 0;
             for (const char* k : {"A", "B", "C", "D"}) top = std::max(top, field(n, k));
             if (top < 9) why << "item " << n << " needs at most level " << top << "; ";
         }
         return why.str();
     }},
    {"TheFirstLabInvestmentMakesARecipeCertain",
     [] {
         // Raising 味 (D) to 2 must turn some early recipe certain, as the lab tutorial promises.
         for (int n = 3; n <= 20; ++n)
             if (field(n, "LOCKTYPE") == 1 && unmetAtStart(n) == 1 && field(n, "D") == 2) return std::string();
         // Reached when no item from 3 to 20 qualified. Exactly one unmet department together with
         // a D of 2 means that D is the one missing, so raising it by one level completes the
         // item.
         return std::string("no early item waits only for 味 at level 2");
     }},
    {"PricesRiseAndTheCrowningItemIsDearest",
     [] {
         std::ostringstream why;
         int top = field(100, "PRICE");
         for (int n = 1; n < itemCount(); ++n) {
             // Item 100 must be strictly dearer than each of the others. Among those, prices are
             // compared ten numbers apart, 1 with 11 up to 89 with 99, so neighbours may cost the
             // same or dip a little.
             if (field(n, "PRICE") >= top) why << "item " << n << " is as dear as item 100; ";
             if (n + 10 < itemCount() && field(n + 10, "PRICE") <= field(n, "PRICE"))
                 why << "item " << n + 10 << " is not dearer than item " << n << "; ";
         }
         return why.str();
     }},
    {"ItemNamesAreDistinct",
     [] {
         std::set<std::string> names;
         for (int n = 1; n <= itemCount(); ++n)
             if (!names.insert(item(n)["NAME"].asString()).second)
                 return "item " + std::to_string(n) + " repeats a name";
         // Spelled std::string() and not "" because the return statements of a lambda without a
         // declared return type must all agree.
         return std::string();
     }},
    {"TheSetTableHasAFewEntries",
     [] { return unless(table("ONIGIRI.plist")["SET"].size() >= 3, "fewer than three predefined sets"); }},
    {"TenRecommendedSets", [] { return unless(recommended().size() == 10, "not ten recommended sets"); }},
    {"RecommendedSetsAreTheirOwnCombinations",
     [] {
         // A recommended set shows four stars; as a fixed set it would rate otherwise.
         std::ostringstream why;
         std::set<std::vector<int>> seen;
         for (int level = 1; level <= static_cast<int>(recommended().size()); ++level) {
             // Sorted before comparing, since a combination is the same whatever the order of its
             // items. The rows of the star tables are sorted in the same way.
             std::vector<int> set = sorted(recommendedSet(level));
             if (!seen.insert(set).second) why << "set " << level << " repeats another; ";
             for (const auto& row : StarTables::kFiveStarSets)
                 if (sorted({row.no[0], row.no[1], row.no[2], row.no[3], row.no[4]}) == set)
                     why << "set " << level << " is a five-star set; ";
             for (const auto& row : StarTables::kFourStarSets)
                 if (sorted({row.no[0], row.no[1], row.no[2], row.no[3], row.no[4]}) == set)
                     why << "set " << level << " is a four-star set; ";
             for (int n : set) {
                 // True when the item stands in the one-star table. Such items are kept out of
                 // recommended sets, and so is item 100.
                 bool fiery = std::any_of(std::begin(StarTables::kOneStarItems), std::end(StarTables::kOneStarItems),
                                          [n](const StructOnigiriNo& o) { return o.no == n; });
                 if (n == 100 || fiery) why << "set " << level << " holds item " << n << "; ";
             }
         }
         return why.str();
     }},
    {"TheFirstRecommendedSetIsWithinEarlyReach",
     [] {
         // Its first four recipes are at most one department short at the start, so the
         // recommended-set tutorial follows soon after ten recipes.
         std::ostringstream why;
         std::vector<int> set = recommendedSet(1);
         // Leaves out the fifth item, which does not open through department levels alone. Writing
         // i + 1 < size() also avoids subtracting from an unsigned 0 when a set is empty.
         for (size_t i = 0; i + 1 < set.size(); ++i)
             if (field(set[i], "LOCKTYPE") != 1 || unmetAtStart(set[i]) > 1 || set[i] > 12)
                 why << "item " << set[i] << " is not an early recipe; ";
         return why.str();
     }},
    {"RecommendedSetsClimbTheCatalogue",
     [] {
         // The last set gathers late recipes, the first early ones.
         std::vector<int> first = recommendedSet(1), last = recommendedSet(10);
         // Compares the highest number of the first set with 15 and the lowest of the last with
         // 80, so a single stray item is enough to fail.
         return unless(
             *std::max_element(first.begin(), first.end()) <= 15 && *std::min_element(last.begin(), last.end()) >= 80,
             "sets do not climb");
     }},
    {"ShelvesGrowAndPromotionsShorten",
     [] {
         std::ostringstream why;
         // An exact comparison is fine here, since 1.0 has an exact floating-point form.
         if (store("SPEED")["1"]["SPEED"].asDouble() != 1.0) why << "SPEED level 1 is not 1.0; ";
         for (int l = 2; l <= 10; ++l) {
             std::string at = std::to_string(l), before = std::to_string(l - 1);
             // Each level from 2 to 10 is held against the one before. Shelf counts must grow,
             // while the speed value must shrink, because a smaller one means a faster promotion.
             if (store("SHELF")[at]["COUNT"].asInt() <= store("SHELF")[before]["COUNT"].asInt())
                 why << "SHELF level " << l << " holds no more sets; ";
             if (store("SPEED")[at]["SPEED"].asDouble() >= store("SPEED")[before]["SPEED"].asDouble())
                 why << "SPEED level " << l << " is no faster; ";
         }
         return why.str();
     }},
    {"EveryLevelCostsMoreThanTheOneBefore",
     [] {
         std::ostringstream why;
         // Starts at level 3, whose price is compared with level 2, the first level that is
         // bought; a price at level 1 plays no part. Pointers let the loop visit the five tables
         // without copying them.
         for (const Value* t : {&store("SHELF"), &store("SPEED"), &store("PART"), &store("RESEARCH"), &labo()})
             for (int l = 3; l <= 10; ++l)
                 if ((*t)[std::to_string(l)]["PRICE"].asInt() <= (*t)[std::to_string(l - 1)]["PRICE"].asInt())
                     why << "a level-" << l << " price does not rise; ";
         return why.str();
     }},
    {"StaffTablesOfferCoinAndMoneyLevels",
     [] {
         std::ostringstream why;
         for (const Value* staff : {&store("ASSISTANT"), &labo()["ASSISTANT"]}) {
             int coin = 0;
             for (const auto& [level, row] : staff->asDictionary()) coin += row["LOCKTYPE"].asInt() == 2;
             // Both kinds of payment must occur: no coin rows at all fails, and so does a table
             // made up of nothing else.
             if (staff->size() < 10 || coin == 0 || coin == static_cast<int>(staff->size()))
                 why << "a staff table lacks ten levels or a mix of payments; ";
         }
         return why.str();
     }},
    {"TheFirstInvestmentFitsTheFirstSession",
     [] {
         // Half an hour of selling the starting recipe at shop level 1, plus the opening
         // tutorial's 3,000, pays for the cheapest investment.
         constexpr int kTutorialPresent = 3000, kSessionSeconds = 30 * 60, kSecondsPerSet = 30;
         // A set holds five items, here all the starting recipe. The session has room for 1800 /
         // 30 = 60 sets, so at an example price of 10 a set earns 50 and the total is 3000 + 60 ×
         // 50 = 6000.
         int perSet = 5 * field(1, "PRICE");
         int earned = kTutorialPresent + kSessionSeconds / kSecondsPerSet * perSet;
         // Level 2 is the first step that costs anything to reach, so the lab's level 2 and those
         // of the four shop tables compete for the lowest price.
         int cheapest = labo()["2"]["PRICE"].asInt();
         for (const char* t : {"SHELF", "SPEED", "PART", "RESEARCH"})
             cheapest = std::min(cheapest, store(t)["2"]["PRICE"].asInt());
         return unless(cheapest <= earned, "the cheapest investment costs " + std::to_string(cheapest));
     }},
    {"AllRecipesWithinWeeksOfDailyPlay",
     [] {
         // Research minutes of every lab recipe, and the coins of every coin recipe at the ten
         // a day the objectives pay, stay within a month of play.
         constexpr int kMonth = 30, kCoinsADay = 10, kLabHoursADay = 4;
         int minutes = 0, coins = 0;
         // Item 1 is the starting recipe and needs neither research nor coins. Each other item
         // counts towards one budget only: coins for LOCKTYPE 2, minutes for the rest. Parameters
         // of 3, 2, 0 and 1 add 8 minutes.
         for (int n = 2; n <= itemCount(); ++n) {
             if (field(n, "LOCKTYPE") == 2)
                 coins += field(n, "COST");
             else
                 minutes += (field(n, "A") + field(n, "B") + field(n, "C") + field(n, "D") + 2);
         }
         // The limits come to 30 × 4 × 60 = 7200 minutes and 30 × 10 = 300 coins, and both must
         // hold.
         return unless(minutes <= kMonth * kLabHoursADay * 60 && coins <= kMonth * kCoinsADay,
                       std::to_string(minutes) + " research minutes, " + std::to_string(coins) + " coins");
     }},
    {"DialogueGroupsHaveEightLinesEach",
     [] {
         std::ostringstream why;
         // Eight is a minimum, so a longer group passes.
         for (const char* g : {"INVASION", "TRIVIA", "PLAY"})
             if (table("SERIF.plist")["SERIF"][g].size() < 8) why << g << " has fewer than eight lines; ";
         return why.str();
     }},
    {"ObjectivesUseAllFiveCounters",
     [] {
         std::set<int> types;
         for (const auto& [n, o] : table("OBJECTIVE.plist")["OBJECTIVE"].asDictionary())
             types.insert(o["TYPE"].asInt());
         // Equality works in both directions: a type outside 0 to 4 fails just as an unused
         // counter does.
         return unless(types == std::set<int>{0, 1, 2, 3, 4}, "some counter has no objective");
     }},
    {"HelpCoversEveryFeature",
     [] {
         // At least ten pages, and every feature named in some page title.
         std::string titles;
         // All titles are joined into one text, so a word may stand in any of them and one page
         // can cover several features.
         for (const auto& [n, p] : table("HOWTOPLAY.plist")["HOWTOPLAY"].asDictionary())
             titles += p["TITLE"].asString();
         std::ostringstream why;
         if (table("HOWTOPLAY.plist")["HOWTOPLAY"].size() < 10) why << "fewer than ten pages; ";
         for (const char* word :
              {"セット", "販売", "人気", "オススメ", "レシピ", "投資", "店員", "助手", "コイン", "目標", "出稼ぎ"})
             if (titles.find(word) == std::string::npos) why << word << " has no page; ";
         return why.str();
     }},
    {"TipsAreManyAndSomeWait",
     [] {
         int locked = 0;
         const Value& tips = table("LOADING.plist")["LOADING"];
         for (const auto& [n, t] : tips.asDictionary()) locked += t["LOCK"].asInt() != 0;
         // The half is rounded down and must not be reached: with 13 tips it is 6, so at most 5
         // may be locked. At least one has to be.
         return unless(tips.size() >= 12 && locked > 0 && locked < static_cast<int>(tips.size()) / 2,
                       "tips: " + std::to_string(tips.size()) + ", locked: " + std::to_string(locked));
     }},
};

// Names the rule in test output instead of dumping its bytes.
void PrintTo(const Rule& rule, std::ostream* out)
{
    *out << rule.name;
}

// Turns each rule into a test case of its own, so one broken rule does not hide the others.
class ContentRuleTest : public testing::TestWithParam<Rule> {};

TEST_P(ContentRuleTest, Holds)
{
    // Several rules name fixed numbers such as 100 or 80, which make sense only for a catalogue of
    // this size, so the case ends here if it differs.
    ASSERT_EQ(itemCount(), 100);
    EXPECT_EQ(GetParam().check(), "");
}

// The generator replaces gtest's running index by the rule's name, which gives
// Content/ContentRuleTest.Holds/TenRecommendedSets and lets one rule be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Content, ContentRuleTest, testing::ValuesIn(kRules),
                         [](const testing::TestParamInfo<Rule>& info) { return std::string(info.param.name); });

}  // namespace
