#pragma once

#include <string>

#include "workplace/StaffTable.h"
#include "workplace/Workplace.h"

// The texts that describe a staff level, on the hiring list and in its dialog, in the run's language.
namespace StaffTexts {

// "shop_hire_<level>_<frame>.png" or "study_hire_<level>_<frame>.png".
std::string picture(Workplace place, int level, int frame);
// The list's three lines: "賃金：500両" (or "ゆげみコイン：3枚"), "労働時間：30分" (or "：4時間",
// "：1時間30分"), "販売速度：1.50倍".
std::string listWage(const StaffRow& row);
std::string minutes(const StaffRow& row);
std::string speed(Workplace place, const StaffRow& row);
// A locked row hides its values: "賃金：？？？" (or "ゆげみコイン：？？？"), "労働時間：？？？", "販売速度：？？？".
std::string hiddenWage(bool paidWithCoins);
std::string hiddenMinutes();
std::string hiddenSpeed(Workplace place);
// The dialog's wage line: "賃　　金：500両" or "ゆげみコイン：3枚".
std::string dialogWage(const StaffRow& row);
// The dialog's question, or what is short in its one-button form.
std::string question(const StaffRow& row);
std::string shortage(const StaffRow& row);

}  // namespace StaffTexts
