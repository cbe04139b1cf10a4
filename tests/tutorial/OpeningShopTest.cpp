/*
 * Plays the shop part of the opening, steps 1 to 9 of tutorial stage 1, and checks what it leaves
 * in the save: one sale made, its takings booked once and no sale still running. Most of the way
 * is walked by followUntil, which stops at a chosen moment so that a test can touch something off
 * the path, change the sale's end or kill the game. The texts it collects are then compared with
 * the expected balloons, while progress and money are read from the store, which outlives a
 * restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "common/OverlayTags.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/TableView.h"
#include "kit/AlertLayer.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "shop/AlertLayerSales.h"
#include "shop/StoreLayer.h"
#include "shop/StoreMainLayer.h"
#include "shop/StoreMainLayerTags.h"
#include "shop/StoreSetOnigiriLayer.h"
#include "tests/tutorial/OpeningFixture.h"
#include "workplace/ResultLayer.h"
#include "workplace/SaleClock.h"
#include "workplace/SetPricing.h"
#include "workplace/StoreListCell.h"

namespace {

namespace P = PrivateUserDefault;

// Balloons are compared as whole texts, line breaks included, so a new wording in the game has to
// be repeated here.
const char* const kFirstLine = "開店おめでとう！\n今日からあんたはゆげみ屋さんだよ";
const char* const kShortening = "ゆげみの販売には時間がかかるけど・・\n今回は特別に時間を短くしよなあ";
const char* const kWait = "・・・";
const char* const kSoldOut = "よしよし\nゆげみが全部売れたなあ";
const char* const kTakingsIn = "いい調子だねえ！\n売り上げが回収できたねえ";
const char* const kToTheLab = "まずは研究所へ行って、\nゆげみのレシピを増やしてみよかあ";

// The first members are public because the kill conditions in kRestarts are lambdas outside the
// class and reach the game only through a reference to it.
class OpeningShopTest : public OpeningFixture {
public:
    using OpeningFixture::balloon;
    using OpeningFixture::balloonText;
    // Needs a running main scene, as main() is not checked here; SetUp has started the game before
    // a test can ask.
    engine::Node* confirmation() const { return main()->getChildByTag(OverlayTags::kConfirmWindow); }
    engine::Node* result() const { return main()->getChildByTag(ResultLayer::kTagResult); }

protected:
    // Hides the fixture's storeTab() and finds the shop by its tag among the shell's children
    // instead of through getStoreLayer().
    StoreLayer* storeTab() const
    {
        return shell() ? dynamic_cast<StoreLayer*>(shell()->getChildByTag(GameLayer::kTagStoreLayer)) : nullptr;
    }
    StoreMainLayer* floor() const { return storeTab() ? storeTab()->getStoreMainLayer() : nullptr; }
    StoreSetOnigiriLayer* builder() const
    {
        return storeTab() ? dynamic_cast<StoreSetOnigiriLayer*>(
                                storeTab()->getChildByTag(StoreLayer::kTagStoreSetOnigiriLayer))
                          : nullptr;
    }
    // The takings of the first sale: five of item 1 at the first shop level.
    static int firstTakings() { return SetPricing::expectedTakings(SetPricing::priceOf({1, 1, 1, 1, 1})); }
    // Static, so it can be handed to followUntil directly, without a lambda.
    static bool shopPartDone() { return done(9); }
    static int count(const std::vector<std::string>& seen, const std::string& text)
    {
        return static_cast<int>(std::count(seen.begin(), seen.end(), text));
    }
    // Unlike touch(), a missing node fails the test. The assertion leaves only this helper, so the
    // test itself runs on.
    void touchNode(const engine::Node* node)
    {
        ASSERT_NE(node, nullptr);
        driver_->touch(node->worldBoundingBox().center());
        driver_->runFrames(1);
    }
};

TEST_F(OpeningShopTest, ANewPlayerSellsTheFirstSetByFollowingTheBalloons)
{
    // The gauge has to start at zero for the final amount to equal the takings of a single sale.
    ASSERT_EQ(P::getGaugeMoney(), 0);
    const int64_t start = now();
    std::vector<std::string> seen = followUntil(shopPartDone);

    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), kFirstLine);
    std::vector<std::string> counted;
    // Keeps only the balloons that count the remaining pieces, cut from their first parenthesis
    // on, so the words before the count do not matter. Five pieces give five entries, from 5 down
    // to 1, and the comparison checks their order as well.
    for (const std::string& text : seen)
        if (text.find("(残り：") != std::string::npos) counted.push_back(text.substr(text.find('(')));
    EXPECT_EQ(counted,
              (std::vector<std::string>{"(残り：5個)", "(残り：4個)", "(残り：3個)", "(残り：2個)", "(残り：1個)"}));
    EXPECT_EQ(count(seen, kShortening), 1);
    // Only a lower bound, because the wait balloon is recorded once for each round in which it is
    // answered.
    EXPECT_GE(count(seen, kWait), 1);
    EXPECT_EQ(seen.back(), kToTheLab);

    EXPECT_EQ(P::getGaugeMoney(), firstTakings()) << "the first sale is collected, once";
    EXPECT_FALSE(SaleClock::hasSale());
    EXPECT_EQ(P::getSalesCount(), 1);
    EXPECT_EQ(P::getTutorialStage(), 1) << "the opening goes on in the lab";
    for (int step = 1; step <= 9; ++step) EXPECT_TRUE(done(step)) << step;
    // The shortened sale ended seconds after the shortening, not after its whole length.
    EXPECT_LT(now() - start, 60);
    EXPECT_EQ(shell()->getStoreLayer(), nullptr) << "the last balloon took the player to the lab tab";
}

TEST_F(OpeningShopTest, WhileTheOpeningRunsOnlyWhatTheBalloonAsksForWorks)
{
    // The first talk covers the floor: touching the make button only answers the talk.
    followUntil([&] { return balloon() != nullptr; });
    engine::Node* make =
        floor()->getChildByTag(StoreMainLayerTags::kTagMenu)->getChildByTag(StoreMainLayerTags::kTagMakeButton);
    touchNode(make);
    EXPECT_NE(floor(), nullptr);
    EXPECT_EQ(builder(), nullptr);
    EXPECT_TRUE(done(1) == false);

    // Up to the make button's spotlight: the tab bar and the task button stay out of reach.
    followUntil([&] { return done(1) && balloon() != nullptr; });
    // followUntil stopped without answering, so the spotlight is still up. Step 1 alone would not
    // do as the condition: the balloon must also be there for highlighted() to find its control.
    engine::Point at;
    ASSERT_TRUE(highlighted(at));
    EXPECT_NEAR(at.x, make->worldBoundingBox().center().x, 0.5f);
    EXPECT_NEAR(at.y, make->worldBoundingBox().center().y, 0.5f);
    engine::Point lab;
    ASSERT_TRUE(shell()->tabButtonPosition(GameShell::TabKind::kLab, lab));
    driver_->touch(lab);
    driver_->touch({300, 465});  // the task button
    driver_->runFrames(2);
    EXPECT_NE(storeTab(), nullptr) << "the lab tab did not open";
    EXPECT_EQ(shell()->getChildByTag(GameLayer::kTagCatalogLayer), nullptr) << "the task menu did not open";
    // The same balloon still answers after the stray touches, which shows that they were blocked
    // and did not use it up.
    ASSERT_TRUE(answer());
    EXPECT_NE(builder(), nullptr) << "the highlighted make button works";
}

TEST_F(OpeningShopTest, WithLessThanTheShortenedTimeLeftOnlyTheWaitShows)
{
    // Up to the confirmation's pointer; yes is pressed, and the new sale is made almost over.
    followUntil([&] { return confirmation() && balloon(); });
    engine::Point yes;
    ASSERT_TRUE(highlighted(yes));
    // Touched directly instead of through answer(), which would run a frame: the sale's end is
    // rewritten below before this test lets another frame pass.
    driver_->touch(yes);
    ASSERT_TRUE(SaleClock::hasSale());
    P::setStoreOnigiriCompTime(static_cast<int>(now() + 2));

    std::vector<std::string> seen = followUntil([] { return done(6); });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(count(seen, kShortening), 0);
    // Equal counts mean that no other text was recorded. The check for an empty list above matters
    // here, since 0 == 0 would pass too.
    EXPECT_EQ(count(seen, kWait), static_cast<int>(seen.size())) << "only the wait showed until the sale ended";
    EXPECT_LE(SaleClock::getTimerSale(now()), 0);
}

// A kill at any moment of the shop part resumes at its safe point: before the sale is confirmed
// everything is told again; after it, the sale goes on; the takings are booked exactly once.
struct RestartCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture and get the game as
    // their argument.
    bool (*killWhen)(OpeningShopTest& game);
    const char* firstLineAfter;
};

// In the order the moments come up in play. "2 left" of five pieces means that three are chosen.
// In the shortening case the kill comes while that balloon is still unanswered, so the same text
// is expected first after the restart.
const RestartCase kRestarts[] = {
    {"WithThreePiecesChosen",
     [](OpeningShopTest& g) { return g.balloonText().find("(残り：2個)") != std::string::npos; }, kFirstLine},
    {"OnTheConfirmation", [](OpeningShopTest& g) { return g.confirmation() != nullptr; }, kFirstLine},
    {"WhileTheSaleRuns", [](OpeningShopTest& g) { return g.balloonText() == kShortening; }, kShortening},
    {"OnTheResult", [](OpeningShopTest& g) { return g.result() != nullptr; }, kSoldOut},
    {"OnTheWayToTheLab", [](OpeningShopTest& g) { return P::getTutorialProgress(1, 8) == 1 && g.balloon() != nullptr; },
     kTakingsIn},
};

class OpeningShopRestartTest : public OpeningShopTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(OpeningShopRestartTest, ResumesAtItsSafePointAndPaysTheTakingsOnce)
{
    const RestartCase& c = GetParam();
    // The texts of this first run are dropped; only those after the restart are compared.
    followUntil([&] { return c.killWhen(*this); });
    restartGame();
    EXPECT_EQ(P::getTutorialStage(), 1);
    std::vector<std::string> seen = followUntil(shopPartDone);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), c.firstLineAfter);
    EXPECT_EQ(seen.back(), kToTheLab);
    // Both amounts come from the save and so cover the time before and after the kill: a sale or a
    // payment repeated by the replay would show up here.
    EXPECT_EQ(P::getGaugeMoney(), firstTakings());
    EXPECT_EQ(P::getSalesCount(), 1) << "the first sale was made once";
    EXPECT_FALSE(SaleClock::hasSale());
}

INSTANTIATE_TEST_SUITE_P(KilledDuringTheShopPart, OpeningShopRestartTest, ::testing::ValuesIn(kRestarts),
                         [](const ::testing::TestParamInfo<RestartCase>& info) { return info.param.what; });

}  // namespace
