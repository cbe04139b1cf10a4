/*
 * Holds the raw values of the shop: money, coins, total sales, department levels, favourites and
 * three sets of onigiri (on sale, previous and at work). Each value has its own key, and the
 * getters give 0 when nothing is stored. The setters write just what they are given, with no range
 * check, and only setTotalSales and setLevelStore go on to send a notice. No method here keeps
 * related values in step, so a caller that changes a set writes each of its parts.
 */
#include "save/SaleStore.h"

#include "save/PrivateUserDefault.h"
#include "save/StoreKeys.h"
#include "save/StoreNotices.h"

using store_keys::key;

int PrivateUserDefault::getGaugeMoney()
{
    return getValue(key("GaugeMoney"), 0);
}
// Replaces the amount. A caller that adds or takes away works out the new sum itself, with its
// limits.
void PrivateUserDefault::setGaugeMoney(int value)
{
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
    return getValue(key("TotalSales"), 0);
}
void PrivateUserDefault::setTotalSales(int value)
{
    setValue(key("TotalSales"), value);
    // Comes after the write, so the notice goes out with the new total stored. It is sent on each
    // call, also when the total has not changed.
    store_notices::totalSalesWritten();
}
int PrivateUserDefault::getSalesCount()
{
    return getValue(key("SalesCount"), 0);
}
void PrivateUserDefault::setSalesCount(int value)
{
    setValue(key("SalesCount"), value);
}
int PrivateUserDefault::getLevelStore(int index)
{
    return getValue(key("LevelStore", index), 0);
}
// The kind is the index that getLevelStore takes to read the level back.
void PrivateUserDefault::setLevelStore(int kind, int level)
{
    setValue(key("LevelStore", kind), level);
    // Hands over both the kind and the level, so the receiver need not read the store. A write of
    // an unchanged level sends it too.
    store_notices::shopLevelChanged(kind, level);
}
int PrivateUserDefault::getPossessRecommend(int index)
{
    return getValue(key("PossessRecommend", index), 0);
}
void PrivateUserDefault::setPossessRecommend(int index, int value)
{
    setValue(key("PossessRecommend", index), value);
}
// Both indices go into the key in this order, so a reader must pass them just as the writer did.
int PrivateUserDefault::getStoreFavoriteOnigiriFileNo(int first, int second)
{
    return getValue(key("StoreFavoriteOnigiriFileNo", first, second), 0);
}
void PrivateUserDefault::setStoreFavoriteOnigiriFileNo(int first, int second, int value)
{
    setValue(key("StoreFavoriteOnigiriFileNo", first, second), value);
}
// A favourite has one price and one popularity for each index, while its file numbers take a
// second index.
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
// The sale times use the 64-bit accessors: seconds since the epoch no longer fit an int after
// 2147483647, early in 2038.
int64_t PrivateUserDefault::getStoreOnigiriSetTime()
{
    return getTimeValue(key("StoreOnigiriSetTime"));
}
void PrivateUserDefault::setStoreOnigiriSetTime(int64_t value)
{
    setTimeValue(key("StoreOnigiriSetTime"), value);
}
// Set, completion and speed-up times are independent keys: moving one leaves the others where they
// were.
int64_t PrivateUserDefault::getStoreOnigiriCompTime()
{
    return getTimeValue(key("StoreOnigiriCompTime"));
}
void PrivateUserDefault::setStoreOnigiriCompTime(int64_t value)
{
    setTimeValue(key("StoreOnigiriCompTime"), value);
}
int64_t PrivateUserDefault::getStoreOnigiriSpeedUpTime()
{
    return getTimeValue(key("StoreOnigiriSpeedUpTime"));
}
void PrivateUserDefault::setStoreOnigiriSpeedUpTime(int64_t value)
{
    setTimeValue(key("StoreOnigiriSpeedUpTime"), value);
}
// The set on sale has one number for each index, but a single price, popularity, level and count
// for the whole set.
int PrivateUserDefault::getStoreOnigiriNo(int index)
{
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
// The price is stored, not worked out from the numbers, so it stays at its old value until it is
// written again.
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
// Reads 0 both when the count has been written down to 0 and when none was ever stored.
int PrivateUserDefault::getStoreOnigiriCount()
{
    return getValue(key("StoreOnigiriCount"), 0);
}
void PrivateUserDefault::setStoreOnigiriCount(int value)
{
    setValue(key("StoreOnigiriCount"), value);
}
// The previous set has keys of its own, so overwriting the set on sale does not change it. Moving
// values from one set to the other is up to the caller, part by part.
int PrivateUserDefault::getStorePreviousOnigiriNo(int index)
{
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
// The set at work is a third group of keys. Like the previous set it has numbers, a price and a
// popularity, but no level or count of its own.
int PrivateUserDefault::getStoreWorkOnigiriNo(int index)
{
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
// Writing the popularity here leaves that of the set on sale unchanged, as the two have different
// keys.
void PrivateUserDefault::setStoreWorkOnigiriPopularity(int value)
{
    setValue(key("StoreWorkOnigiriPopularity"), value);
}
