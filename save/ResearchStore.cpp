#include "save/ResearchStore.h"

#include <cstdio>

#include "bridge/NativeInterface.h"
#include "save/PrivateUserDefault.h"
#include "save/StoreKeys.h"
#include "save/StoreNotices.h"

using store_keys::key;
using store_keys::recipeKey;

int PrivateUserDefault::getLevelStudy(int index)
{
    return getValue(key("LevelStudy", index), 0);
}
void PrivateUserDefault::setLevelStudy(int index, int value)
{
    setValue(key("LevelStudy", index), value);
}
int PrivateUserDefault::getPossessRecipe(int mode, int no)
{
    return getValue(recipeKey("PossessRecipe", mode, no), 0);
}
void PrivateUserDefault::setPossessRecipe(int mode, int no, int value)
{
    setValue(recipeKey("PossessRecipe", mode, no), value);
    store_notices::recipesChanged();
    if (value == 1) {
        int owned = store_notices::possessRecipeCount();
        char event[64];
        std::snprintf(event, sizeof event, "UNLOCK_ONIGIRI_COUNT_%d", owned);
        store_notices::afterCommit([name = std::string(event)] { NativeInterface::reportFlurryWithEvent(name); });
    }
}
void PrivateUserDefault::initPossessRecipe(int mode, int no)
{
    setValue(recipeKey("PossessRecipe", mode, no), 0);
}
int PrivateUserDefault::getStudyRecipeNo()
{
    return getValue(key("StudyRecipeNo"), 0);
}
void PrivateUserDefault::setStudyRecipeNo(int value)
{
    setValue(key("StudyRecipeNo"), value);
}
int PrivateUserDefault::getStudyRecipeSuccess()
{
    return getValue(key("StudyRecipeSuccess"), 0);
}
void PrivateUserDefault::setStudyRecipeSuccess(int value)
{
    setValue(key("StudyRecipeSuccess"), value);
}
int PrivateUserDefault::getStudyRecipeSetTime()
{
    return getValue(key("StudyRecipeSetTime"), 0);
}
void PrivateUserDefault::setStudyRecipeSetTime(int value)
{
    setValue(key("StudyRecipeSetTime"), value);
}
int PrivateUserDefault::getStudyRecipeCompTime()
{
    return getValue(key("StudyRecipeCompTime"), 0);
}
void PrivateUserDefault::setStudyRecipeCompTime(int value)
{
    setValue(key("StudyRecipeCompTime"), value);
}
int PrivateUserDefault::getStudyRecipeSpeedUpTime()
{
    return getValue(key("StudyRecipeSpeedUpTime"), 0);
}
void PrivateUserDefault::setStudyRecipeSpeedUpTime(int value)
{
    setValue(key("StudyRecipeSpeedUpTime"), value);
}
int PrivateUserDefault::getBuyRecipeNo()
{
    return getValue(key("StoreBuyOnigiriNo"), 0);
}
void PrivateUserDefault::setBuyRecipeNo(int value)
{
    setValue(key("StoreBuyOnigiriNo"), value);
}
int PrivateUserDefault::getSaveRecipeNo()
{
    return getValue(key("StoreSaveRecipeNo"), 0);
}
void PrivateUserDefault::setSaveRecipeNo(int value)
{
    setValue(key("StoreSaveRecipeNo"), value);
}
