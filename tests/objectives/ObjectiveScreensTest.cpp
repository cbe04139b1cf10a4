/*
 * Boots the game without a window and checks what a player would see of the objectives: the
 * present dialog, the objective rows, the coin tutorial's guide and the help pages. Tests go from
 * the title into the main scene, raise an event or add a list, run frames so the scene catches up,
 * then look nodes up by tag and compare texts, positions and the coin total in the store. A
 * present hangs under the main scene and pays when it closes, so the total is read before and
 * after the touch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/GameApplication.h"
#include "app/HelloWorld.h"
#include "bridge/NativeInterface.h"
#include "catalogue/Catalogue.h"
#include "catalogue/HowToPlayData.h"
#include "catalogue/ObjectiveData.h"
#include "common/OverlayTags.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/TableView.h"
#include "engine/testing/HeadlessDriver.h"
#include "kit/AlertLayer.h"
#include "kit/KitConstants.h"
#include "objectives/ObjectiveHandler.h"
#include "objectives/PresentOnigiriCoinLayer.h"
#include "rewards/HowToPlayDetailLayer.h"
#include "rewards/HowToPlayListLayer.h"
#include "rewards/ObjectiveListLayer.h"
#include "save/ObjectiveStore.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "tests/support/GameSession.h"

namespace {

namespace P = PrivateUserDefault;
using engine::Node;
using engine::Point;

// The real game booted headless on a fresh store and taken from the title into the main
// scene, with the shipped objective and help tables.
class ObjectiveScreensTest : public GameSession {
protected:
    // From the title into the main scene, past its loading.
    HelloWorld* enterGame()
    {
        startGame();
        skipOpening();
        return main();
    }
    void touch(Point p)
    {
        driver_->touch(p);
        driver_->runFrames(1);
    }
    static std::string text(Node* parent, int tag)
    {
        auto* label = parent ? dynamic_cast<engine::Label*>(parent->getChildByTag(tag)) : nullptr;
        return label ? label->getString() : "<none>";
    }
    static int count(Node* parent, int tag)
    {
        // Counts direct children. Several open presents share one tag, so a plain lookup by tag
        // could not tell how many there are.
        return static_cast<int>(std::count_if(parent->children().begin(), parent->children().end(),
                                              [tag](const auto& c) { return c->tag() == tag; }));
    }
    void shot(const std::string& name)
    {
        std::string error;
        std::filesystem::path file = std::filesystem::path(YUGEMI_BINARY).parent_path() / name;
        EXPECT_TRUE(driver_->shot(file.string(), error)) << error;
    }
};

TEST_F(ObjectiveScreensTest, AttainedObjectiveShowsItsPresentAndPaysOneCoinOnClose)
{
    HelloWorld* main = enterGame();
    ASSERT_NE(main, nullptr);
    int coins = P::getGaugeCoin();
    // Empties the recorded calls, so the list taken after the event holds no sound from the title
    // or the opening.
    engine::AudioEngine::shared().takeCalls();
    ObjectiveHandler::sharedHandler()->updateSalesNumber();
    driver_->runFrames(1);

    auto* present = dynamic_cast<PresentOnigiriCoinLayer*>(main->getChildByTag(HelloWorld::kTagPresentCoin));
    ASSERT_NE(present, nullptr);
    Node* window = present->getChildByTag(PresentOnigiriCoinLayer::kTagWindow);
    EXPECT_EQ(text(window, PresentOnigiriCoinLayer::kTagAttained), "目標達成！！");
    EXPECT_EQ(text(window, PresentOnigiriCoinLayer::kTagText),
              "【" + ObjectiveData::sharedObjectiveData()->getText(1).asString() + "】");
    EXPECT_EQ(text(window, PresentOnigiriCoinLayer::kTagCoins), "ゆげみコイン\n1枚プレゼント！");
    auto sounds = engine::AudioEngine::shared().takeCalls();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "effect SE_Recipe.mp3"), sounds.end());
    EXPECT_EQ(P::getGaugeCoin(), coins) << "nothing is paid before the dialog closes";

    // A touch far from the window closes it too.
    touch({5, 5});
    EXPECT_EQ(main->getChildByTag(HelloWorld::kTagPresentCoin), nullptr);
    EXPECT_EQ(P::getGaugeCoin(), coins + 1);
    EXPECT_EQ(main->getOnigiriCoin(), coins + 1);
}

TEST_F(ObjectiveScreensTest, PresentsOfOneEventEachTakeOneTapAndPayTheirCoin)
{
    HelloWorld* main = enterGame();
    ASSERT_NE(main, nullptr);
    // Objectives 1 to 3 count sales to 1, 3 and 5, and without offer walls objective 9 counts
    // two: the fifth sale of a day with none attained attains all four at once.
    P::setDailySalesNumber(4);
    // The counter was written to 4 straight in the store, which skips the presents that four real
    // sales would open; this one event then moves it to 5.
    ObjectiveHandler::sharedHandler()->updateSalesNumber();
    driver_->runFrames(1);
    ASSERT_EQ(count(main, HelloWorld::kTagPresentCoin), 4);
    const int objectives[] = {1, 2, 3, 9};
    // The second argument picks the k-th child with the shared tag, counted from 1. The array
    // holds objective numbers, which getText() also counts from 1.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(text(main->getChildByTag(HelloWorld::kTagPresentCoin, k)->getChildByTag(1), 3),
                  "【" + ObjectiveData::sharedObjectiveData()->getText(objectives[k - 1]).asString() + "】")
            << "created in ascending order";
    int coins = P::getGaugeCoin();
    // A tap closes one present though all four are open: after the first, 3 are left and coins + 4
    // - 3 is one coin more.
    for (int left = 3; left >= 0; --left) {
        touch({160, 240});
        EXPECT_EQ(count(main, HelloWorld::kTagPresentCoin), left);
        EXPECT_EQ(P::getGaugeCoin(), coins + 4 - left);
    }
}

TEST_F(ObjectiveScreensTest, TutorialGiftHasNoAttainedLineAndCallsBackBeforePaying)
{
    HelloWorld* main = enterGame();
    ASSERT_NE(main, nullptr);
    int coins = P::getGaugeCoin();
    // No coin total is -1, so the value shows whether the callback ran at all.
    int coinsSeenByCallback = -1;
    Node* sender = nullptr;
    auto gift = PresentOnigiriCoinLayer::create("はじめてのプレゼント", 5, PresentOnigiriCoinLayer::kTagTutorialGift,
                                                main, [&](Node* s) {
                                                    coinsSeenByCallback = P::getGaugeCoin();
                                                    sender = s;
                                                });
    // The pointer is kept to the end of the test, so the layer outlives its removal from the scene
    // and can be told to close a second time.
    ASSERT_TRUE(gift);
    driver_->runFrames(1);
    Node* window = gift->getChildByTag(PresentOnigiriCoinLayer::kTagWindow);
    EXPECT_EQ(window->getChildByTag(PresentOnigiriCoinLayer::kTagAttained), nullptr);
    EXPECT_EQ(text(window, PresentOnigiriCoinLayer::kTagCoins), "ゆげみコイン\n5枚プレゼント！");
    touch({300, 470});
    // The callback saw the old total, so the payment comes after it. Code that runs there must not
    // count on the five coins yet.
    EXPECT_EQ(coinsSeenByCallback, coins);
    EXPECT_EQ(sender, gift.get());
    EXPECT_EQ(P::getGaugeCoin(), coins + 5);
    // Closing again (the tutorial's pointer and a touch both ending) pays nothing more.
    gift->closePresentOnigiriCoinLayer();
    EXPECT_EQ(P::getGaugeCoin(), coins + 5);
}

TEST_F(ObjectiveScreensTest, TweetReportedWhileLoadingCountsOnceLoadingIsOver)
{
    driver_->touch({160, 100});
    driver_->runFrames(30);
    ASSERT_NE(HelloWorld::sharedHelloWorldLayer(), nullptr);
    ASSERT_NE(HelloWorld::sharedHelloWorldLayer()->getChildByTag(HelloWorld::kTagNowLoading), nullptr);
    // Arrives while loading still has the day's reset to do. If it were counted at once, the reset
    // would clear it again.
    NativeInterface::didTwitter(true);
    driver_->runFrames(kLoadingFrames);
    HelloWorld* main = HelloWorld::sharedHelloWorldLayer();
    EXPECT_TRUE(P::getDailyIsTweet()) << "the day's reset did not wipe the tweet";
    EXPECT_EQ(P::getAttainObjective(9), 1);
    // A first start talks through the opening; the present waits until the talk is over.
    EXPECT_EQ(count(main, HelloWorld::kTagPresentCoin), 0);
    skipOpening();
    driver_->runFrames(1);
    EXPECT_EQ(count(main, HelloWorld::kTagPresentCoin), 1);

    NativeInterface::didTwitter(true);
    driver_->runFrames(2);
    EXPECT_EQ(count(main, HelloWorld::kTagPresentCoin), 1) << "a second tweet opens no second present";
}

TEST_F(ObjectiveScreensTest, ObjectiveRowsShowBadgeOrWhatIsMissing)
{
    HelloWorld* main = enterGame();
    ASSERT_NE(main, nullptr);
    ObjectiveHandler::sharedHandler()->updateSalesNumber();
    driver_->runFrames(1);
    touch({160, 240});  // close the present of objective 1
    ASSERT_EQ(main->getChildByTag(HelloWorld::kTagPresentCoin), nullptr);

    auto list = ObjectiveListLayer::create();
    ASSERT_TRUE(list);
    main->addChild(list, 23, 23);
    driver_->runFrames(1);
    engine::TableView* table = list->table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->numberOfCells(), 10);

    engine::TableViewCell* first = table->cellAtIndex(0);
    engine::TableViewCell* second = table->cellAtIndex(1);
    ASSERT_TRUE(first && second);
    // Badge and remaining line exclude each other: row 1 is attained and shows its badge, row 2 is
    // open and shows the line.
    EXPECT_TRUE(first->getChildByTag(ObjectiveListLayer::kTagRowBadge)->isVisible());
    EXPECT_FALSE(first->getChildByTag(ObjectiveListLayer::kTagRowRemaining)->isVisible());
    EXPECT_FALSE(second->getChildByTag(ObjectiveListLayer::kTagRowBadge)->isVisible());
    EXPECT_TRUE(second->getChildByTag(ObjectiveListLayer::kTagRowRemaining)->isVisible());
    ObjectiveData* objectives = ObjectiveData::sharedObjectiveData();
    EXPECT_EQ(text(second, ObjectiveListLayer::kTagRowTitle), "【" + objectives->getText(2).asString() + "】");
    // Both sales objectives count the same sale, so row 2 lacks its target of 3 less 1: two more.
    EXPECT_EQ(text(second, ObjectiveListLayer::kTagRowRemaining),
              "達成まであと" + std::to_string(objectives->getValue(2) - 1));
    shot("objective-list.png");

    // Only a tap picks a row; a drag over it scrolls.
    Point row = engine::Rect(second->worldBoundingBox()).center();
    // A 40-point drag from the middle of row 2 must leave the index at -1, which means that no row
    // was picked.
    driver_->drag(row, {row.x, row.y + 40});
    driver_->runFrames(1);
    EXPECT_EQ(list->touchedIndex(), -1);
    float afterDrag = table->contentOffset().y;
    EXPECT_GE(afterDrag, table->minContainerOffset().y);
    engine::TableViewCell* third = table->cellAtIndex(2);
    ASSERT_NE(third, nullptr);
    touch(third->worldBoundingBox().center());
    EXPECT_EQ(list->touchedIndex(), 2);

    // The back button leaves the list.
    std::string error;
    ASSERT_TRUE(driver_->tap("23/\"tmp_btn_back.png\"", error)) << error;
    driver_->runFrames(1);
    EXPECT_EQ(main->getChildByTag(23), nullptr);
}

TEST_F(ObjectiveScreensTest, EveryObjectiveRowKeepsItsTextsInsideItsBorder)
{
    // The row picture's rounded frame: its border runs this far inside the picture's edges.
    constexpr float kBorder = 4;
    HelloWorld* main = enterGame();
    ASSERT_NE(main, nullptr);
    P::setAttainObjective(0, 1);  // one row shows its badge instead of the line under the title
    auto list = ObjectiveListLayer::create();
    ASSERT_TRUE(list);
    main->addChild(list, 23, 23);
    driver_->runFrames(1);
    engine::TableView* table = list->table();
    ASSERT_NE(table, nullptr);
    for (int i = 0; i < table->numberOfCells(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        // Asks the list to build the row instead of taking a cell from the table, so the check
        // does not depend on which rows are in view.
        engine::Ptr<engine::TableViewCell> row = list->tableCellAtIndex(table, i);
        ASSERT_TRUE(row);
        Node* back = row->getChildByTag(ObjectiveListLayer::kTagRowBack);
        ASSERT_NE(back, nullptr);
        // The back picture and the texts are all children of the row, so their bounding boxes
        // share one coordinate system and compare directly.
        engine::Rect inside = back->boundingBox();
        // Moves all four sides in by the border, so width and height lose twice as much: a picture
        // from x 0 to 100 leaves 4 to 96.
        inside = engine::Rect(inside.minX() + kBorder, inside.minY() + kBorder, inside.size.width - 2 * kBorder,
                              inside.size.height - 2 * kBorder);
        std::vector<engine::Rect> shown;
        for (int tag : {ObjectiveListLayer::kTagRowBadge, ObjectiveListLayer::kTagRowTitle,
                        ObjectiveListLayer::kTagRowRemaining}) {
            Node* n = row->getChildByTag(tag);
            ASSERT_NE(n, nullptr);
            // A hidden text takes no part: badge and remaining line replace each other and may
            // share a place.
            if (!n->isVisible()) continue;
            engine::Rect r = n->boundingBox();
            EXPECT_TRUE(r.minX() >= inside.minX() && r.maxX() <= inside.maxX() && r.minY() >= inside.minY() &&
                        r.maxY() <= inside.maxY())
                << n->describe() << " at y " << r.minY() << ".." << r.maxY() << " leaves the row's border "
                << inside.minY() << ".." << inside.maxY();
            // Two boxes overlap when they do so on both axes. The comparison is strict, so boxes
            // that just touch pass: 0..10 and 10..20 give 10 > 10, which is false.
            for (const engine::Rect& other : shown)
                EXPECT_FALSE(std::min(r.maxX(), other.maxX()) > std::max(r.minX(), other.minX()) &&
                             std::min(r.maxY(), other.maxY()) > std::max(r.minY(), other.minY()))
                    << n->describe() << " overlaps another text of the row";
            // Added after the check, so a box is never compared with itself and each pair is
            // tested once.
            shown.push_back(r);
        }
    }
}

TEST_F(ObjectiveScreensTest, TheCoinTutorialsGuideIsDrawnOverThePresentsWindow)
{
    HelloWorld* main = enterGame();
    ASSERT_NE(main, nullptr);
    // The coin tutorial runs and waits for the first present.
    P::setTutorialProgress(2, 0, 1);
    P::setTutorialStage(2);
    ObjectiveHandler::sharedHandler()->updateSalesNumber();
    driver_->runFrames(2);
    auto* present = dynamic_cast<PresentOnigiriCoinLayer*>(main->getChildByTag(HelloWorld::kTagPresentCoin));
    ASSERT_NE(present, nullptr);
    Node* window = present->getChildByTag(PresentOnigiriCoinLayer::kTagWindow);
    // Looked up under the present and not under the main scene: as its child the guide is drawn
    // above the present's veil and goes away with it.
    auto* guide = dynamic_cast<AlertLayer*>(present->getChildByTag(OverlayTags::kBalloon));
    ASSERT_NE(guide, nullptr) << "the guide belongs to the present";
    EXPECT_GT(guide->zOrder(), window->zOrder());
    EXPECT_EQ(main->getChildByTag(OverlayTags::kBalloon), nullptr) << "no second guide under the veil";

    // Its red outline shows at full strength left of the window, over the present's white veil.
    auto renderer = engine::OffscreenRenderer::create();
    ASSERT_TRUE(renderer);
    renderer->renderFrame();
    engine::Rect w = window->worldBoundingBox();
    // The point lies 3 points outside the window's left edge, where the outline runs over the
    // veil, so the pixel shows which of the two is on top.
    engine::Color4 outline = renderer->pixelAtPoint({w.minX() - 3, w.midY()});
    // Strong red passes on white as well, so the low green is what tells the outline from the
    // veil.
    EXPECT_GT(outline.r, 200);
    EXPECT_LT(outline.g, 60) << "the outline is washed out by the veil";

    // A tap on the window closes the present through the guide, once, and the guide goes too.
    int coins = P::getGaugeCoin();
    touch({w.midX(), w.midY()});
    EXPECT_EQ(main->getChildByTag(HelloWorld::kTagPresentCoin), nullptr);
    EXPECT_EQ(P::getGaugeCoin(), coins + 1);
}

TEST_F(ObjectiveScreensTest, HelpListOpensEachPageAndStopsAtItsEnds)
{
    HelloWorld* main = enterGame();
    ASSERT_NE(main, nullptr);
    auto list = HowToPlayListLayer::create();
    ASSERT_TRUE(list);
    main->addChild(list, 22, 22);
    driver_->runFrames(1);
    engine::TableView* table = list->table();
    HowToPlayData* pages = HowToPlayData::sharedHowToPlayData();
    ASSERT_EQ(table->numberOfCells(), pages->getDescCount());

    // Flicks past either end leave the offset inside its limits.
    float top = table->contentOffset().y;
    // The list opens at its top, so the offset just read is already the limit there. The twelve
    // frames let any movement after the flick end.
    driver_->drag({160, 300}, {160, 100});
    driver_->runFrames(12);
    EXPECT_FLOAT_EQ(table->contentOffset().y, top) << "dragging down at the top does not move";
    // Three drags carry the list far enough to press against its lower end, where the offset is 0.
    driver_->drag({160, 100}, {160, 420}, 4);
    driver_->drag({160, 100}, {160, 420}, 4);
    driver_->drag({160, 100}, {160, 420}, 4);
    driver_->runFrames(12);
    EXPECT_FLOAT_EQ(table->contentOffset().y, 0) << "the bottom stops at offset 0";

    // The last row opens the last page.
    int last = pages->getDescCount() - 1;
    // Cells are numbered from 0 and pages from 1, so cell last shows page last + 1: with 10 pages,
    // cell 9 shows page 10.
    engine::TableViewCell* cell = table->cellAtIndex(last);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(text(cell, HowToPlayListLayer::kTagRowTitle), pages->getTitle(last + 1).asString());
    touch(cell->worldBoundingBox().center());
    auto* page = dynamic_cast<HowToPlayDetailLayer*>(list->getChildByTag(HowToPlayListLayer::kTagDetail));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(page, HowToPlayDetailLayer::kTagTitle), pages->getTitle(last + 1).asString());
    shot("help-page.png");
    // The paper hangs between its rollers, as wide as they are.
    engine::Rect paper = page->getChildByTag(HowToPlayDetailLayer::kTagPaper)->worldBoundingBox();
    for (int roller : {HowToPlayDetailLayer::kTagTopRoller, HowToPlayDetailLayer::kTagBottomRoller}) {
        engine::Rect r = page->getChildByTag(roller)->worldBoundingBox();
        EXPECT_NEAR(paper.minX(), r.minX(), 0.5f);
        EXPECT_NEAR(paper.maxX(), r.maxX(), 0.5f);
    }

    // Dragging the text scrolls it and keeps the page; a short tap anywhere closes it.
    auto* scroll = dynamic_cast<engine::ScrollView*>(page->getChildByTag(HowToPlayDetailLayer::kTagScroll));
    ASSERT_NE(scroll, nullptr);
    Point centre = scroll->worldBoundingBox().center();
    // Sixty points of travel are well past the tap limit of 10, so the gesture counts as a scroll
    // and the page stays.
    driver_->drag({centre.x, centre.y - 30}, {centre.x, centre.y + 30});
    driver_->runFrames(1);
    EXPECT_NE(list->getChildByTag(HowToPlayListLayer::kTagDetail), nullptr);
    // The finger moves 6 points across and 4 up, about 7.2 in a straight line, so it stays under
    // the limit and closes the page like a touch without movement.
    driver_->drag({20, 20}, {26, 24}, 2);
    driver_->runFrames(1);
    EXPECT_EQ(list->getChildByTag(HowToPlayListLayer::kTagDetail), nullptr) << "a move within 10 points is a tap";
}

}  // namespace
