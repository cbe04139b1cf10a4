// The star rating of a set of five items, a pure function of the items and fixed data.
#include <algorithm>
#include <cstdio>

#include "catalogue/OnigiriData.h"
#include "catalogue/RecommendData.h"
#include "common/GameConstants.h"
#include "common/StarTables.h"

namespace {
// Rates five items from 1 to 5 by trying rules in a fixed order: the first match decides, and 3 is
// left when none applies. Exact sets are matched through a sorted text key, so item order matters
// neither in the set nor in a table row. The other rules count listed items or repeated numbers.
constexpr int kSetSize = GameConstants::kSetSize;

// Takes the length from the array type, so a table can grow without a count to update; a plain
// pointer does not compile.
template <class T, size_t N>
constexpr int rows(const T (&)[N])
{
    return static_cast<int>(N);
}

int itemStar(int no)
{
    // Without the item data each star reads as 0, so the same-number rules for stars 1 to 3 never
    // match.
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    return data ? data->getOnigiriStar(no).asInt() : 0;
}
}  // namespace

std::string CommonFunction::setKey(const int* set)
{
    int sorted[kSetSize];
    // Sorts a copy, leaving the caller's five numbers in place: {16, 2, 4, 5, 9} gives
    // "002004005009016".
    std::copy(set, set + kSetSize, sorted);
    std::sort(sorted, sorted + kSetSize);
    std::string key;
    key.reserve(3 * kSetSize);
    for (int no : sorted) {
        // Item numbers have at most three digits; anything else keeps its full decimal form.
        if (no >= 0 && no < 1000) {
            key += static_cast<char>('0' + no / 100);
            key += static_cast<char>('0' + no / 10 % 10);
            key += static_cast<char>('0' + no % 10);
        } else {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%03d", no);
            key += buf;
        }
    }
    return key;
}

void CommonFunction::getSortedArray(std::vector<int>& array)
{
    std::sort(array.begin(), array.end());
}

int CommonFunction::getSameNoCount(int star, const int* set)
{
    // Star 0 admits any item: {7, 7, 7, 2, 2} then gives 3, the size of the largest group.
    auto qualifies = [&](int no) { return star == 0 || itemStar(no) == star; };
    int best = 0;
    for (int p = 0; p < kSetSize; ++p) {
        if (!qualifies(set[p])) continue;
        int count = 0;
        for (int q = 0; q < kSetSize; ++q)
            if (set[q] == set[p] && qualifies(set[q])) ++count;
        best = std::max(best, count);
    }
    return best;
}

bool CommonFunction::checkContainList(const int* set, const StructOnigiriNo* list, int count, int need)
{
    int found = 0;
    for (int p = 0; p < kSetSize; ++p)
        for (int i = 0; i < count; ++i)
            if (set[p] == list[i].no) {
                // Counts positions, not distinct numbers: an item held twice counts twice, but a
                // number repeated in the list counts once.
                ++found;
                break;
            }
    return found >= need;
}

bool CommonFunction::checkCompareSet(const int* set, const StructStar* table, int count)
{
    std::string key = setKey(set);
    for (int r = 0; r < count; ++r)
        if (setKey(table[r].no) == key) return true;
    return false;
}

bool CommonFunction::checkCompareRecommend(const int* set)
{
    RecommendData* data = RecommendData::sharedRecommendData();
    // Without the table no set is recommended, and the rating goes on to the later rules.
    if (!data) return false;
    std::string key = setKey(set);
    for (int level = 1; level <= data->getCountOfReccomend(); ++level) {
        std::vector<int> items = data->getItemNumbersByLevel(level);
        // A set of the table that is not five items long can equal no set of five.
        if (items.size() < kSetSize) continue;
        if (setKey(items.data()) == key) return true;
    }
    return false;
}

int CommonFunction::calcStar(const int* set)
{
    using namespace StarTables;
    // Exact sets must come before the one-star items: {75, 77, 78, 79, 80} rates 5 although it
    // holds 80.
    if (checkContainList(set, kTopItems, rows(kTopItems), 1)) return 5;
    if (checkCompareSet(set, kFiveStarSets, rows(kFiveStarSets))) return 5;
    if (checkCompareSet(set, kFourStarSets, rows(kFourStarSets))) return 4;
    if (checkCompareRecommend(set)) return 4;
    // Needs five equal three-star items; the two rules below need three equal one-star items or
    // four equal two-star items.
    if (getSameNoCount(3, set) > 4) return 2;
    if (checkContainList(set, kOneStarItems, rows(kOneStarItems), 1)) return 1;
    if (getSameNoCount(1, set) > 2) return 1;
    if (getSameNoCount(2, set) > 3) return 1;
    return 3;
}

int CommonFunction::calcStar(int a, int b, int c, int d, int e)
{
    int set[kSetSize] = {a, b, c, d, e};
    return calcStar(set);
}
