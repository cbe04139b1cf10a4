#pragma once

#include <string>

#include "workplace/Workplace.h"

// What raising a department by one level changes, in the investment dialog's words: for shop
// expansion the sets a sale sells, the sale's length and its takings; for sales promotion the
// sale's length; for staffing and market research how many staff levels or recommended sets
// open; for the lab the department's level. The sale is the last set sold (its price and,
// once the stars show, its rating), or a plain one when nothing has been sold yet. Empty at
// level 10 or for an unknown department.
namespace InvestPreview {

std::string nextLevel(Workplace place, int department);
// "00:08:00" for 480 seconds, as the shop's timer writes it.
std::string duration(int seconds);

}  // namespace InvestPreview
