/*
 * Changes money and coins through the wallet and checks the result in the wallet's getter, in the
 * stored value and in the amounts told to its listener. Money gains also raise the stored sales
 * total. Writing the stored money directly does not reach the listener, which lets a test choose a
 * start value unheard.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "save/ObjectiveStore.h"
#include "save/SaleStore.h"
#include "save/Wallet.h"
#include "tests/support/FreshStore.h"

namespace {

namespace P = PrivateUserDefault;

// The wallet is the one owner of money and coins: what it reports is what the store holds.
class WalletTest : public FreshStore {
protected:
    void SetUp() override
    {
        FreshStore::SetUp();
        Wallet::setListener({[this](int m) { money_.push_back(m); }, [this](int c) { coins_.push_back(c); }});
    }
    void TearDown() override
    {
        // The callbacks hold this fixture's address, so they are removed before it is destroyed.
        Wallet::setListener({});
        FreshStore::TearDown();
    }
    std::vector<int> money_, coins_;
};

TEST_F(WalletTest, GainsCountTowardsTheTotalAndSpendingDoesNot)
{
    struct Case {
        int start, delta, money, total;
    };
    // At the upper end 100 is added to INT_MAX - 10: money stops at INT_MAX, yet the total takes
    // the full 100 and reaches 1100.
    const Case cases[] = {
        {100, 50, 150, 1050},
        {100, -40, 60, 1000},
        {100, 0, 100, 1000},
        {INT_MAX - 10, 100, INT_MAX, 1100},
        {INT_MIN + 5, -100, INT_MIN, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        P::setGaugeMoney(c.start);
        P::setTotalSales(1000);
        // Forgets what the previous case reported.
        money_.clear();
        Wallet::addMoney(c.delta);
        EXPECT_EQ(Wallet::money(), c.money);
        EXPECT_EQ(P::getGaugeMoney(), c.money) << "stored at once";
        EXPECT_EQ(P::getTotalSales(), c.total);
        EXPECT_EQ(money_, std::vector<int>{c.money}) << "the listener hears the new amount once";
    }
}

TEST_F(WalletTest, CoinsAreStoredAndToldAndNeverWrap)
{
    Wallet::setCoins(3);
    Wallet::addCoins(2);
    EXPECT_EQ(P::getGaugeCoin(), 5);
    Wallet::setCoins(INT_MAX);
    Wallet::addCoins(1);
    EXPECT_EQ(Wallet::coins(), INT_MAX);
    // The last INT_MAX is the capped add: nothing changed, but the listener is still told.
    EXPECT_EQ(coins_, (std::vector<int>{3, 5, INT_MAX, INT_MAX}));
    EXPECT_TRUE(Wallet::canPayCoins(INT_MAX));
    EXPECT_FALSE(Wallet::canPayCoins(-1));
}

TEST_F(WalletTest, RewardPointsAreOnlyEverAGain)
{
    P::setGaugeMoney(500);
    P::setTotalSales(500);
    // Zero and negative points are dropped whole: neither amount moves and the listener hears
    // nothing.
    for (int points : {0, -300, INT_MIN}) P::addRewardMoney(points);
    EXPECT_EQ(P::getGaugeMoney(), 500);
    EXPECT_EQ(P::getTotalSales(), 500);
    EXPECT_TRUE(money_.empty());
    P::addRewardMoney(500);
    EXPECT_EQ(P::getGaugeMoney(), 1000);
    EXPECT_EQ(P::getTotalSales(), 1000);
}

}  // namespace
