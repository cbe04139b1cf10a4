#pragma once

#include <cstdint>

// Money, takings, the shop's department levels and the sets of the sale cycle (on sale, being
// put together, sold last), in the save store. Money and coins are changed through
// save/Wallet.h; these are its raw values.
namespace PrivateUserDefault {

int getGaugeMoney();
void setGaugeMoney(int value);
int getGaugeCoin();
void setGaugeCoin(int value);
int getTotalSales();
// Also reports the score once the write is on disk (StoreListeners.h).
void setTotalSales(int value);
int getSalesCount();
void setSalesCount(int value);
int getLevelStore(int index);
// Also arms the tutorial stages that follow the shop's levels (StoreListeners.h).
void setLevelStore(int index, int value);
int getPossessRecommend(int index);
void setPossessRecommend(int index, int value);
int getStoreFavoriteOnigiriFileNo(int first, int second);
void setStoreFavoriteOnigiriFileNo(int first, int second, int value);
int getStoreFavoriteOnigiriPrice(int index);
void setStoreFavoriteOnigiriPrice(int index, int value);
int getStoreFavoriteOnigiriPopularity(int index);
void setStoreFavoriteOnigiriPopularity(int index, int value);
int64_t getStoreOnigiriSetTime();
void setStoreOnigiriSetTime(int64_t value);
int64_t getStoreOnigiriCompTime();
void setStoreOnigiriCompTime(int64_t value);
int64_t getStoreOnigiriSpeedUpTime();
void setStoreOnigiriSpeedUpTime(int64_t value);
int getStoreOnigiriNo(int index);
void setStoreOnigiriNo(int index, int value);
int getStoreOnigiriPrice();
void setStoreOnigiriPrice(int value);
int getStoreOnigiriPopularity();
void setStoreOnigiriPopularity(int value);
int getStoreOnigiriLevel();
void setStoreOnigiriLevel(int value);
int getStoreOnigiriCount();
void setStoreOnigiriCount(int value);
int getStorePreviousOnigiriNo(int index);
void setStorePreviousOnigiriNo(int index, int value);
int getStorePreviousOnigiriPrice();
void setStorePreviousOnigiriPrice(int value);
int getStorePreviousOnigiriPopularity();
void setStorePreviousOnigiriPopularity(int value);
int getStoreWorkOnigiriNo(int index);
void setStoreWorkOnigiriNo(int index, int value);
int getStoreWorkOnigiriPrice();
void setStoreWorkOnigiriPrice(int value);
int getStoreWorkOnigiriPopularity();
void setStoreWorkOnigiriPopularity(int value);

}  // namespace PrivateUserDefault
