/*
 * Keeps the lab's levels, the recipe flags and the state of the research in the save store. Most
 * methods pass straight to the raw accessors, and a value that was never stored reads as 0. Recipe
 * flags are keyed by mode and number, and setting one also sends a notice and, for a 1, queues an
 * event report that carries the number of recipes owned.
 */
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
    // Written before the notice and the count, so that both run with the new flag in place.
    setValue(recipeKey("PossessRecipe", mode, no), value);
    store_notices::recipesChanged();
    // Only a write of 1 is reported, but the old flag is not compared: writing 1 again reports
    // again.
    if (value == 1) {
        int owned = store_notices::possessRecipeCount();
        char event[64];
        // With 12 recipes owned the event is "UNLOCK_ONIGIRI_COUNT_12". The fixed part has 21
        // characters and an int at most 11, so the buffer is large enough.
        std::snprintf(event, sizeof event, "UNLOCK_ONIGIRI_COUNT_%d", owned);
        // The lambda keeps its own string, because the buffer is gone when this block ends and the
        // report may run later.
        store_notices::afterCommit([name = std::string(event)] { NativeInterface::reportFlurryWithEvent(name); });
    }
}
void PrivateUserDefault::initPossessRecipe(int mode, int no)
{
    // Goes straight to the raw setter, so filling the flags of a new save sends no notices.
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
// The set, completion and speed-up times are all limited on reading, so a difference between two
// of them cannot overflow.
int64_t PrivateUserDefault::getStudyRecipeSetTime()
{
    return getTimeValue(key("StudyRecipeSetTime"));
}
void PrivateUserDefault::setStudyRecipeSetTime(int64_t value)
{
    setTimeValue(key("StudyRecipeSetTime"), value);
}
int64_t PrivateUserDefault::getStudyRecipeCompTime()
{
    return getTimeValue(key("StudyRecipeCompTime"));
}
void PrivateUserDefault::setStudyRecipeCompTime(int64_t value)
{
    setTimeValue(key("StudyRecipeCompTime"), value);
}
int64_t PrivateUserDefault::getStudyRecipeSpeedUpTime()
{
    return getTimeValue(key("StudyRecipeSpeedUpTime"));
}
void PrivateUserDefault::setStudyRecipeSpeedUpTime(int64_t value)
{
    setTimeValue(key("StudyRecipeSpeedUpTime"), value);
}
int PrivateUserDefault::getStudyRecipeReceivedNo()
{
    return getValue(key("StudyRecipeReceivedNo"), 0);
}
void PrivateUserDefault::setStudyRecipeReceivedNo(int value)
{
    setValue(key("StudyRecipeReceivedNo"), value);
}
int PrivateUserDefault::getBuyRecipeNo()
{
    // The key's name differs from the method's. Getter and setter must keep the same key, or a
    // saved choice is no longer found.
    return getValue(key("StoreBuyOnigiriNo"), 0);
}
void PrivateUserDefault::setBuyRecipeNo(int value)
{
    setValue(key("StoreBuyOnigiriNo"), value);
}
int PrivateUserDefault::getSaveRecipeNo()
{
    // Here too the key has its own name, with "Store" in front, and must match the setter's.
    return getValue(key("StoreSaveRecipeNo"), 0);
}
void PrivateUserDefault::setSaveRecipeNo(int value)
{
    setValue(key("StoreSaveRecipeNo"), value);
}
