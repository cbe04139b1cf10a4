#pragma once

#include <optional>

#include "workplace/Workplace.h"

// One staff level of a workplace's staff table: the shop's staff or the lab's assistants.
struct StaffRow {
    int price = 0;    // wage, in money or coins by lockType
    int minutes = 0;  // working time, truncated to whole minutes
    float speed = 1;  // the process advances `speed` seconds per real second while they work
    int lockType = 1;

    // Rows of lock type 1 are paid in money; any other lock type in coins.
    bool paidWithCoins() const { return lockType != kMoneyLockType; }
    static constexpr int kMoneyLockType = 1;
};

// The staff tables of the shop ("ASSISTANT" of the shop table) and of the lab (its assistant
// table), looked up by staff level 1..count().
namespace StaffTable {

int count(Workplace place);
// The row of `level`; none when the table has no such row or no sound wage for it.
std::optional<StaffRow> row(Workplace place, int level);

}  // namespace StaffTable
