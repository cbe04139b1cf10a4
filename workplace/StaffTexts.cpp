#include "workplace/StaffTexts.h"

#include <cstdio>

#include "common/CommonFunction.h"
#include "common/GameConstants.h"

namespace {

const char* const kMoneyUnit = "両";
const char* const kCoinUnit = "枚";

template <class... Args>
std::string format(const char* pattern, Args... args)
{
    char buf[160];
    std::snprintf(buf, sizeof buf, pattern, args...);
    return buf;
}

}  // namespace

namespace StaffTexts {

std::string picture(Workplace place, int level, int frame)
{
    return format("%s_hire_%d_%d.png", GameConstants::kAreas[static_cast<int>(place)], level, frame);
}

const char* speedWord(Workplace place)
{
    return place == Workplace::kShop ? "販売" : "研究";
}

std::string listWage(const StaffRow& row)
{
    if (row.paidWithCoins()) return format("ゆげみコイン：%d%s", row.price, kCoinUnit);
    return format("賃金：%d%s", row.price, kMoneyUnit);
}

std::string minutes(const StaffRow& row)
{
    return format("労働時間：%d分", row.minutes);
}

std::string speed(Workplace place, const StaffRow& row)
{
    return format("%s速度：%.2f倍", speedWord(place), static_cast<double>(row.speed));
}

std::string hiddenWage(bool paidWithCoins)
{
    return paidWithCoins ? "ゆげみコイン：？？？" : "賃金：？？？";
}

std::string hiddenMinutes()
{
    return "労働時間：？？？";
}

std::string hiddenSpeed(Workplace place)
{
    return format("%s速度：？？？", speedWord(place));
}

std::string dialogWage(const StaffRow& row)
{
    if (row.paidWithCoins()) return format("%s：%d%s", "ゆげみコイン", row.price, kCoinUnit);
    return format("%s：%d%s", "賃　　金", row.price, kMoneyUnit);
}

std::string question(const StaffRow& row)
{
    const std::string price = CommonFunction::getFormatCommaString(row.price);
    if (row.paidWithCoins()) return format("ゆげみコイン%s枚で\n雇いますか？", price.c_str());
    return format("%s%sで\n雇いますか？", price.c_str(), kMoneyUnit);
}

std::string shortage(const StaffRow& row)
{
    const std::string price = CommonFunction::getFormatCommaString(row.price);
    if (row.paidWithCoins()) return format("ゆげみコインが不足しています。\n(%s枚)", price.c_str());
    return format("資金が不足しています。\n(%s%s)", price.c_str(), kMoneyUnit);
}

}  // namespace StaffTexts
