/*
 * Maps each setting to one save-store entry, with a getter and its setter building the same key
 * through store_keys::key, so a name changed on one side alone would cut the reader off from what
 * was written.
 */
#include "save/SettingsStore.h"

#include "save/PrivateUserDefault.h"
#include "save/StoreKeys.h"

using store_keys::key;

bool PrivateUserDefault::getSound()
{
    // The second argument is the fallback for an entry not yet written, so sound starts switched
    // on.
    return getValue(key("Sound"), true);
}
void PrivateUserDefault::setSound(bool value)
{
    setValue(key("Sound"), value);
}
bool PrivateUserDefault::getNotification()
{
    return getValue(key("Notification"), true);
}
void PrivateUserDefault::setNotification(bool value)
{
    setValue(key("Notification"), value);
}
std::string PrivateUserDefault::getLanguage()
{
    return getValue(key("Language"), "");
}
void PrivateUserDefault::setLanguage(const std::string& tag)
{
    setValue(key("Language"), tag);
}
int PrivateUserDefault::getIsFirstBoot()
{
    return getValue(key("IsFirstBoot"), 0);
}
void PrivateUserDefault::setIsFirstBoot(int value)
{
    setValue(key("IsFirstBoot"), value);
}
int64_t PrivateUserDefault::getPreviousTime()
{
    // Times have their own pair, getTimeValue and setTimeValue, and no fallback is given here.
    return getTimeValue(key("PreviousTime"));
}
void PrivateUserDefault::setPreviousTime(int64_t value)
{
    setTimeValue(key("PreviousTime"), value);
}
int PrivateUserDefault::getLoadingDescriptionIndex()
{
    return getValue(key("LoadingDescriptionIndex"), 0);
}
void PrivateUserDefault::setLoadingDescriptionIndex(int value)
{
    setValue(key("LoadingDescriptionIndex"), value);
}
