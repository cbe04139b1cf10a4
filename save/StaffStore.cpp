/*
 * Stores a level and a time for each of two staff roles, every value under its own key, with
 * levels going through getValue and times through getTimeValue.
 */
#include "save/StaffStore.h"

#include "save/PrivateUserDefault.h"
#include "save/StoreKeys.h"

using store_keys::key;

int PrivateUserDefault::getManageEmployeeSetLevel()
{
    // 0 is the fallback level while nothing is stored.
    return getValue(key("ManageEmployeeSetLevel"), 0);
}
void PrivateUserDefault::setManageEmployeeSetLevel(int value)
{
    setValue(key("ManageEmployeeSetLevel"), value);
}
int64_t PrivateUserDefault::getManageEmployeeSetTime()
{
    return getTimeValue(key("ManageEmployeeSetTime"));
}
// Level and time are two separate writes; setting one leaves the other as it was.
void PrivateUserDefault::setManageEmployeeSetTime(int64_t value)
{
    setTimeValue(key("ManageEmployeeSetTime"), value);
}
int PrivateUserDefault::getResearchWorkerSetLevel()
{
    return getValue(key("ResearchWorkerSetLevel"), 0);
}
void PrivateUserDefault::setResearchWorkerSetLevel(int value)
{
    setValue(key("ResearchWorkerSetLevel"), value);
}
int64_t PrivateUserDefault::getResearchWorkerSetTime()
{
    return getTimeValue(key("ResearchWorkerSetTime"));
}
void PrivateUserDefault::setResearchWorkerSetTime(int64_t value)
{
    setTimeValue(key("ResearchWorkerSetTime"), value);
}
