/*
 * Stores the tutorial's position, its per-step values and the feature unlock flags as integers.
 * Each getter and setter pair shares one key, and each getter passes 0 as its fallback, so an
 * unlock flag with no entry does not equal kUnlocked. Values that exist once per step or item add
 * their indices to the key. Nothing here checks a range or notifies a listener; the setters only
 * write.
 */
#include "save/TutorialStore.h"

#include "save/PrivateUserDefault.h"
#include "save/StoreKeys.h"

using store_keys::key;

int PrivateUserDefault::getTutorialStage()
{
    return getValue(key("TutorialStage"), 0);
}
void PrivateUserDefault::setTutorialStage(int value)
{
    setValue(key("TutorialStage"), value);
}
int PrivateUserDefault::getTutorialProgress(int first, int second)
{
    // Both indices become part of the key, so each pair has its own entry: (2, 1) ends in
    // "TutorialProgress_2_1".
    return getValue(key("TutorialProgress", first, second), 0);
}
void PrivateUserDefault::setTutorialProgress(int first, int second, int value)
{
    setValue(key("TutorialProgress", first, second), value);
}
int PrivateUserDefault::getTutorialPresent(int first, int second)
{
    return getValue(key("TutorialPresent", first, second), 0);
}
void PrivateUserDefault::setTutorialPresent(int first, int second, int value)
{
    setValue(key("TutorialPresent", first, second), value);
}
int PrivateUserDefault::getTutorialOnigiriID()
{
    return getValue(key("TutorialOnigiriID"), 0);
}
void PrivateUserDefault::setTutorialOnigiriID(int value)
{
    setValue(key("TutorialOnigiriID"), value);
}
int PrivateUserDefault::getFunctionStoreInvest()
{
    return getValue(key("FunctionStoreInvest"), 0);
}
void PrivateUserDefault::setFunctionStoreInvest(int value)
{
    setValue(key("FunctionStoreInvest"), value);
}
int PrivateUserDefault::getFunctionStoreInvestItem(int index)
{
    // Shares its base name with the flag above, but the index suffix keeps the entries apart: item
    // 3 ends in "FunctionStoreInvest_3", the flag in "FunctionStoreInvest".
    return getValue(key("FunctionStoreInvest", index), 0);
}
void PrivateUserDefault::setFunctionStoreInvestItem(int index, int value)
{
    setValue(key("FunctionStoreInvest", index), value);
}
int PrivateUserDefault::getFunctionStoreEmployee()
{
    return getValue(key("FunctionStoreEmployee"), 0);
}
void PrivateUserDefault::setFunctionStoreEmployee(int value)
{
    setValue(key("FunctionStoreEmployee"), value);
}
int PrivateUserDefault::getFunctionStudyInvest()
{
    return getValue(key("FunctionStudyInvest"), 0);
}
void PrivateUserDefault::setFunctionStudyInvest(int value)
{
    setValue(key("FunctionStudyInvest"), value);
}
int PrivateUserDefault::getFunctionStudyReaearchWorker()
{
    // The stored key is spelled differently from the method. Changing the key's spelling would
    // lose the flag in existing saves.
    return getValue(key("FunctionStudyResearchWorker"), 0);
}
void PrivateUserDefault::setFunctionStudyReaearchWorker(int value)
{
    setValue(key("FunctionStudyResearchWorker"), value);
}
int PrivateUserDefault::getFunctionStar()
{
    return getValue(key("FunctionStar"), 0);
}
void PrivateUserDefault::setFunctionStar(int value)
{
    setValue(key("FunctionStar"), value);
}
int PrivateUserDefault::getFunctionTimeSavings()
{
    return getValue(key("FunctionTimeSavings"), 0);
}
void PrivateUserDefault::setFunctionTimeSavings(int value)
{
    setValue(key("FunctionTimeSavings"), value);
}
