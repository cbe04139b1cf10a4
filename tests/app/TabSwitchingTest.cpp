/*
 * Drives the tab bar of the running game by taps and frames and checks which tab screen stands
 * afterwards. Probe screens take the place of the real ones: a changed serial shows a rebuilt
 * screen, the count of living probes shows that the old one was destroyed, and the update counter
 * shows who gets the frame update. Calls to sounds() and calls() also empty their record, so a
 * bare call before an action throws away what earlier steps left there. Nodes are addressed by
 * paths of tags, and a path that leads nowhere gives null.
 */
#include "app/GameLayer.h"
#include "app/TabBadges.h"
#include "engine/scene/Menu.h"
#include "save/SaleStore.h"
#include "tests/support/ShellFixture.h"

namespace {

using TabSwitchingTest = ShellFixture;

// The entry expected in the sound record when a tap opens another tab.
const char* const kOpenSound = "effect SE_Button_3.mp3";

// The first start runs tutorial stage 1 from its beginning, so the shop opens first.
TEST_F(TabSwitchingTest, SwitchingTabsRebuildsScreensAndReselectingKeepsThem)
{
    startGame();
    ProbeScreen* firstShop = probe(GameLayer::kTagStoreLayer);
    ASSERT_NE(firstShop, nullptr);
    // The serial is copied out now because opening the lab destroys this probe. Comparing
    // addresses later would prove nothing, as a new screen may be given the old one's memory.
    int firstShopSerial = firstShop->serial;
    EXPECT_EQ(ProbeScreen::alive, 1);
    sounds();

    tap("1/20/10");
    ProbeScreen* lab = probe(GameLayer::kTagStudyLayer);
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(probe(GameLayer::kTagStoreLayer), nullptr);
    EXPECT_EQ(ProbeScreen::alive, 1) << "the shop screen was destroyed";
    EXPECT_TRUE(has(sounds(), kOpenSound));
    EXPECT_EQ(text("1/20/9"), "main_btn_shop.png");
    EXPECT_EQ(text("1/20/10"), "main_btn_study_on.png");

    int labSerial = lab->serial;
    // Zeroed so that a count above zero after the tap can only come from frames this same probe
    // received while being reselected.
    lab->updates = 0;
    tap("1/20/10");
    ASSERT_NE(probe(GameLayer::kTagStudyLayer), nullptr);
    EXPECT_EQ(probe(GameLayer::kTagStudyLayer)->serial, labSerial) << "reselecting keeps the open screen";
    EXPECT_GT(probe(GameLayer::kTagStudyLayer)->updates, 0) << "and its state";
    EXPECT_TRUE(sounds().empty()) << "reselecting plays no sound";
    EXPECT_EQ(text("1/20/10"), "main_btn_study_on.png");

    tap("1/20/9");
    ASSERT_NE(probe(GameLayer::kTagStoreLayer), nullptr);
    EXPECT_NE(probe(GameLayer::kTagStoreLayer)->serial, firstShopSerial) << "the shop is built anew";
    EXPECT_EQ(probe(GameLayer::kTagStudyLayer), nullptr);
    EXPECT_EQ(ProbeScreen::alive, 1);
    EXPECT_EQ(text("1/20/9"), "main_btn_shop_on.png");
    EXPECT_EQ(text("1/20/10"), "main_btn_study.png");
}

TEST_F(TabSwitchingTest, OnlyShopLabAndRewardsGetTheFrameUpdate)
{
    // The shop is open after the start, so the cases begin with the lab and end with the shop.
    // That way each tap really opens a screen instead of reselecting the one already there.
    startGame();
    struct Case {
        const char* button;
        int screen;
        bool updated;
    };
    const Case cases[] = {
        {"1/20/10", GameLayer::kTagStudyLayer, true},
        {"1/20/11", GameLayer::kTagRecipeLayer, false},
        {"1/20/12", GameLayer::kTagMigrantLayer, true},
        {"1/20/9", GameLayer::kTagStoreLayer, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        tap(c.button);
        ProbeScreen* screen = probe(c.screen);
        ASSERT_NE(screen, nullptr);
        // The tap may have run frames of its own, so the count starts again here and must then
        // match the six frames exactly.
        screen->updates = 0;
        driver_->runFrames(6);
        EXPECT_EQ(screen->updates, c.updated ? 6 : 0);
    }
}

TEST_F(TabSwitchingTest, RewardsTabReportsItsTapAndTabsWithoutScreenStayEmpty)
{
    // Only the shop gets a probe here, so the rewards tab has no screen to open. Its button must
    // still light up, and the shop must still go.
    useProbes({GameLayer::kTagStoreLayer});
    startGame();
    calls();
    tap("1/20/12");
    EXPECT_TRUE(has(calls(), "reportFlurryWithEvent(\"REWARD_TAPPED\")"));
    EXPECT_EQ(shell()->getMigrantLayer(), nullptr);
    EXPECT_EQ(shell()->getStoreLayer(), nullptr) << "the shop screen is gone all the same";
    EXPECT_EQ(text("1/20/12"), "main_btn_cm_on.png");
    // With no tab screen open, the frame update has to cope with the empty place; getting through
    // these frames is the whole check.
    driver_->runFrames(3);
}

TEST_F(TabSwitchingTest, UnknownTagsAreIgnoredAndTabPositionsComeFromTheMenu)
{
    startGame();
    GameLayer* game = shell();
    // Neither tag belongs to a tab screen. The second one does name a node that exists, the top
    // bar at 1/13, so removeLayer has to refuse it by its tag and not merely fail to find it.
    game->createLayer(7);
    game->removeLayer(13);
    EXPECT_NE(find("1/13"), nullptr) << "the top bar is not a tab screen";
    EXPECT_NE(probe(GameLayer::kTagStoreLayer), nullptr);

    engine::Node* menu = find("1/20");
    engine::Node* lab = find("1/20/10");
    ASSERT_TRUE(menu && lab);
    // A button's own position is relative to the menu, so getMenuItemPos must add the menu's
    // position for the result to serve as a touch point.
    engine::Point p = game->getMenuItemPos(GameLayer::kTagStudyButton);
    EXPECT_FLOAT_EQ(p.x, menu->position().x + lab->position().x);
    EXPECT_FLOAT_EQ(p.y, menu->position().y + lab->position().y);
    // A tag that is not among the menu's buttons gives the point 0, 0.
    engine::Point none = game->getMenuItemPos(GameLayer::kTagGaugeBack);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);

    // Tab buttons sit left to right inside the bar, on its middle line.
    float lastX = -1;
    // Counting from the first tag to the last relies on the four button tags being consecutive.
    for (int tag = GameLayer::kTagStoreButton; tag <= GameLayer::kTagMigrantButton; ++tag) {
        engine::Point b = game->getMenuItemPos(tag);
        EXPECT_GT(b.x, lastX);
        EXPECT_FLOAT_EQ(b.y, find("1/8")->position().y);
        lastX = b.x;
    }
}

TEST_F(TabSwitchingTest, ATabActsOnTouchDownAndSlidingOntoAnotherDoesNothing)
{
    startGame();
    GameLayer* game = shell();
    engine::Point lab = game->getMenuItemPos(GameLayer::kTagStudyButton);
    engine::Point recipe = game->getMenuItemPos(GameLayer::kTagRecipeButton);
    // The press lands on the lab and the finger is lifted over the recipe book. A menu that acted
    // on release would open the recipe book or nothing at all.
    driver_->drag(lab, recipe);
    driver_->runFrames(1);
    EXPECT_NE(probe(GameLayer::kTagStudyLayer), nullptr);
    EXPECT_EQ(probe(GameLayer::kTagRecipeLayer), nullptr);
    EXPECT_EQ(text("1/20/11"), "main_btn_recipe.png");
}

}  // namespace

namespace {

TEST_F(TabSwitchingTest, ASaleSoldOutOnAnotherTabBadgesTheShopTabUntilItIsOpened)
{
    useProbes({GameLayer::kTagStoreLayer, GameLayer::kTagStudyLayer});
    startGame();
    // Looked up afresh on each call, since the badge comes and goes and a kept pointer could
    // outlive it.
    auto badge = [this] { return find("1/20/9/" + std::to_string(TabBadges::kBadgeTag)); };
    tap("1/20/10");
    // A sale of a few seconds, started before the player went to the lab.
    const int64_t now = driver_->now();
    // The sale has two seconds left. Two frames at 24 a second take less than a tenth of a second,
    // so it still runs at the first check; the 72 frames after that take three seconds and carry
    // the clock past its end.
    PrivateUserDefault::setStoreOnigiriSetTime(now - 10);
    PrivateUserDefault::setStoreOnigiriCompTime(now + 2);
    for (int i = 1; i <= 5; ++i) PrivateUserDefault::setStoreOnigiriNo(i, 1);
    driver_->runFrames(2);
    EXPECT_EQ(badge(), nullptr) << "nothing while the sale runs";
    driver_->runFrames(3 * 24);
    ASSERT_NE(badge(), nullptr) << "sold out while the lab is open";
    EXPECT_TRUE(badge()->isVisible());

    tap("1/20/9");
    driver_->runFrames(1);
    EXPECT_EQ(badge(), nullptr) << "the player has looked";
    // The finished sale's times are still in the store, so a badge that depended on them alone
    // would appear again here.
    tap("1/20/10");
    driver_->runFrames(2);
    EXPECT_EQ(badge(), nullptr) << "the same news is not told twice";
}

}  // namespace
