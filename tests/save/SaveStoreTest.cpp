/*
 * Checks the typed accessors for saved values against the key-value store beneath them: defaults,
 * key spelling, limits, and the side effects some writes have. The tests write through a setter,
 * then look at the getter, at the raw entries, at callbacks given to setListener or at the calls
 * recorded by NativeInterface. Store, listener and call record are shared by the whole program, so
 * what a test sees depends on the state its fixture starts from.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "bridge/NativeInterface.h"
#include "engine/store/KeyValueStore.h"
#include "save/ObjectiveStore.h"
#include "save/PrivateUserDefault.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/SettingsStore.h"
#include "save/StaffStore.h"
#include "save/StoreListeners.h"
#include "save/TutorialStore.h"
#include "tests/support/GameFixture.h"

namespace {

namespace P = PrivateUserDefault;

class SaveStoreTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Drops whatever calls the base set-up caused, so a test can compare the whole list with
        // its own.
        NativeInterface::takeCalls();
    }
    std::vector<std::string> keys()
    {
        std::vector<std::string> out;
        for (auto& e : engine::KeyValueStore::shared()->entries()) out.push_back(e.key);
        return out;
    }
};

TEST_F(SaveStoreTest, EmptyStoreGivesTheTableDefaults)
{
    EXPECT_TRUE(P::getSound());
    EXPECT_FALSE(P::getDailyIsTweet());
    EXPECT_EQ(P::getDailySalesSet(3), "");
    EXPECT_EQ(P::getGaugeMoney(), 0);
    EXPECT_EQ(P::getLevelStore(1), 0);
    EXPECT_EQ(P::getTutorialProgress(1, 205), 0);
    EXPECT_EQ(P::getPossessRecipe(1, 7), 0);
    EXPECT_TRUE(keys().empty()) << "reading must not write";
}

TEST_F(SaveStoreTest, KeysAreSpelledWithTheirSuffixFormats)
{
    struct Case {
        std::function<void()> write;
        const char* key;
    };
    // The recipe number is padded to three digits but not cut: 7 gives 007, while 123 and 1234
    // stay as they are. The index before it is written plain. Several keys differ from their
    // setter's name, and it is the key that existing saves depend on.
    const Case cases[] = {
        {[] { P::setPossessRecipe(1, 7, 1); }, "Yugemi_PossessRecipe_1_007"},
        {[] { P::setPossessRecipe(1, 123, 1); }, "Yugemi_PossessRecipe_1_123"},
        {[] { P::initPossessRecipe(1, 1234); }, "Yugemi_PossessRecipe_1_1234"},
        {[] { P::setTutorialProgress(1, 205, 1); }, "Yugemi_TutorialProgress_1_205"},
        {[] { P::setAttainObjective(9, 0); }, "Yugemi_AttainObjective_9"},
        {[] { P::setLevelStore(3, 1); }, "Yugemi_LevelStore_3"},
        {[] { P::setFunctionStudyReaearchWorker(1); }, "Yugemi_FunctionStudyResearchWorker"},
        {[] { P::setBuyRecipeNo(5); }, "Yugemi_StoreBuyOnigiriNo"},
        {[] { P::setSaveRecipeNo(5); }, "Yugemi_StoreSaveRecipeNo"},
        {[] { P::setFunctionStoreInvestItem(2, 1); }, "Yugemi_FunctionStoreInvest_2"},
        {[] { P::setDailySalesSet(0, "a\nb"); }, "Yugemi_DailySalesSet_0"},
    };
    for (const auto& c : cases) {
        c.write();
        // Keys of earlier cases are still in the store, so each case looks for its own key among
        // them.
        auto k = keys();
        EXPECT_NE(std::find(k.begin(), k.end(), c.key), k.end()) << c.key;
    }
    EXPECT_EQ(P::getDailySalesSet(0), "a\nb");
    EXPECT_EQ(P::getFunctionStoreInvest(), 0) << "the kind-indexed flag is a key of its own";
}

TEST_F(SaveStoreTest, TotalSalesReportsTheScoreOnEveryWrite)
{
    int reports = 0;
    P::setListener({[&] { ++reports; }, nullptr});
    // Writing 0 over 0 still reports: the callback follows the write, not a change of value.
    P::setTotalSales(0);
    P::setTotalSales(0);
    P::setTotalSales(500);
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(P::getTotalSales(), 500);
}

TEST_F(SaveStoreTest, RecipeFlagReportsTheUnlockEventOnlyWhenSetToOne)
{
    writeCatalogue(10, {}, {{1, 2, 3, 4, 5}});
    P::setPossessRecipe(1, 1, 1);
    P::setPossessRecipe(1, 2, 1);
    P::setPossessRecipe(1, 2, 0);
    P::initPossessRecipe(1, 3);
    // The full list is compared, so it also proves that setting a flag to 0 and the init call
    // report nothing.
    EXPECT_EQ(NativeInterface::takeCalls(),
              (std::vector<std::string>{"reportFlurryWithEvent(\"UNLOCK_ONIGIRI_COUNT_1\")",
                                        "reportFlurryWithEvent(\"UNLOCK_ONIGIRI_COUNT_2\")"}));
}

TEST_F(SaveStoreTest, AttainingAnObjectiveOpensItsPresentEveryTime)
{
    std::vector<int> opened;
    P::setListener({nullptr, [&](int i) { opened.push_back(i); }});
    P::setAttainObjective(4, 1);
    P::setAttainObjective(4, 0);
    P::setAttainObjective(4, 1);
    EXPECT_EQ(opened, (std::vector<int>{4, 4}));
}

TEST_F(SaveStoreTest, RewardMoneyRaisesMoneyAndTotalAndReportsIt)
{
    int reports = 0;
    P::setListener({[&] { ++reports; }, nullptr});
    P::setGaugeMoney(100);
    P::setTotalSales(1000);
    // The set-up write of the total reported too; the count restarts so that the reward's single
    // report stands alone.
    reports = 0;
    P::addRewardMoney(50);
    EXPECT_EQ(P::getGaugeMoney(), 150);
    EXPECT_EQ(P::getTotalSales(), 1050);
    EXPECT_EQ(reports, 1);
}

TEST_F(SaveStoreTest, RewardMoneyNeverWrapsAround)
{
    // This is 47 below the largest 32-bit int, so adding 1000 must stop at 2147483647 instead of
    // turning negative.
    P::setGaugeMoney(2147483600);
    P::addRewardMoney(1000);
    EXPECT_EQ(P::getGaugeMoney(), 2147483647);
}

}  // namespace

TEST_F(SaveStoreTest, TimesKeepAllTheirBitsAndTodaysSavesReadAsTheyAre)
{
    auto* store = engine::KeyValueStore::shared();
    // A time written by a build of 32-bit times reads as it was, and written back it is the
    // same integer in the file.
    store->setInt("Yugemi_StoreOnigiriSetTime", 1766502300);
    EXPECT_EQ(P::getStoreOnigiriSetTime(), 1766502300);
    P::setStoreOnigiriSetTime(1766502300);
    EXPECT_EQ(engine::KeyValueStore::formatEntry(*store->find("Yugemi_StoreOnigiriSetTime")),
              "Yugemi_StoreOnigiriSetTime=1766502300");

    // Cut to 32 bits, 2200000000 would read as -2094967296 and 4294967296 as 0. The limit itself
    // is not below 2^40, since that value comes back unchanged.
    struct Case {
        int64_t written;
        int64_t read;
    };
    // Past 2^31, 2^32 and 2^40 as they are; a damaged save's absurd times within the limit.
    for (Case c : {Case{2200000000, 2200000000}, Case{4294967296, 4294967296}, Case{1099511627776, 1099511627776},
                   Case{INT64_MAX, P::kTimeLimit}, Case{INT64_MIN, -P::kTimeLimit}}) {
        SCOPED_TRACE(c.written);
        // A braced list of pairs compiles only when all have one type, so these setters and
        // getters must keep the same signatures.
        for (auto [set, get] : {std::pair{&P::setStudyRecipeCompTime, &P::getStudyRecipeCompTime},
                                std::pair{&P::setDailyResetTime, &P::getDailyResetTime},
                                std::pair{&P::setResearchWorkerSetTime, &P::getResearchWorkerSetTime}}) {
            set(c.written);
            EXPECT_EQ(get(), c.read);
        }
    }
}
