/*
 * Finds the smallest rank of a scan; ties keep the lower piece number, and an empty scan gives 0.
 */
#include "autoplay/Memory.h"

int Memory::Scan::bestItem() const
{
    int item = 0, rank = 0;
    for (const auto& [n, r] : ranks)
        if (rank == 0 || r < rank) item = n, rank = r;
    return item;
}

int Memory::Scan::bestRank() const
{
    const int item = bestItem();
    return item ? ranks.at(item) : 0;
}
