/*
 * Gives each saved value typed accessors over the shared key-value store. An accessor builds its
 * text key with key() or recipeKey() and goes through the getValue or setValue overload for its
 * type. Without a store, reads return the given default and writes are dropped. Many setters do
 * nothing but write; a few near the end also call the callbacks kept in hooks(), either at once or
 * after the write is committed. The key texts are the save format: renaming one cuts the game off
 * from the values already stored under it.
 */
#include "save/PrivateUserDefault.h"

#include <cstdio>

#include "bridge/NativeInterface.h"
#include "engine/core/SafeMath.h"
#include "engine/store/KeyValueStore.h"
#include "save/Wallet.h"

namespace {

// One set of callbacks for the whole process. Any of them may be empty, so each is tested before
// it is called.
struct Hooks {
    SaveStoreListener listener;
    MilestoneListener milestones;
    std::function<int()> possessRecipeCount;
};

Hooks& hooks()
{
    // Built on first use, so a set function called during another file's static initialisation
    // still finds it ready.
    static Hooks h;
    return h;
}

// Stands at the front of every key built here.
const char* kPrefix = "Yugemi_";

// Both numbers are always passed; a format with one placeholder uses `a` and printf ignores the
// rest. `format` must therefore take at most two ints.
std::string formatted(const char* name, const char* format, int a, int b)
{
    // Ample room: two 32-bit ints take at most 11 characters each, plus two underscores.
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, format, a, b);
    return std::string(kPrefix) + name + suffix;
}

}  // namespace

// Replaces the whole previous listener, so members left empty in the new one stop being told.
void PrivateUserDefault::setListener(SaveStoreListener listener)
{
    hooks().listener = std::move(listener);
}

// setPossessRecipe calls this function to learn how many recipes are owned; until it is set, the
// count is taken as 0.
void PrivateUserDefault::setCatalogueHooks(std::function<int()> possessRecipeCount)
{
    hooks().possessRecipeCount = std::move(possessRecipeCount);
}

void PrivateUserDefault::setMilestoneListener(MilestoneListener listener)
{
    hooks().milestones = std::move(listener);
}

// Gives the same key as key(name), for callers holding a std::string: "Sound" becomes
// "Yugemi_Sound".
std::string PrivateUserDefault::getKeyName(const std::string& name)
{
    return kPrefix + name;
}

std::string PrivateUserDefault::key(const char* name)
{
    return std::string(kPrefix) + name;
}
// key("LevelStore", 3) gives "Yugemi_LevelStore_3". The index is not range-checked: any int makes
// a key of its own.
std::string PrivateUserDefault::key(const char* name, int index)
{
    return formatted(name, "_%d", index, 0);
}
// The underscore between the numbers keeps pairs apart: (1, 12) ends in "_1_12" and (11, 2) in
// "_11_2".
std::string PrivateUserDefault::key(const char* name, int first, int second)
{
    return formatted(name, "_%d_%d", first, second);
}
// The recipe number is padded to three digits: mode 1, number 7 ends in "_1_007", where key()
// would give "_1_7". The two are different entries, so recipe values must be read and written
// through this function alone.
std::string PrivateUserDefault::recipeKey(const char* name, int mode, int no)
{
    return formatted(name, "_%d_%03d", mode, no);
}

// The shared store is looked up on each call instead of being cached, so a store that appears or
// goes away later is noticed.
std::string PrivateUserDefault::getValue(const std::string& k, const std::string& d)
{
    auto* store = engine::KeyValueStore::shared();
    return store ? store->getString(k, d) : d;
}
// Without this overload a string literal as default would pick the bool version, because pointer
// to bool is a built-in conversion and beats the one to std::string.
std::string PrivateUserDefault::getValue(const std::string& k, const char* d)
{
    return getValue(k, std::string(d));
}
bool PrivateUserDefault::getValue(const std::string& k, bool d)
{
    auto* store = engine::KeyValueStore::shared();
    return store ? store->getBool(k, d) : d;
}
// The type of the default chooses the overload, and with it the store's typed getter. Changing a
// default from 0 to false would therefore read the value as another type.
int PrivateUserDefault::getValue(const std::string& k, int d)
{
    auto* store = engine::KeyValueStore::shared();
    return store ? store->getInt(k, d) : d;
}

void PrivateUserDefault::setValue(const std::string& k, const std::string& v)
{
    // Without a store the value is lost silently; callers get no sign of it.
    if (auto* store = engine::KeyValueStore::shared()) store->setString(k, v);
}
// Needed for the same reason as the literal overload of getValue: a literal would otherwise be
// stored as the bool true.
void PrivateUserDefault::setValue(const std::string& k, const char* v)
{
    setValue(k, std::string(v));
}
void PrivateUserDefault::setValue(const std::string& k, bool v)
{
    if (auto* store = engine::KeyValueStore::shared()) store->setBool(k, v);
}
void PrivateUserDefault::setValue(const std::string& k, int v)
{
    if (auto* store = engine::KeyValueStore::shared()) store->setInt(k, v);
}

bool PrivateUserDefault::getSound()
{
    // The default is on, so without a store the sound plays. The counters below default to 0
    // instead.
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
int PrivateUserDefault::getIsFirstBoot()
{
    // Kept as an int, so 0 and 1 here are numbers and not the store's bool type; the setter
    // matches.
    return getValue(key("IsFirstBoot"), 0);
}
void PrivateUserDefault::setIsFirstBoot(int value)
{
    setValue(key("IsFirstBoot"), value);
}
int PrivateUserDefault::getPreviousTime()
{
    // Times are kept as plain ints with 0 as the default, so a caller can't tell a stored 0 from a
    // time never written.
    return getValue(key("PreviousTime"), 0);
}
void PrivateUserDefault::setPreviousTime(int value)
{
    setValue(key("PreviousTime"), value);
}
int PrivateUserDefault::getLoadingDescriptionIndex()
{
    return getValue(key("LoadingDescriptionIndex"), 0);
}
void PrivateUserDefault::setLoadingDescriptionIndex(int value)
{
    setValue(key("LoadingDescriptionIndex"), value);
}
int PrivateUserDefault::getGaugeMoney()
{
    return getValue(key("GaugeMoney"), 0);
}
void PrivateUserDefault::setGaugeMoney(int value)
{
    // Written as given: neither gauge is clamped or compared with its old value here.
    setValue(key("GaugeMoney"), value);
}
int PrivateUserDefault::getGaugeCoin()
{
    return getValue(key("GaugeCoin"), 0);
}
void PrivateUserDefault::setGaugeCoin(int value)
{
    setValue(key("GaugeCoin"), value);
}
int PrivateUserDefault::getTotalSales()
{
    // Reads the key that setTotalSales writes further down; the two must stay in step.
    return getValue(key("TotalSales"), 0);
}
// setTotalSales: written below with its side effects.
int PrivateUserDefault::getSalesCount()
{
    return getValue(key("SalesCount"), 0);
}
void PrivateUserDefault::setSalesCount(int value)
{
    setValue(key("SalesCount"), value);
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
    // The same name is used with and without an index. The suffix keeps them apart:
    // "Yugemi_FunctionStoreInvest" is one entry and "Yugemi_FunctionStoreInvest_2" another, and
    // writing one doesn't update the other.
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
    // The key text is spelled differently from the method name. Getter and setter agree on it, and
    // it is the key that ties them to existing saves.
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
int PrivateUserDefault::getLevelStore(int index)
{
    // setLevelStore, further down, writes this same key and also tells the milestone listener.
    return getValue(key("LevelStore", index), 0);
}
// setLevelStore: written below with its side effects.
int PrivateUserDefault::getLevelStudy(int index)
{
    return getValue(key("LevelStudy", index), 0);
}
void PrivateUserDefault::setLevelStudy(int index, int value)
{
    // A plain write: unlike setLevelStore, it tells no listener about the new level.
    setValue(key("LevelStudy", index), value);
}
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
    // The order of the two indices is part of the key, so (1, 2) and (2, 1) are separate entries.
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
int PrivateUserDefault::getManageEmployeeSetLevel()
{
    // The level and the time below are separate entries, and setting one leaves the other as it
    // was.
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
int PrivateUserDefault::getPossessRecipe(int mode, int no)
{
    // Uses the padded recipe key, as setPossessRecipe and initPossessRecipe do; with key() it
    // would look up an entry they never write.
    return getValue(recipeKey("PossessRecipe", mode, no), 0);
}
// setPossessRecipe: written below with its side effects.
int PrivateUserDefault::getPossessRecommend(int index)
{
    return getValue(key("PossessRecommend", index), 0);
}
void PrivateUserDefault::setPossessRecommend(int index, int value)
{
    setValue(key("PossessRecommend", index), value);
}
int PrivateUserDefault::getStoreFavoriteOnigiriFileNo(int first, int second)
{
    // The file number takes two indices, while the price and popularity below take one.
    return getValue(key("StoreFavoriteOnigiriFileNo", first, second), 0);
}
void PrivateUserDefault::setStoreFavoriteOnigiriFileNo(int first, int second, int value)
{
    setValue(key("StoreFavoriteOnigiriFileNo", first, second), value);
}
int PrivateUserDefault::getStoreFavoriteOnigiriPrice(int index)
{
    return getValue(key("StoreFavoriteOnigiriPrice", index), 0);
}
void PrivateUserDefault::setStoreFavoriteOnigiriPrice(int index, int value)
{
    setValue(key("StoreFavoriteOnigiriPrice", index), value);
}
int PrivateUserDefault::getStoreFavoriteOnigiriPopularity(int index)
{
    return getValue(key("StoreFavoriteOnigiriPopularity", index), 0);
}
void PrivateUserDefault::setStoreFavoriteOnigiriPopularity(int index, int value)
{
    setValue(key("StoreFavoriteOnigiriPopularity", index), value);
}
int PrivateUserDefault::getAttainObjective(int index)
{
    // setAttainObjective, further down, writes this key and also books the present that goes with
    // it.
    return getValue(key("AttainObjective", index), 0);
}
// setAttainObjective: written below with its side effects.
int PrivateUserDefault::getDailyResetTime()
{
    // Only a stored number: nothing in these accessors clears the daily values when it passes, so
    // each has to be reset through its own setter.
    return getValue(key("DailyResetTime"), 0);
}
void PrivateUserDefault::setDailyResetTime(int value)
{
    setValue(key("DailyResetTime"), value);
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
bool PrivateUserDefault::getDailyIsTweet()
{
    // `false` selects the bool overload. It must match the setter, which stores a bool, unlike the
    // int counters around it.
    return getValue(key("DailyIsTweet"), false);
}
void PrivateUserDefault::setDailyIsTweet(bool value)
{
    setValue(key("DailyIsTweet"), value);
}
std::string PrivateUserDefault::getDailySalesSet(int index)
{
    // The empty std::string selects the text overload, and is what comes back without a store.
    return getValue(key("DailySalesSet", index), std::string());
}
void PrivateUserDefault::setDailySalesSet(int index, const std::string& value)
{
    setValue(key("DailySalesSet", index), value);
}
int PrivateUserDefault::getStoreOnigiriSetTime()
{
    return getValue(key("StoreOnigiriSetTime"), 0);
}
void PrivateUserDefault::setStoreOnigiriSetTime(int value)
{
    setValue(key("StoreOnigiriSetTime"), value);
}
int PrivateUserDefault::getStoreOnigiriCompTime()
{
    return getValue(key("StoreOnigiriCompTime"), 0);
}
void PrivateUserDefault::setStoreOnigiriCompTime(int value)
{
    setValue(key("StoreOnigiriCompTime"), value);
}
int PrivateUserDefault::getStoreOnigiriSpeedUpTime()
{
    return getValue(key("StoreOnigiriSpeedUpTime"), 0);
}
void PrivateUserDefault::setStoreOnigiriSpeedUpTime(int value)
{
    setValue(key("StoreOnigiriSpeedUpTime"), value);
}
int PrivateUserDefault::getStoreOnigiriNo(int index)
{
    // The current, previous and work onigiri have separate keys. Nothing here copies between them,
    // so moving one to another means writing its numbers, price and popularity one by one.
    return getValue(key("StoreOnigiriNo", index), 0);
}
void PrivateUserDefault::setStoreOnigiriNo(int index, int value)
{
    setValue(key("StoreOnigiriNo", index), value);
}
int PrivateUserDefault::getStoreOnigiriPrice()
{
    return getValue(key("StoreOnigiriPrice"), 0);
}
void PrivateUserDefault::setStoreOnigiriPrice(int value)
{
    setValue(key("StoreOnigiriPrice"), value);
}
int PrivateUserDefault::getStoreOnigiriPopularity()
{
    return getValue(key("StoreOnigiriPopularity"), 0);
}
void PrivateUserDefault::setStoreOnigiriPopularity(int value)
{
    setValue(key("StoreOnigiriPopularity"), value);
}
int PrivateUserDefault::getStoreOnigiriLevel()
{
    return getValue(key("StoreOnigiriLevel"), 0);
}
void PrivateUserDefault::setStoreOnigiriLevel(int value)
{
    setValue(key("StoreOnigiriLevel"), value);
}
int PrivateUserDefault::getStoreOnigiriCount()
{
    return getValue(key("StoreOnigiriCount"), 0);
}
void PrivateUserDefault::setStoreOnigiriCount(int value)
{
    setValue(key("StoreOnigiriCount"), value);
}
int PrivateUserDefault::getStorePreviousOnigiriNo(int index)
{
    // Indexed like the current number, but under its own key, so overwriting the current onigiri
    // leaves this one intact.
    return getValue(key("StorePreviousOnigiriNo", index), 0);
}
void PrivateUserDefault::setStorePreviousOnigiriNo(int index, int value)
{
    setValue(key("StorePreviousOnigiriNo", index), value);
}
int PrivateUserDefault::getStorePreviousOnigiriPrice()
{
    return getValue(key("StorePreviousOnigiriPrice"), 0);
}
void PrivateUserDefault::setStorePreviousOnigiriPrice(int value)
{
    setValue(key("StorePreviousOnigiriPrice"), value);
}
int PrivateUserDefault::getStorePreviousOnigiriPopularity()
{
    return getValue(key("StorePreviousOnigiriPopularity"), 0);
}
void PrivateUserDefault::setStorePreviousOnigiriPopularity(int value)
{
    setValue(key("StorePreviousOnigiriPopularity"), value);
}
int PrivateUserDefault::getStoreWorkOnigiriNo(int index)
{
    // The third set of keys, independent of the current and previous ones.
    return getValue(key("StoreWorkOnigiriNo", index), 0);
}
void PrivateUserDefault::setStoreWorkOnigiriNo(int index, int value)
{
    setValue(key("StoreWorkOnigiriNo", index), value);
}
int PrivateUserDefault::getStoreWorkOnigiriPrice()
{
    return getValue(key("StoreWorkOnigiriPrice"), 0);
}
void PrivateUserDefault::setStoreWorkOnigiriPrice(int value)
{
    setValue(key("StoreWorkOnigiriPrice"), value);
}
int PrivateUserDefault::getStoreWorkOnigiriPopularity()
{
    return getValue(key("StoreWorkOnigiriPopularity"), 0);
}
void PrivateUserDefault::setStoreWorkOnigiriPopularity(int value)
{
    setValue(key("StoreWorkOnigiriPopularity"), value);
}
int PrivateUserDefault::getStudyRecipeNo()
{
    // The recipe number, its success value and the three times that follow are separate entries; a
    // new study has to set each of them, or old values stay behind.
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
    // The key text differs from the method name, so a search of a save has to look for
    // "StoreBuyOnigiriNo".
    return getValue(key("StoreBuyOnigiriNo"), 0);
}
void PrivateUserDefault::setBuyRecipeNo(int value)
{
    setValue(key("StoreBuyOnigiriNo"), value);
}
int PrivateUserDefault::getSaveRecipeNo()
{
    // Here too the key carries "Store" where the method name does not.
    return getValue(key("StoreSaveRecipeNo"), 0);
}
void PrivateUserDefault::setSaveRecipeNo(int value)
{
    setValue(key("StoreSaveRecipeNo"), value);
}

namespace {
// Runs `told` once the writes made so far are on disk (at once without a store).
void afterCommit(std::function<void()> told)
{
    // Lets callers pass a hook without testing it first; calling an empty std::function would
    // throw.
    if (!told) return;
    if (auto* store = engine::KeyValueStore::shared())
        store->afterCommit(std::move(told));
    else
        told();
}
}  // namespace

void PrivateUserDefault::setTotalSales(int value)
{
    // Written before the callback is queued, so the commit being waited for includes this value.
    setValue(key("TotalSales"), value);
    // The callback is copied now: replacing the listener before the commit does not change who is
    // told about this write.
    afterCommit(hooks().listener.totalSalesWritten);
}

void PrivateUserDefault::setLevelStore(int kind, int level)
{
    setValue(key("LevelStore", kind), level);
    // Called straight after the write, without waiting for a commit, and even when the level is
    // the same as before.
    if (hooks().milestones.shopLevelChanged) hooks().milestones.shopLevelChanged(kind, level);
}

void PrivateUserDefault::setPossessRecipe(int mode, int no, int value)
{
    setValue(recipeKey("PossessRecipe", mode, no), value);
    // Told about every write, a 0 included; only the event below is limited to a value of 1.
    if (hooks().milestones.recipesChanged) hooks().milestones.recipesChanged();
    if (value == 1) {
        // Counted after the write, so a count taken from the store can include the recipe just
        // gained.
        int owned = hooks().possessRecipeCount ? hooks().possessRecipeCount() : 0;
        char event[64];
        // With 12 recipes owned the event is "UNLOCK_ONIGIRI_COUNT_12". The longest possible name
        // is 32 characters, well within the buffer.
        std::snprintf(event, sizeof event, "UNLOCK_ONIGIRI_COUNT_%d", owned);
        // The lambda owns a std::string copy because `event` is gone by the time a later commit
        // runs it. The count is thus the one at the moment of unlocking.
        afterCommit([name = std::string(event)] { NativeInterface::reportFlurryWithEvent(name); });
    }
}

void PrivateUserDefault::setAttainObjective(int index, int value)
{
    setValue(key("AttainObjective", index), value);
    // Any other value is just stored: writing 0 takes back no present already owed and tells
    // nobody.
    if (value != 1) return;
    // Owed from the moment it is attained, in the same commit, so that a kill before the
    // present closes loses no coin.
    setObjectivePresentOwed(index, getObjectivePresentOwed(index) + 1);
    // Tested now and again when the commit is done, since the listener may be replaced or emptied
    // in between. Unlike setTotalSales, this tells the listener in place at that later time, so
    // only the index is captured.
    if (hooks().listener.objectiveAttained)
        afterCommit([index] {
            if (hooks().listener.objectiveAttained) hooks().listener.objectiveAttained(index);
        });
}

// How many presents of this objective are still to be handed over. Each write of 1 by
// setAttainObjective adds one, so an owed 1 becomes 2; callers should write 1 once per attainment.
int PrivateUserDefault::getObjectivePresentOwed(int index)
{
    return getValue(key("ObjectivePresentOwed", index), 0);
}
// Takes the new total, not a change: handing over one present means reading the count and writing
// it back one lower.
void PrivateUserDefault::setObjectivePresentOwed(int index, int presents)
{
    setValue(key("ObjectivePresentOwed", index), presents);
}

// Stores 0 whatever was there before, so an owned recipe is lost. Unlike setPossessRecipe with 0,
// it does not call recipesChanged, which keeps a bulk set-up quiet.
void PrivateUserDefault::initPossessRecipe(int mode, int no)
{
    setValue(recipeKey("PossessRecipe", mode, no), 0);
}

// The sum goes to Wallet, which handles the balance; no key is written here directly.
void PrivateUserDefault::addRewardMoney(int points)
{
    // Points are only ever a gain: a zero or negative delivery from the activity adds nothing.
    if (points > 0) Wallet::addMoney(points);
}
