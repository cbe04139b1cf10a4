// A kill (SIGKILL of the real program) at any moment of starting or collecting a sale leaves it
// wholly done or not done at all: money, the total, the day's counters and the objective
// presents are conserved, nothing is paid twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/KillSweep.h"

namespace fs = std::filesystem;

namespace {

// The clock is fixed, so times in the prepared save can be given as offsets from it and a sale is
// surely over or not.
constexpr int64_t kClock = 1766502300;
// The prepared sale brings 3 * 100 = 300.
constexpr int kCount = 3, kPrice = 100;
const char* const kStartGame = "touch 160 240\nframes 300\n";
// Past the tutorial's opening, whose balloons would take the touches.
const char* const kPastTheOpening = "set Yugemi_TutorialProgress_1_0 int 2\nset Yugemi_TutorialStage int 0\nframes 2\n";

using Store = KillSweep::Store;
using Verdict = KillSweep::Verdict;
using Outcome = KillSweep::Outcome;

int n(const Store& s, const std::string& key)
{
    return KillSweep::number(s, key);
}

// Coins paid plus coins still owed by open presents.
int coinsAndOwed(const Store& s)
{
    // Paid and owed coins are added up because paying out a present moves a coin from one to the
    // other. A kill between earning and paying must leave the sum alone: 5 paid and 1 owed count
    // the same as 6 paid.
    int total = n(s, "Yugemi_GaugeCoin");
    for (int i = 0; i < 10; ++i) total += n(s, "Yugemi_ObjectivePresentOwed_" + std::to_string(i));
    return total;
}

// Adds the flags up, which gives the number of attained objectives as long as a flag is 0 or 1.
int attained(const Store& s)
{
    int count = 0;
    for (int i = 0; i < 10; ++i) count += n(s, "Yugemi_AttainObjective_" + std::to_string(i));
    return count;
}

// Gives each test a directory of its own, so that the saves of one sweep cannot leak into another.
class KilledSaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to be a writable array, since mkdtemp puts the name it made in place of the X's.
        char pattern[] = "/tmp/yugemi-killed-sale-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string dir_;
};

TEST_F(KilledSaleTest, ACollectionIsWhollyBookedOrStillOnTheCounter)
{
    KillSweep sweep(YUGEMI_BINARY, dir_, kClock);
    std::string sale;
    // Fills the five places of the set, as a sale without its set would not be a whole one.
    for (int pos = 1; pos <= 5; ++pos) sale += "set Yugemi_StoreOnigiriNo_" + std::to_string(pos) + " int 1\n";
    sale += "set Yugemi_StoreOnigiriCount int " + std::to_string(kCount) + "\n";
    sale += "set Yugemi_StoreOnigiriPrice int " + std::to_string(kPrice) + "\n";
    sale += "set Yugemi_StoreOnigiriPopularity int 1\n";
    // Set 300 s and finished 200 s before the clock, so the sale can be collected as soon as the
    // game is up.
    sale += "set Yugemi_StoreOnigiriSetTime int " + std::to_string(kClock - 300) + "\n";
    sale += "set Yugemi_StoreOnigiriCompTime int " + std::to_string(kClock - 200) + "\n";
    ASSERT_TRUE(sweep.prepare(std::string(kStartGame) + kPastTheOpening + sale));

    // The register, the result a second later, and the touch that closes it and books the takings.
    const std::string collect = "tap \"shop_btn_get.png\"\nframes 30\ntouch 160 240\nframes 10\n";
    // Sorts a save after a kill into untouched, fully booked or broken. It works with differences
    // from the save before, so what the preparation left in the counters does not matter.
    const KillSweep::Check check = [](const Store& before, const Store& after) {
        const int takings = kCount * kPrice;
        // A set time of 0 marks the counter as empty.
        bool cleared = n(after, "Yugemi_StoreOnigiriSetTime") == 0;
        int money = n(after, "Yugemi_GaugeMoney") - n(before, "Yugemi_GaugeMoney");
        int total = n(after, "Yugemi_TotalSales") - n(before, "Yugemi_TotalSales");
        int sales = n(after, "Yugemi_DailySalesNumber") - n(before, "Yugemi_DailySalesNumber");
        int presents = attained(after) - attained(before);
        int coins = coinsAndOwed(after) - coinsAndOwed(before);
        std::string seen = "cleared " + std::to_string(cleared) + ", money +" + std::to_string(money) + ", total +" +
                           std::to_string(total) + ", sales +" + std::to_string(sales) + ", presents +" +
                           std::to_string(presents) + ", coins and owed +" + std::to_string(coins);
        // Nothing may have moved while the sale is still there; money paid with the sale uncleared
        // would be paid again at the next collection.
        if (!cleared && money == 0 && total == 0 && sales == 0 && presents == 0 && coins == 0)
            return Verdict{Outcome::NotDone, ""};
        // Booked means all of it together: 300 more in money and in the total, one more sale, at
        // least one new present with one coin for each, and the price kept as that of the previous
        // sale. A cleared sale without its 300 falls through to Broken.
        if (cleared && money == takings && total == takings && sales == 1 && presents >= 1 && coins == presents &&
            n(after, "Yugemi_StorePreviousOnigiriPrice") == kPrice)
            return Verdict{Outcome::Done, ""};
        return Verdict{Outcome::Broken, seen};
    };
    // The number of finished collections must lie strictly between 0 and the number of kill
    // moments. Otherwise the kills came all on one side of the booking and the sweep would have
    // shown nothing about it.
    int done = sweep.run(kStartGame, collect, KillSweep::spread(), check);
    EXPECT_GT(sweep.runAtEveryWriteAndSync(kStartGame, collect, check), 0);
    EXPECT_GT(done, 0) << "no kill came after the collection";
    EXPECT_LT(done, static_cast<int>(KillSweep::spread().size())) << "no kill came before it";
}

TEST_F(KilledSaleTest, ASaleIsWhollyOnTheCounterOrNotStarted)
{
    KillSweep sweep(YUGEMI_BINARY, dir_, kClock);
    ASSERT_TRUE(sweep.prepare(std::string(kStartGame) + kPastTheOpening));
    // To the confirmation: the builder, five of item 1 and the sale button.
    std::string toConfirmation = std::string(kStartGame) + "tap \"shop_btn_make_1.png\"\nframes 30\n";
    for (int i = 0; i < 5; ++i) toConfirmation += "tap \"tmp_recipe_piece.png\"\nframes 3\n";
    toConfirmation += "frames 30\ntap 1/3/7/8/1\nframes 10\n";
    // Not started means that the start time, the sales counter, the count and the first place of
    // the set are all untouched. One of them written without the others is neither outcome and
    // comes out as Broken.
    const KillSweep::Check check = [](const Store& before, const Store& after) {
        int start = n(after, "Yugemi_StoreOnigiriSetTime");
        int started = n(after, "Yugemi_SalesCount") - n(before, "Yugemi_SalesCount");
        if (start == 0 && started == 0 && n(after, "Yugemi_StoreOnigiriCount") == 0 &&
            n(after, "Yugemi_StoreOnigiriNo_1") == 0)
            return Verdict{Outcome::NotDone, ""};
        // Five pieces of item 1 at 20 each make the price of 100. The end must lie after the
        // start, or the sale would be over at once.
        bool whole = start > 0 && started == 1 && n(after, "Yugemi_StoreOnigiriCompTime") > start &&
                     n(after, "Yugemi_StoreOnigiriCount") > 0 && n(after, "Yugemi_StoreOnigiriPrice") == 5 * 20;
        // The set is stored twice, as the one on sale and as the previous one, and both copies
        // have to be complete in all five places.
        for (int pos = 1; pos <= 5; ++pos) {
            whole = whole && n(after, "Yugemi_StoreOnigiriNo_" + std::to_string(pos)) == 1 &&
                    n(after, "Yugemi_StorePreviousOnigiriNo_" + std::to_string(pos)) == 1;
        }
        if (whole) return Verdict{Outcome::Done, ""};
        return Verdict{Outcome::Broken, "set time " + std::to_string(start) + ", started +" + std::to_string(started)};
    };
    // As with the collection, finished and unfinished starts must both occur among the kills for
    // the sweep to mean something.
    int done = sweep.run(toConfirmation, "tap \"tmp_btn_yes.png\"\nframes 10\n", KillSweep::spread(), check);
    EXPECT_GT(sweep.runAtEveryWriteAndSync(toConfirmation, "tap \"tmp_btn_yes.png\"\nframes 10\n", check), 0);
    EXPECT_GT(done, 0) << "no kill came after the sale start";
    EXPECT_LT(done, static_cast<int>(KillSweep::spread().size())) << "no kill came before it";
}

}  // namespace
