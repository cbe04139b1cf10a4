/*
 * Builds the wording for a staff level from a StaffRow, or from the payment kind and workplace
 * alone when the values are hidden. The wage texts branch on paidWithCoins(), so the currency
 * named follows the row's lock type. The list and the dialog's wage line ask for kPlainInJapanese
 * digits, while the question and the shortage text use the default digits.
 */
#include "workplace/StaffTexts.h"

#include <cstdio>

#include "catalogue/CodeTexts.h"
#include "common/GameConstants.h"

namespace {

using CodeTexts::Digits;

bool inShop(Workplace place)
{
    return place == Workplace::kShop;
}

}  // namespace

namespace StaffTexts {

std::string picture(Workplace place, int level, int frame)
{
    // The name is cut at 63 characters if it would be longer. The place's numeric value indexes
    // kAreas, so the enum and that array must keep the same order.
    char name[64];
    std::snprintf(name, sizeof name, "%s_hire_%d_%d.png", GameConstants::kAreas[static_cast<int>(place)], level, frame);
    return name;
}

std::string listWage(const StaffRow& row)
{
    if (row.paidWithCoins())
        return CodeTexts::format("ゆげみコイン：%s", CodeTexts::coins(row.price, Digits::kPlainInJapanese).c_str());
    return CodeTexts::format("賃金：%s", CodeTexts::money(row.price, Digits::kPlainInJapanese).c_str());
}

std::string minutes(const StaffRow& row)
{
    // Whole hours read as hours: a four-hour shift is "4時間", not "240分".
    const int hours = row.minutes / 60, rest = row.minutes % 60;
    // Testing hours first makes 0 minutes read "0分" rather than "0時間". 30 gives "30分", 240 gives
    // "4時間" and 90 gives "1時間30分".
    if (hours == 0) return CodeTexts::format("労働時間：%d分", rest);
    if (rest == 0) return CodeTexts::format("労働時間：%d時間", hours);
    return CodeTexts::format("労働時間：%d時間%d分", hours, rest);
}

std::string speed(Workplace place, const StaffRow& row)
{
    const double factor = static_cast<double>(row.speed);
    return inShop(place) ? CodeTexts::format("販売速度：%.2f倍", factor)
                         : CodeTexts::format("研究速度：%.2f倍", factor);
}

std::string hiddenWage(bool paidWithCoins)
{
    return paidWithCoins ? CodeTexts::shown("ゆげみコイン：？？？") : CodeTexts::shown("賃金：？？？");
}

std::string hiddenMinutes()
{
    return CodeTexts::shown("労働時間：？？？");
}

std::string hiddenSpeed(Workplace place)
{
    return inShop(place) ? CodeTexts::shown("販売速度：？？？") : CodeTexts::shown("研究速度：？？？");
}

std::string dialogWage(const StaffRow& row)
{
    if (row.paidWithCoins())
        return CodeTexts::format("ゆげみコイン：%s", CodeTexts::coins(row.price, Digits::kPlainInJapanese).c_str());
    // The two wide spaces stretch the label to four full-width characters, the same width as
    // "労働時間".
    return CodeTexts::format("賃　　金：%s", CodeTexts::money(row.price, Digits::kPlainInJapanese).c_str());
}

std::string question(const StaffRow& row)
{
    if (row.paidWithCoins())
        return CodeTexts::format("ゆげみコイン%sで\n雇いますか？", CodeTexts::coins(row.price).c_str());
    return CodeTexts::format("%sで\n雇いますか？", CodeTexts::money(row.price).c_str());
}

std::string shortage(const StaffRow& row)
{
    if (row.paidWithCoins())
        return CodeTexts::format("ゆげみコインが不足しています。\n(%s)", CodeTexts::coins(row.price).c_str());
    return CodeTexts::format("資金が不足しています。\n(%s)", CodeTexts::money(row.price).c_str());
}

}  // namespace StaffTexts
