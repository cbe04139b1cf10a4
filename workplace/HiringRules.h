#pragma once

#include <cstdint>
#include <optional>

#include "workplace/StaffTable.h"
#include "workplace/Workplace.h"

// The rules of hiring shop staff and lab assistants: which rows of the staff table can be
// hired, their wages, and the hiring itself with the settlement of the person replaced. One
// person works at a time in each place; hiring while somebody works sends them home at once
// and keeps what they have saved so far in the running sale or research.
namespace HiringRules {

// Rows of the lab's list that are open whatever the lab's levels.
inline constexpr int kOpenLabRows = 10;

// Rows of the list: one per entry of the workplace's staff table.
int rowCount(Workplace place);
// Row r (staff level r + 1) can be hired: in the shop while r + 1 <= the staffing level
// (Yugemi_LevelStore_3), in the lab for the first ten rows; never for a row the table lacks.
bool isRowAvailable(Workplace place, int row);
// The wage of row r (money or coins by its lock type); none when the table has no sound row.
std::optional<int> getCost(Workplace place, int row);
// True when the player holds the wage in the row's currency.
bool canPay(Workplace place, int row);
// True while somebody is hired in the place (its stored start time is set).
bool isSomebodyHired(Workplace place);

// Seconds a person working from `start` to `end` at `speed` has taken off a process running
// from processStart to processEnd (its end without this person), counting only their work up
// to `now`: the overlap ends at the earlier of now and `end`, is truncated to whole seconds and
// then multiplied by (speed - 1). No work yet (a start still to come) saves nothing.
int savingUntil(int64_t start, int64_t end, float speed, int64_t processStart, int64_t processEnd, int64_t now);
// What the hired shop staff has saved the stored sale so far; 0 when nobody is hired.
int getTimeEmployeeSpeedUp(int64_t now);
// What the hired lab assistant has saved the stored research so far; 0 when nobody is hired.
// Written here against the store's research and assistant keys, so the replacement needs no
// screen of the lab.
int getTimeResearchWorkerSpeedUp(int64_t now);

// Hires staff level row + 1 at `now`: keeps the saving of the person replaced in the running
// process, stores the new level and start time, and pays the wage in money or coins. False,
// with nothing changed, when the row cannot be hired or paid.
bool hire(Workplace place, int row, int64_t now);

}  // namespace HiringRules
