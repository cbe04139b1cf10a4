#include "save/StaffStore.h"

#include "save/PrivateUserDefault.h"
#include "save/StoreKeys.h"

using store_keys::key;

int PrivateUserDefault::getManageEmployeeSetLevel()
{
    return getValue(key("ManageEmployeeSetLevel"), 0);
}
void PrivateUserDefault::setManageEmployeeSetLevel(int value)
{
    setValue(key("ManageEmployeeSetLevel"), value);
}
int PrivateUserDefault::getManageEmployeeSetTime()
{
    return getValue(key("ManageEmployeeSetTime"), 0);
}
void PrivateUserDefault::setManageEmployeeSetTime(int value)
{
    setValue(key("ManageEmployeeSetTime"), value);
}
int PrivateUserDefault::getResearchWorkerSetLevel()
{
    return getValue(key("ResearchWorkerSetLevel"), 0);
}
void PrivateUserDefault::setResearchWorkerSetLevel(int value)
{
    setValue(key("ResearchWorkerSetLevel"), value);
}
int PrivateUserDefault::getResearchWorkerSetTime()
{
    return getValue(key("ResearchWorkerSetTime"), 0);
}
void PrivateUserDefault::setResearchWorkerSetTime(int value)
{
    setValue(key("ResearchWorkerSetTime"), value);
}
