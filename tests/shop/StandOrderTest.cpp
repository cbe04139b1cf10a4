/*
 * Checks how tapped items are lined up on the stand: sorted() gives the ascending row, and
 * lastIndexOf() then finds the place of the newest item in it.
 */
#include <gtest/gtest.h>

#include "shop/StandOrder.h"

namespace {

struct StandCase {
    std::vector<int> tapped;
    std::vector<int> stand;
    int newest;       // the item tapped last
    int newestIndex;  // where it lands
};

TEST(StandOrder, ItemsStandAscendingAndTheNewestLandsAfterItsEquals)
{
    // Tapping 30, 2, 7, 7 gives 2, 7, 7, 30, and the last 7 lands at index 2.
    const StandCase cases[] = {
        {{7, 7, 7, 2, 30}, {2, 7, 7, 7, 30}, 30, 4},
        {{7, 7, 7, 2}, {2, 7, 7, 7}, 2, 0},
        {{30, 2, 7, 7}, {2, 7, 7, 30}, 7, 2},
        {{5}, {5}, 5, 0},
        {{100, 1, 50, 1, 100}, {1, 1, 50, 100, 100}, 100, 4},
    };
    for (const auto& c : cases) {
        std::vector<int> s = StandOrder::sorted(c.tapped);
        EXPECT_EQ(s, c.stand);
        EXPECT_EQ(StandOrder::lastIndexOf(s, c.newest), c.newestIndex);
    }
    // An item that is not on the stand gives -1.
    EXPECT_EQ(StandOrder::lastIndexOf({1, 2}, 3), -1);
    EXPECT_FALSE(StandOrder::sortOnigiriIndexAsc(7, 7)) << "the comparator must be strict";
}

}  // namespace
