/*
 * Checks the rules for raising a department of the shop or the lab by one level: the price, the
 * state of the offer and the purchase itself. Tests set levels, keys and money in the save, ask
 * InvestRules for the cost or the offer, then call invest() and compare level and wallet. A
 * refused purchase must leave both as they were. Departments count from 0 in InvestRules and from
 * 1 in the save, so department 3 is stored under 4.
 */
#include <gtest/gtest.h>

#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "save/Wallet.h"
#include "tests/shop/WorkplaceTables.h"
#include "workplace/InvestRules.h"

namespace {

namespace P = PrivateUserDefault;
using InvestRules::Offer;

// Opens the four shop departments for every test, so that a test about locks has to close them
// itself.
class InvestRulesTest : public WorkplaceTables {
protected:
    void SetUp() override
    {
        // The base setup goes first, so that nothing it does to the save can undo the keys written
        // below.
        WorkplaceTables::SetUp();
        for (int d = 1; d <= 4; ++d) P::setFunctionStoreInvestItem(d, 1);
    }
    // Writes the level straight to the save, past the price and the key, and turns the department
    // from 0-based to 1-based.
    static void setLevel(Workplace place, int department, int level)
    {
        if (place == Workplace::kShop)
            P::setLevelStore(department + 1, level);
        else
            P::setLevelStudy(department + 1, level);
    }
};

TEST_F(InvestRulesTest, ThePriceIsThatOfTheLevelBeingBought)
{
    struct Case {
        Workplace place;
        int department;
        int level;
        int price;
    };
    const Case cases[] = {
        {Workplace::kShop, 0, 1, shopPrice(0, 2)}, {Workplace::kShop, 1, 4, shopPrice(1, 5)},
        {Workplace::kShop, 2, 7, shopPrice(2, 8)}, {Workplace::kShop, 3, 9, shopPrice(3, 10)},
        {Workplace::kLab, 0, 1, labPrice(2)},      {Workplace::kLab, 3, 5, labPrice(6)},
    };
    for (const Case& c : cases) {
        setLevel(c.place, c.department, c.level);
        EXPECT_EQ(InvestRules::getCost(c.place, c.department, true), c.price) << c.department << " " << c.level;
        // With false the price is that of the level already held: shop department 1 at level 4
        // gives the price of 4, and with true that of 5. Lab prices depend on the level alone, so
        // labPrice takes no department.
        EXPECT_EQ(InvestRules::getCost(c.place, c.department, false),
                  c.place == Workplace::kShop ? shopPrice(c.department, c.level) : labPrice(c.level));
    }
}

TEST_F(InvestRulesTest, MoneyExactlyEqualToThePriceBuysAndLeavesNothing)
{
    // Department 1 starts at level 1, so the price at stake is that of level 2; a test for "more
    // than" instead of "at least" would fail here.
    Wallet::setMoney(shopPrice(1, 2));
    ASSERT_EQ(InvestRules::offer(Workplace::kShop, 1), Offer::kAffordable);
    EXPECT_TRUE(InvestRules::invest(Workplace::kShop, 1));
    EXPECT_EQ(P::getLevelStore(2), 2);
    EXPECT_EQ(Wallet::money(), 0);
    EXPECT_EQ(P::getTotalSales(), 0) << "spending is no takings";
}

TEST_F(InvestRulesTest, OneShortBuysNothing)
{
    for (Workplace place : {Workplace::kShop, Workplace::kLab}) {
        // The optional is read without a check, which holds because both tables have a price for
        // level 2.
        const int price = *InvestRules::getCost(place, 0, true);
        Wallet::setMoney(price - 1);
        EXPECT_EQ(InvestRules::offer(place, 0), Offer::kShort);
        EXPECT_FALSE(InvestRules::invest(place, 0));
        EXPECT_EQ(InvestRules::level(place, 0), 1);
        EXPECT_EQ(Wallet::money(), price - 1);
    }
}

TEST_F(InvestRulesTest, LevelNineRisesToTenAndThenIsRefused)
{
    for (Workplace place : {Workplace::kShop, Workplace::kLab}) {
        setLevel(place, 2, 9);
        Wallet::setMoney(1000000);
        EXPECT_TRUE(InvestRules::invest(place, 2));
        EXPECT_EQ(InvestRules::level(place, 2), 10);
        EXPECT_EQ(InvestRules::offer(place, 2), Offer::kFull);
        // Taken after the purchase of level 10, so that the comparison below covers the refused
        // attempt alone.
        const int money = Wallet::money();
        EXPECT_FALSE(InvestRules::invest(place, 2));
        EXPECT_EQ(InvestRules::level(place, 2), 10);
        EXPECT_EQ(Wallet::money(), money);
    }
}

TEST_F(InvestRulesTest, AClosedShopDepartmentIsLockedAtAnyLevelAndTheLabHasNoKeys)
{
    P::setFunctionStoreInvestItem(4, 0);
    Wallet::setMoney(1000000);
    // The lock has to win over the other answers: at level 10 the offer would otherwise be kFull,
    // and below that the money would be enough.
    for (int level : {1, 5, 10}) {
        P::setLevelStore(4, level);
        EXPECT_EQ(InvestRules::offer(Workplace::kShop, 3), Offer::kLocked) << level;
        EXPECT_FALSE(InvestRules::invest(Workplace::kShop, 3));
        EXPECT_EQ(P::getLevelStore(4), level);
    }
    // Closes the shop keys as well, to show that the lab does not read them.
    for (int d = 1; d <= 4; ++d) P::setFunctionStoreInvestItem(d, 0);
    for (int d = 0; d < 4; ++d) EXPECT_TRUE(InvestRules::isUnlocked(Workplace::kLab, d));
}

TEST_F(InvestRulesTest, DamagedLevelsAndMissingPricesOfferNothingThatCannotBePaid)
{
    Wallet::setMoney(1000000);
    // Levels outside 1..10 read as the nearest sane level.
    P::setLevelStore(1, 0);
    EXPECT_EQ(InvestRules::level(Workplace::kShop, 0), 1);
    EXPECT_EQ(InvestRules::getCost(Workplace::kShop, 0, true), shopPrice(0, 2));
    P::setLevelStudy(2, 57);
    EXPECT_EQ(InvestRules::level(Workplace::kLab, 1), 10);
    EXPECT_EQ(InvestRules::offer(Workplace::kLab, 1), Offer::kFull);
    P::setLevelStudy(3, -4);
    // The stored -4 counts as level 1, and the purchase writes 2, one above the level as read and
    // not one above the stored number.
    EXPECT_TRUE(InvestRules::invest(Workplace::kLab, 2));
    EXPECT_EQ(P::getLevelStudy(3), 2);

    // A level the price table lacks is not for sale, not even for nothing.
    writeTables({3});
    // At level 2 the level to be bought is 3, which has no price now. An empty optional keeps that
    // apart from a price of 0, which any wallet could pay.
    P::setLevelStore(1, 2);
    EXPECT_EQ(InvestRules::getCost(Workplace::kShop, 0, true), std::nullopt);
    EXPECT_EQ(InvestRules::offer(Workplace::kShop, 0), Offer::kNoPrice);
    const int money = Wallet::money();
    EXPECT_FALSE(InvestRules::invest(Workplace::kShop, 0));
    EXPECT_EQ(P::getLevelStore(1), 2);
    EXPECT_EQ(Wallet::money(), money);
    EXPECT_EQ(InvestRules::getCost(Workplace::kShop, 9, true), std::nullopt) << "no such department";
}

}  // namespace
