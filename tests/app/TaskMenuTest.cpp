/*
 * Opens and closes the task menu over the running game and checks what is shown, hidden and
 * touchable at each step. The task button 1/19/18 brings up the menu as 1/21, whose entries either
 * replace it with a list at 1/22 or 1/23 or leave it standing, and 1/21/4/1 closes it. While the
 * menu or a list is up, the counters and the task button must stay hidden, and closing the menu
 * must bring both back.
 */
#include "app/CatalogLayer.h"
#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "common/OverlayTags.h"
#include "kit/ActivityNotice.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "tests/support/ShellFixture.h"

namespace {

// Adds one check of the top bar to the shell fixture, used before and after each step that should
// hide or show it.
class TaskMenuTest : public ShellFixture {
protected:
    // The counters and the task button, each shown or not.
    void expectTopBar(bool counters, bool task)
    {
        // Each counter is checked by itself, so that a failure names the one that differs.
        for (const char* path : {"1/13", "1/14", "1/15", "1/16"}) EXPECT_EQ(visible(path), counters) << path;
        EXPECT_EQ(visible("1/19/18"), task);
    }
};

TEST_F(TaskMenuTest, OpeningHidesTheTopBarAndClosingShowsItAgain)
{
    startGame();
    expectTopBar(true, true);
    sounds();
    tap("1/19/18");
    ASSERT_NE(find("1/21"), nullptr);
    EXPECT_EQ(find("1/21")->kind(), "CatalogLayer");
    EXPECT_TRUE(has(sounds(), "effect SE_Button_1.mp3"));
    expectTopBar(false, false);
    for (const char* caption : {"遊び方", "目標", "ランキング"})
        EXPECT_NE(find(std::string("1/21/\"") + caption + "\""), nullptr);

    // The task menu swallows touches: the lab tab under it does not react.
    driver_->touch(shell()->getMenuItemPos(GameLayer::kTagStudyButton));
    // Gives a screen opened by the touch a frame to appear in before its absence is checked.
    driver_->runFrames(1);
    EXPECT_EQ(probe(GameLayer::kTagStudyLayer), nullptr);

    tap("1/21/4/1");
    EXPECT_EQ(find("1/21"), nullptr);
    expectTopBar(true, true);
    EXPECT_NE(probe(GameLayer::kTagStoreLayer), nullptr) << "the tab screen is kept";
    EXPECT_TRUE(probe(GameLayer::kTagStoreLayer)->isVisible());
}

TEST_F(TaskMenuTest, ClosingWithNoTabScreenStillBringsTheTaskButtonBack)
{
    startGame();
    // The game always opens a tab; a screen that could not be built leaves none.
    shell()->removeLayer(GameLayer::kTagStoreLayer);
    driver_->runFrames(1);
    ASSERT_EQ(probe(GameLayer::kTagStoreLayer), nullptr);
    tap("1/19/18");
    // There is no tab screen to return to here. The top bar must come back even so, or the hidden
    // task button could never open the menu again.
    tap("1/21/4/1");
    expectTopBar(true, true);
    tap("1/19/18");
    EXPECT_NE(find("1/21"), nullptr) << "the task menu opens again";
}

TEST_F(TaskMenuTest, AListReplacesTheTaskMenuAndClosingItBringsTheMenuBack)
{
    startGame();
    struct Case {
        const char* entry;
        const char* list;
        const char* kind;
    };
    const Case cases[] = {
        {"1/21/8/6", "1/23", "ObjectiveListLayer"},
        {"1/21/8/5", "1/22", "HowToPlayListLayer"},
    };
    // Each round ends with the menu closed and the top bar shown, which is the state the next
    // round starts from.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        tap("1/19/18");
        sounds();
        tap(c.entry);
        EXPECT_TRUE(has(sounds(), "effect SE_Button_1.mp3"));
        ASSERT_NE(find(c.list), nullptr);
        EXPECT_EQ(find(c.list)->kind(), c.kind);
        EXPECT_EQ(find("1/21"), nullptr);
        expectTopBar(false, false);

        // Going back takes two steps: the list gives way to the task menu, and only closing that
        // menu shows the top bar again. The bar therefore has to stay hidden in between.
        tap(std::string(c.list) + "/\"tmp_btn_back.png\"");
        EXPECT_EQ(find(c.list), nullptr);
        EXPECT_NE(find("1/21"), nullptr) << "the task menu is back";
        expectTopBar(false, false);
        tap("1/21/4/1");
        expectTopBar(true, true);
    }
}

TEST_F(TaskMenuTest, WithoutItsListAnEntryKeepsTheTaskMenuOpen)
{
    // Every list comes out as an empty pointer. The entry must notice this before the task menu is
    // taken down, otherwise the player would be left with neither.
    useLists([](int) { return engine::Ptr<engine::Node>(); });
    startGame();
    tap("1/19/18");
    tap("1/21/8/6");
    EXPECT_NE(find("1/21"), nullptr);
    EXPECT_EQ(find("1/23"), nullptr);
}

TEST_F(TaskMenuTest, TheMainSceneShowsAndHidesTheCountersAndTaskButtonApart)
{
    startGame();
    HelloWorld* main = HelloWorld::sharedHelloWorldLayer();
    // All four combinations, ending with both shown so that the call after the loop has something
    // to hide.
    const bool flags[][2] = {{false, true}, {true, false}, {false, false}, {true, true}};
    for (auto& f : flags) {
        SCOPED_TRACE(testing::Message() << f[0] << f[1]);
        main->setVisibleGauge(f[0], f[1]);
        expectTopBar(f[0], f[1]);
    }
    // Given one flag only, the call must hide the task button along with the counters.
    main->setVisibleGauge(false);
    expectTopBar(false, false);
}

TEST_F(TaskMenuTest, RankingOpensTheLeaderboard)
{
    startGame();
    tap("1/19/18");
    calls();
    tap("1/21/8/7");
    // The whole record is compared, so the order counts and an extra call would fail too.
    EXPECT_EQ(calls(), (std::vector<std::string>{"leaderBoard()", "reportFlurryWithEvent(\"WORLD_RANKING\")",
                                                 "showOptionalAdRank()"}));
    EXPECT_NE(find("1/21"), nullptr);
}

TEST_F(TaskMenuTest, ANoticeOverTheTaskMenuTakesTheTouchesUntilItIsAnswered)
{
    startGame();
    tap("1/19/18");
    // What the desktop says of the ranking opens over the task menu's entries.
    ASSERT_NE(ActivityNotice::show("ranking"), nullptr);
    driver_->runFrames(1);
    const engine::Node* objectives = find("1/21/8/6");
    ASSERT_NE(objectives, nullptr);
    // The same point is touched twice, once with the notice over it and once after the answer, so
    // only the notice can account for the different outcome.
    const engine::Point under = objectives->worldBoundingBox().center();
    driver_->touch(under);
    driver_->runFrames(1);
    EXPECT_EQ(find("1/23"), nullptr) << "the entry under the notice stays shut";
    EXPECT_NE(find(std::to_string(OverlayTags::kConfirmWindow)), nullptr);

    tap(std::to_string(OverlayTags::kConfirmWindow) + "/\"tmp_btn_yes.png\"");
    EXPECT_EQ(find(std::to_string(OverlayTags::kConfirmWindow)), nullptr);
    driver_->touch(under);
    driver_->runFrames(1);
    EXPECT_NE(find("1/23"), nullptr) << "once answered, the entry opens";
}

TEST_F(TaskMenuTest, TheBackdropFollowsTheShopLevel)
{
    startGame();
    // The level is stored before the menu is opened, so the backdrop chosen on opening is the one
    // for level 4.
    PrivateUserDefault::setLevelStore(1, 4);
    tap("1/19/18");
    EXPECT_EQ(text("1/21/1"), "shop_back_4.png");
}

}  // namespace
