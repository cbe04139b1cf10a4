/*
 * Checks the hiring of staff for the shop and the lab: which rows can be hired, what they cost in
 * money or coins, and how much time their work takes off a sale or a research. The fixture tests
 * write a state through the PrivateUserDefault setters, call HiringRules, then read the wallet and
 * the staff records back. Times are handed in as kNow plus an offset, so the results do not hang
 * on the real clock. Replacing staff is the delicate path: the saving earned so far must be booked
 * before the new record takes the place of the old one.
 */
#include <gtest/gtest.h>

#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/StaffStore.h"
#include "save/Wallet.h"
#include "tests/shop/WorkplaceTables.h"
#include "workplace/HiringRules.h"
#include "workplace/SaleClock.h"

namespace {

namespace P = PrivateUserDefault;

// Rows count from 0 while the stored staff level counts from 1, so hiring row 2 is read back as
// level 3.
class HiringRulesTest : public WorkplaceTables {
protected:
    // A sale of `seconds` from `start`, as the set builder leaves it.
    static void storeSale(int64_t start, int seconds)
    {
        P::setStoreOnigiriNo(1, 1);
        P::setStoreOnigiriSetTime(static_cast<int>(start));
        P::setStoreOnigiriCompTime(static_cast<int>(start + seconds));
        // Clearing the booked speed-up lets a test read there just what a later hire() adds.
        P::setStoreOnigiriSpeedUpTime(0);
    }
    static void storeResearch(int64_t start, int seconds)
    {
        P::setStudyRecipeNo(1);
        P::setStudyRecipeSetTime(static_cast<int>(start));
        P::setStudyRecipeCompTime(static_cast<int>(start + seconds));
        P::setStudyRecipeSpeedUpTime(0);
    }
    // Collects the rows in ascending order, so a comparison with a literal list catches a gap as
    // well as a wrong count.
    static std::vector<int> availableRows(Workplace place)
    {
        std::vector<int> rows;
        for (int r = 0; r < HiringRules::rowCount(place); ++r)
            if (HiringRules::isRowAvailable(place, r)) rows.push_back(r);
        return rows;
    }
};

// The saving is the seconds worked on the sale times (speed - 1). Work runs from the later of hire
// and sale start to the earlier of now and the end of the work, and no longer than the rest of the
// sale takes at that speed. Hired at 1200 with speed 2, the 800 s left of a sale ending at 2000
// take 400 s, so the saving at 1800 is 400 and not 600.
TEST(SavingUntilTest, CountsTheWorkDoneSoFar)
{
    // The two truncation rows pin the order of rounding. Eleven seconds at speed 3 take 3.67 s,
    // cut to 3, and 3 * 2 gives 6, where rounding only at the end would give 7. In the next row
    // 101 s * 0.5 is 50.5, cut to 50.
    struct Case {
        const char* what;
        int64_t start, end;
        float speed;
        int64_t saleStart, saleEnd, now;
        int saving;
    };
    // Sale from 1000 to 2000 unless said otherwise.
    const Case cases[] = {
        {"hired before the sale, 100 s into it", 500, 1600, 2, 1000, 2000, 1100, 100},
        {"hired during the sale, 100 s ago", 1200, 1800, 2, 1000, 2000, 1300, 100},
        {"work over before now: only until its end", 1200, 1300, 2, 1000, 2000, 1500, 100},
        {"the sale would be over by now", 1200, 5000, 2, 1000, 2000, 1800, 400},
        {"came after the sale's end", 2100, 2700, 2, 1000, 2000, 2200, 0},
        {"left before the sale began", 100, 900, 2, 1000, 2000, 1100, 0},
        {"no sale stored", 1200, 1800, 2, 0, 0, 1300, 0},
        {"a start still to come", 1500, 2100, 2, 1000, 2000, 1300, 0},
        {"the overlap is truncated before it is multiplied", 1000, 5000, 3, 1000, 1011, 1100, 6},
        {"then the product is truncated", 1200, 1800, 1.5f, 1000, 2000, 1301, 50},
        {"no speed in the table", 1200, 1800, 0, 1000, 2000, 1300, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HiringRules::savingUntil(c.start, c.end, c.speed, c.saleStart, c.saleEnd, c.now), c.saving) << c.what;
}

TEST_F(HiringRulesTest, ShopRowsOpenWithTheStaffingLevelAndTheLabHasTenOpenRows)
{
    EXPECT_EQ(HiringRules::rowCount(Workplace::kShop), 4);
    P::setLevelStore(3, 1);
    EXPECT_EQ(availableRows(Workplace::kShop), (std::vector<int>{0}));
    P::setLevelStore(3, 3);
    EXPECT_EQ(availableRows(Workplace::kShop), (std::vector<int>{0, 1, 2}));
    P::setLevelStore(3, 10);
    EXPECT_EQ(availableRows(Workplace::kShop), (std::vector<int>{0, 1, 2, 3})) << "only rows the table has";

    EXPECT_EQ(HiringRules::rowCount(Workplace::kLab), 12);
    const std::vector<int> firstTen{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Moves the four lab levels and the shop's staffing level together from 1 to 10, to show that
    // none of them opens or closes a lab row.
    for (int level : {1, 10}) {
        for (int k = 1; k <= 4; ++k) P::setLevelStudy(k, level);
        P::setLevelStore(3, level);
        EXPECT_EQ(availableRows(Workplace::kLab), firstTen) << level;
    }
}

TEST_F(HiringRulesTest, CoinRowsTakeCoinsAndMoneyRowsTakeMoney)
{
    P::setLevelStore(3, 3);
    Wallet::setMoney(1000);
    Wallet::setCoins(3);
    // Staffing level 3 opens rows 0 to 2, so row 2 is the last one that can be hired here.
    EXPECT_TRUE(HiringRules::hire(Workplace::kShop, 2, kNow));
    EXPECT_EQ(Wallet::coins(), 0);
    EXPECT_EQ(Wallet::money(), 1000);
    EXPECT_EQ(P::getManageEmployeeSetLevel(), 3);
    EXPECT_EQ(P::getManageEmployeeSetTime(), kNow);

    EXPECT_TRUE(HiringRules::hire(Workplace::kLab, 0, kNow));
    EXPECT_EQ(Wallet::money(), 950);
    EXPECT_EQ(Wallet::coins(), 0);
    EXPECT_EQ(P::getResearchWorkerSetLevel(), 1);
}

TEST_F(HiringRulesTest, TooLittleHiresNobodyAndPaysNothing)
{
    P::setLevelStore(3, 3);
    Wallet::setMoney(99);
    Wallet::setCoins(2);
    // Row 0 is paid in money and row 2 in coins, so both currencies are tried; row 2 costs three
    // coins and two are at hand.
    for (int row : {0, 2}) {
        EXPECT_FALSE(HiringRules::canPay(Workplace::kShop, row));
        EXPECT_FALSE(HiringRules::hire(Workplace::kShop, row, kNow));
    }
    EXPECT_FALSE(HiringRules::hire(Workplace::kShop, 3, kNow)) << "a locked row";
    EXPECT_FALSE(HiringRules::hire(Workplace::kLab, 10, kNow)) << "beyond the ten open rows";
    EXPECT_EQ(Wallet::money(), 99);
    EXPECT_EQ(Wallet::coins(), 2);
    // A hire time of 0 means that no staff record was written by the refused calls.
    EXPECT_EQ(P::getManageEmployeeSetTime(), 0);
    EXPECT_EQ(P::getResearchWorkerSetTime(), 0);
}

TEST_F(HiringRulesTest, ReplacingStaffKeepsTheirSavingInTheSaleWithoutAJump)
{
    P::setLevelStore(3, 2);
    Wallet::setMoney(1000);
    storeSale(kNow, 1000);
    ASSERT_TRUE(HiringRules::hire(Workplace::kShop, 0, kNow));  // factor 2 for ten minutes
    const int64_t later = kNow + 100;
    // Has to be read before the second hire, which replaces the record this saving is worked out
    // from.
    const float before = SaleClock::getTimerSale(later);
    ASSERT_TRUE(HiringRules::hire(Workplace::kShop, 1, later));  // factor 2 again, from now
    // The first staff worked 100 s at factor 2, which saves 100 * (2 - 1) = 100 s. That moves into
    // the booked time while the new staff start at 0, so the sum and with it the timer stay the
    // same.
    EXPECT_EQ(P::getStoreOnigiriSpeedUpTime(), 100);
    EXPECT_EQ(P::getManageEmployeeSetLevel(), 2);
    EXPECT_EQ(P::getManageEmployeeSetTime(), later);
    EXPECT_EQ(SaleClock::getTimerSale(later), before);
    EXPECT_EQ(Wallet::money(), 700);
}

TEST_F(HiringRulesTest, ReplacingWithNoProcessRunningAddsNothing)
{
    Wallet::setMoney(1000);
    ASSERT_TRUE(HiringRules::hire(Workplace::kShop, 0, kNow));
    // The first staff have worked 300 s by now, but with no sale stored there is nothing to
    // shorten and nothing may be booked.
    ASSERT_TRUE(HiringRules::hire(Workplace::kShop, 0, kNow + 300));
    EXPECT_EQ(P::getStoreOnigiriSpeedUpTime(), 0);
    ASSERT_TRUE(HiringRules::hire(Workplace::kLab, 0, kNow));
    ASSERT_TRUE(HiringRules::hire(Workplace::kLab, 0, kNow + 300));
    EXPECT_EQ(P::getStudyRecipeSpeedUpTime(), 0);
}

TEST_F(HiringRulesTest, ReplacingAnAssistantKeepsTheirSavingInTheResearch)
{
    Wallet::setMoney(1000);
    Wallet::setCoins(5);
    storeResearch(kNow, 600);
    ASSERT_TRUE(HiringRules::hire(Workplace::kLab, 0, kNow + 50));  // factor 2 for ten minutes
    ASSERT_TRUE(HiringRules::hire(Workplace::kLab, 1, kNow + 250));
    // Work from second 50 to second 250 at factor 2 saves 200 s. The 550 s left at the hire would
    // take 275 s at that factor, so the research is not yet over and the cap does not apply.
    EXPECT_EQ(P::getStudyRecipeSpeedUpTime(), 200);
    EXPECT_EQ(P::getResearchWorkerSetLevel(), 2);
    EXPECT_EQ(Wallet::coins(), 0);
}

TEST_F(HiringRulesTest, DamagedStaffRecordsSaveNothing)
{
    Wallet::setMoney(1000);
    storeSale(kNow, 1000);
    // A staff level the table lacks, and a hire time still to come.
    P::setManageEmployeeSetLevel(42);
    P::setManageEmployeeSetTime(static_cast<int>(kNow + 50));
    EXPECT_EQ(HiringRules::getTimeEmployeeSpeedUp(kNow + 10), 0);
    // Level 1 is in the table again, so from here the hire time ahead of now is what has to hold
    // the saving at 0.
    P::setManageEmployeeSetLevel(1);
    EXPECT_EQ(HiringRules::getTimeEmployeeSpeedUp(kNow + 10), 0);
    // Replacing such a record must book nothing either, since the booked time stays with the sale
    // after the record is gone.
    ASSERT_TRUE(HiringRules::hire(Workplace::kShop, 0, kNow + 10));
    EXPECT_EQ(P::getStoreOnigiriSpeedUpTime(), 0);
}

}  // namespace
