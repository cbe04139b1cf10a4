#pragma once

#include <vector>

// The order of the items on the set builder's stand: always ascending by item number, so a
// set reads the same however it was tapped together.
namespace StandOrder {

// The stand's comparator: strictly smaller item number first.
inline bool sortOnigiriIndexAsc(int a, int b)
{
    return a < b;
}

// The items sorted for the stand (a stable sort: equal items keep their order).
std::vector<int> sorted(std::vector<int> items);

// The index, in the sorted list, of the item just placed: the last index that holds `no`;
// -1 when the list does not hold it.
int lastIndexOf(const std::vector<int>& sortedItems, int no);

}  // namespace StandOrder
