#pragma once

#include <cstdint>
#include <string>

// The daily objectives, their coin presents and the reward-point deliveries, in the save store.
namespace PrivateUserDefault {

int getAttainObjective(int index);
// Writing 1 also owes the objective's present and opens it (StoreListeners.h).
void setAttainObjective(int index, int value);
// How many presents of objective index+1 are not paid yet (key
// "Yugemi_ObjectivePresentOwed_%d"): one more with each attainment, one fewer when a present
// closes and pays, none once the next start has paid what a kill left open.
int getObjectivePresentOwed(int index);
void setObjectivePresentOwed(int index, int presents);
int64_t getDailyResetTime();
void setDailyResetTime(int64_t value);
int getDailySalesNumber();
void setDailySalesNumber(int value);
int getDailySalesKinds();
void setDailySalesKinds(int value);
int getDailyStudyNumber();
void setDailyStudyNumber(int value);
int getDailyMigrantNumber();
void setDailyMigrantNumber(int value);
bool getDailyIsTweet();
void setDailyIsTweet(bool value);
std::string getDailySalesSet(int index);
void setDailySalesSet(int index, const std::string& value);
// Reward deliveries already added to the money but not yet counted for the daily
// objectives; kept so that a kill in between loses no count.
int getPendingMigrantNumber();
void setPendingMigrantNumber(int value);
// Reward points delivered before the first start had set up the store: the first start
// begins the money and the total sales with them instead of with nothing.
int getRewardMoneyBeforeFirstBoot();
void setRewardMoneyBeforeFirstBoot(int value);
// Adds reward points to the money and to the total sales (with its score report).
void addRewardMoney(int points);

}  // namespace PrivateUserDefault
