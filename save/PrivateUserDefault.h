#pragma once

#include <functional>
#include <string>
#include <vector>

// What the save store tells the main scene after certain writes, once they are on disk (after
// the commit that takes them: never for a write that did not reach the disk).
struct SaveStoreListener {
    // After every write of the total sales: report the score (the main scene's sendScore).
    std::function<void()> totalSalesWritten;
    // After an objective is marked attained: open its coin present (index 0..9).
    std::function<void(int index)> objectiveAttained;
};

// Writes that are milestones of play, told to the tutorial after they are stored.
struct MilestoneListener {
    std::function<void()> recipesChanged;
    std::function<void(int kind, int level)> shopLevelChanged;
};

// The game's only door to the save store: one typed getter and setter per saved value, so
// no other part of the game ever spells a key. A setter's write is committed with everything
// else its frame (or the input being handled) writes; outside a frame it commits at once.
class PrivateUserDefault {
public:
    // The main scene and the catalogue register these at start-up, so this folder never
    // includes theirs; null functions are skipped.
    static void setListener(SaveStoreListener listener);
    // How many recipes the player owns, for the analytics event of a new recipe; the catalogue
    // registers it.
    static void setCatalogueHooks(std::function<int()> possessRecipeCount);
    // The tutorial registers its arming rules, which follow recipe and shop-level writes.
    static void setMilestoneListener(MilestoneListener listener);

    // "Yugemi_" + name.
    static std::string getKeyName(const std::string& name);
    static std::string getValue(const std::string& key, const std::string& defaultValue);
    static std::string getValue(const std::string& key, const char* defaultValue);
    static bool getValue(const std::string& key, bool defaultValue);
    static int getValue(const std::string& key, int defaultValue);
    static void setValue(const std::string& key, const std::string& value);
    static void setValue(const std::string& key, const char* value);
    static void setValue(const std::string& key, bool value);
    static void setValue(const std::string& key, int value);

    static bool getSound();
    static void setSound(bool value);
    // Whether the desktop may tell the player when a sale or a research they wait for is over.
    static bool getNotification();
    static void setNotification(bool value);
    static int getIsFirstBoot();
    static void setIsFirstBoot(int value);
    static int getPreviousTime();
    static void setPreviousTime(int value);
    static int getLoadingDescriptionIndex();
    static void setLoadingDescriptionIndex(int value);
    static int getGaugeMoney();
    static void setGaugeMoney(int value);
    static int getGaugeCoin();
    static void setGaugeCoin(int value);
    static int getTotalSales();
    static void setTotalSales(int value);
    static int getSalesCount();
    static void setSalesCount(int value);
    static int getFunctionStoreInvest();
    static void setFunctionStoreInvest(int value);
    static int getFunctionStoreInvestItem(int index);
    static void setFunctionStoreInvestItem(int index, int value);
    static int getFunctionStoreEmployee();
    static void setFunctionStoreEmployee(int value);
    static int getFunctionStudyInvest();
    static void setFunctionStudyInvest(int value);
    static int getFunctionStudyReaearchWorker();
    static void setFunctionStudyReaearchWorker(int value);
    static int getFunctionStar();
    static void setFunctionStar(int value);
    static int getFunctionTimeSavings();
    static void setFunctionTimeSavings(int value);
    static int getLevelStore(int index);
    static void setLevelStore(int index, int value);
    static int getLevelStudy(int index);
    static void setLevelStudy(int index, int value);
    static int getTutorialStage();
    static void setTutorialStage(int value);
    static int getTutorialProgress(int first, int second);
    static void setTutorialProgress(int first, int second, int value);
    static int getTutorialPresent(int first, int second);
    static void setTutorialPresent(int first, int second, int value);
    static int getTutorialOnigiriID();
    static void setTutorialOnigiriID(int value);
    static int getManageEmployeeSetLevel();
    static void setManageEmployeeSetLevel(int value);
    static int getManageEmployeeSetTime();
    static void setManageEmployeeSetTime(int value);
    static int getResearchWorkerSetLevel();
    static void setResearchWorkerSetLevel(int value);
    static int getResearchWorkerSetTime();
    static void setResearchWorkerSetTime(int value);
    static int getPossessRecipe(int mode, int no);
    static void setPossessRecipe(int mode, int no, int value);
    static int getPossessRecommend(int index);
    static void setPossessRecommend(int index, int value);
    static int getStoreFavoriteOnigiriFileNo(int first, int second);
    static void setStoreFavoriteOnigiriFileNo(int first, int second, int value);
    static int getStoreFavoriteOnigiriPrice(int index);
    static void setStoreFavoriteOnigiriPrice(int index, int value);
    static int getStoreFavoriteOnigiriPopularity(int index);
    static void setStoreFavoriteOnigiriPopularity(int index, int value);
    static int getAttainObjective(int index);
    static void setAttainObjective(int index, int value);
    // How many presents of objective index+1 are not paid yet (key
    // "Yugemi_ObjectivePresentOwed_%d"): one more with each attainment, one fewer when a present
    // closes and pays, none once the next start has paid what a kill left open.
    static int getObjectivePresentOwed(int index);
    static void setObjectivePresentOwed(int index, int presents);
    static int getDailyResetTime();
    static void setDailyResetTime(int value);
    static int getDailySalesNumber();
    static void setDailySalesNumber(int value);
    static int getDailySalesKinds();
    static void setDailySalesKinds(int value);
    static int getDailyStudyNumber();
    static void setDailyStudyNumber(int value);
    static int getDailyMigrantNumber();
    static void setDailyMigrantNumber(int value);
    // Reward deliveries already added to the money but not yet counted for the daily
    // objectives; kept so that a kill in between loses no count.
    static int getPendingMigrantNumber();
    static void setPendingMigrantNumber(int value);
    // Reward points delivered before the first start had set up the store: the first start
    // begins the money and the total sales with them instead of with nothing.
    static int getRewardMoneyBeforeFirstBoot();
    static void setRewardMoneyBeforeFirstBoot(int value);
    static bool getDailyIsTweet();
    static void setDailyIsTweet(bool value);
    static std::string getDailySalesSet(int index);
    static void setDailySalesSet(int index, const std::string& value);
    static int getStoreOnigiriSetTime();
    static void setStoreOnigiriSetTime(int value);
    static int getStoreOnigiriCompTime();
    static void setStoreOnigiriCompTime(int value);
    static int getStoreOnigiriSpeedUpTime();
    static void setStoreOnigiriSpeedUpTime(int value);
    static int getStoreOnigiriNo(int index);
    static void setStoreOnigiriNo(int index, int value);
    static int getStoreOnigiriPrice();
    static void setStoreOnigiriPrice(int value);
    static int getStoreOnigiriPopularity();
    static void setStoreOnigiriPopularity(int value);
    static int getStoreOnigiriLevel();
    static void setStoreOnigiriLevel(int value);
    static int getStoreOnigiriCount();
    static void setStoreOnigiriCount(int value);
    static int getStorePreviousOnigiriNo(int index);
    static void setStorePreviousOnigiriNo(int index, int value);
    static int getStorePreviousOnigiriPrice();
    static void setStorePreviousOnigiriPrice(int value);
    static int getStorePreviousOnigiriPopularity();
    static void setStorePreviousOnigiriPopularity(int value);
    static int getStoreWorkOnigiriNo(int index);
    static void setStoreWorkOnigiriNo(int index, int value);
    static int getStoreWorkOnigiriPrice();
    static void setStoreWorkOnigiriPrice(int value);
    static int getStoreWorkOnigiriPopularity();
    static void setStoreWorkOnigiriPopularity(int value);
    static int getStudyRecipeNo();
    static void setStudyRecipeNo(int value);
    static int getStudyRecipeSuccess();
    static void setStudyRecipeSuccess(int value);
    static int getStudyRecipeSetTime();
    static void setStudyRecipeSetTime(int value);
    static int getStudyRecipeCompTime();
    static void setStudyRecipeCompTime(int value);
    static int getStudyRecipeSpeedUpTime();
    static void setStudyRecipeSpeedUpTime(int value);
    static int getBuyRecipeNo();
    static void setBuyRecipeNo(int value);
    static int getSaveRecipeNo();
    static void setSaveRecipeNo(int value);

    // Writes 0 to a recipe flag without any of setPossessRecipe's side effects (first boot only).
    static void initPossessRecipe(int mode, int no);
    // Adds reward points to the money and to the total sales (with its score report).
    static void addRewardMoney(int points);

private:
    static std::string key(const char* name);
    static std::string key(const char* name, int index);
    static std::string key(const char* name, int first, int second);
    static std::string recipeKey(const char* name, int mode, int no);
};
