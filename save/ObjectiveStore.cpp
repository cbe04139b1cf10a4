/*
 * Keeps the daily objectives' progress, their owed presents and the reward deliveries under keys
 * of the save store. Most methods are plain pairs over the raw typed accessors, whose getters give
 * 0, false or an empty text when nothing is stored. Two do more: setAttainObjective also owes a
 * present and sends a notice, and addRewardMoney hands its points to Wallet.
 */
#include "save/ObjectiveStore.h"

#include "save/PrivateUserDefault.h"
#include "save/StoreKeys.h"
#include "save/StoreNotices.h"
#include "save/Wallet.h"

using store_keys::key;

int PrivateUserDefault::getAttainObjective(int index)
{
    return getValue(key("AttainObjective", index), 0);
}
void PrivateUserDefault::setAttainObjective(int index, int value)
{
    setValue(key("AttainObjective", index), value);
    // The old value is not looked at, so writing 1 twice owes two presents. Any other value, such
    // as a reset to 0, leaves the owed count as it is.
    if (value != 1) return;
    // Owed from the moment it is attained, in the same commit, so that a kill before the
    // present closes loses no coin.
    setObjectivePresentOwed(index, getObjectivePresentOwed(index) + 1);
    // Sent last, so the notice goes out only when the attainment and the owed present are both
    // written.
    store_notices::objectiveAttained(index);
}
// Gives 0 for an objective that was never attained, so the first attainment can simply add 1.
int PrivateUserDefault::getObjectivePresentOwed(int index)
{
    return getValue(key("ObjectivePresentOwed", index), 0);
}
// Replaces the count rather than adding to it: a caller that takes one off reads the count first.
void PrivateUserDefault::setObjectivePresentOwed(int index, int presents)
{
    setValue(key("ObjectivePresentOwed", index), presents);
}
int64_t PrivateUserDefault::getDailyResetTime()
{
    // Read as a time, not as an int, so the result stays within kTimeLimit; 0 also stands for no
    // stored time.
    return getTimeValue(key("DailyResetTime"));
}
void PrivateUserDefault::setDailyResetTime(int64_t value)
{
    setTimeValue(key("DailyResetTime"), value);
}
int PrivateUserDefault::getDailySalesNumber()
{
    return getValue(key("DailySalesNumber"), 0);
}
void PrivateUserDefault::setDailySalesNumber(int value)
{
    setValue(key("DailySalesNumber"), value);
}
int PrivateUserDefault::getDailySalesKinds()
{
    return getValue(key("DailySalesKinds"), 0);
}
void PrivateUserDefault::setDailySalesKinds(int value)
{
    setValue(key("DailySalesKinds"), value);
}
int PrivateUserDefault::getDailyStudyNumber()
{
    return getValue(key("DailyStudyNumber"), 0);
}
void PrivateUserDefault::setDailyStudyNumber(int value)
{
    setValue(key("DailyStudyNumber"), value);
}
int PrivateUserDefault::getDailyMigrantNumber()
{
    return getValue(key("DailyMigrantNumber"), 0);
}
void PrivateUserDefault::setDailyMigrantNumber(int value)
{
    setValue(key("DailyMigrantNumber"), value);
}
bool PrivateUserDefault::getDailyIsTweet()
{
    // The type of the default picks the overload: false reads a bool, while a 0 here would read an
    // int and no longer match the setter.
    return getValue(key("DailyIsTweet"), false);
}
void PrivateUserDefault::setDailyIsTweet(bool value)
{
    setValue(key("DailyIsTweet"), value);
}
std::string PrivateUserDefault::getDailySalesSet(int index)
{
    return getValue(key("DailySalesSet", index), std::string());
}
void PrivateUserDefault::setDailySalesSet(int index, const std::string& value)
{
    setValue(key("DailySalesSet", index), value);
}
int PrivateUserDefault::getPendingMigrantNumber()
{
    return getValue(key("PendingMigrantNumber"), 0);
}
void PrivateUserDefault::setPendingMigrantNumber(int value)
{
    setValue(key("PendingMigrantNumber"), value);
}
int PrivateUserDefault::getRewardMoneyBeforeFirstBoot()
{
    return getValue(key("RewardMoneyBeforeFirstBoot"), 0);
}
void PrivateUserDefault::setRewardMoneyBeforeFirstBoot(int value)
{
    setValue(key("RewardMoneyBeforeFirstBoot"), value);
}
void PrivateUserDefault::addRewardMoney(int points)
{
    // Points are only ever a gain: a zero or negative delivery from the activity adds nothing.
    if (points > 0) Wallet::addMoney(points);
}
