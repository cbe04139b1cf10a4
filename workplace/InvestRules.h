#pragma once

#include <optional>

#include "workplace/Workplace.h"

// The rules of investing in the four departments (0..3) of the shop or the lab: their levels,
// the price of the next level, whether a department can be raised now, and the investment
// itself. Everything is read from the save store and the shop's or the lab's price table.
namespace InvestRules {

inline constexpr int kMinLevel = 1;
inline constexpr int kMaxLevel = 10;

// What a tap on a department button leads to.
enum class Offer {
    kLocked,      // shop department whose key is still closed: the button takes no tap
    kFull,        // level 10: "十分投資されています。"
    kNoPrice,     // the price table has no price for the next level: nothing is offered
    kShort,       // the money is below the price: the dialog's one-button form
    kAffordable,  // the dialog's two-button form
};

// The stored level of a department, kept within 1..10 so a damaged value shows sanely.
int level(Workplace place, int department);
// The price of reaching `level`: the shop's SHELF, SPEED, PART or RESEARCH price, or the
// lab's level price for every department; none when the table holds no sound price.
std::optional<int> priceOfLevel(Workplace place, int department, int level);
// The price of the department's current level, or of the next one when `next`.
std::optional<int> getCost(Workplace place, int department, bool next);
// A shop department opens with its key (Yugemi_FunctionStoreInvest_<department + 1>); the
// lab's are always open.
bool isUnlocked(Workplace place, int department);
Offer offer(Workplace place, int department);
// Raises the department one level and pays the price of that level. False, with nothing
// changed, unless the offer is kAffordable.
bool invest(Workplace place, int department);

}  // namespace InvestRules
