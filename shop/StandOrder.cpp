/*
 * Sorts a set's item numbers and searches from the back, so in {1, 2, 2, 3} the number 2 gives
 * index 2.
 */
#include "shop/StandOrder.h"

#include <algorithm>

namespace StandOrder {

std::vector<int> sorted(std::vector<int> items)
{
    std::stable_sort(items.begin(), items.end(), sortOnigiriIndexAsc);
    return items;
}

int lastIndexOf(const std::vector<int>& sortedItems, int no)
{
    for (int i = static_cast<int>(sortedItems.size()) - 1; i >= 0; --i)
        if (sortedItems[i] == no) return i;
    return -1;
}

}  // namespace StandOrder
