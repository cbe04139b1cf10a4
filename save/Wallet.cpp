/*
 * Changes the money and coins held in the save store and tells one listener the new amounts. Gains
 * and spending go through addMoney, which also raises the total sales on a gain, whereas setMoney
 * replaces the amount and leaves that total alone. Coins have no such total, so addCoins only
 * computes the sum and hands it to setCoins.
 */
#include "save/Wallet.h"

#include "engine/core/SafeMath.h"
#include "engine/store/StoreTransaction.h"
#include "save/SaleStore.h"

namespace {
Wallet::Listener& listener()
{
    static Wallet::Listener l;
    return l;
}
}  // namespace

void Wallet::setListener(Listener l)
{
    listener() = std::move(l);
}

int Wallet::money()
{
    return PrivateUserDefault::getGaugeMoney();
}
int Wallet::coins()
{
    return PrivateUserDefault::getGaugeCoin();
}

void Wallet::addMoney(int delta)
{
    // The money and the total it adds to reach the disk together.
    engine::StoreTransaction together;
    PrivateUserDefault::setGaugeMoney(engine::saturatingAdd(money(), delta));
    // Only gains count towards the total; spending leaves it alone.
    if (delta > 0) PrivateUserDefault::setTotalSales(engine::saturatingAdd(PrivateUserDefault::getTotalSales(), delta));
    // The amount is read back from the store, and the transaction is still open while the listener
    // runs.
    if (listener().moneyChanged) listener().moneyChanged(money());
}

void Wallet::setMoney(int value)
{
    PrivateUserDefault::setGaugeMoney(value);
    if (listener().moneyChanged) listener().moneyChanged(value);
}

void Wallet::addCoins(int delta)
{
    setCoins(engine::saturatingAdd(coins(), delta));
}

void Wallet::setCoins(int value)
{
    PrivateUserDefault::setGaugeCoin(value);
    if (listener().coinsChanged) listener().coinsChanged(value);
}
