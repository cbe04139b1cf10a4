// The mouse wheel and the back key as the engine routes them: the wheel moves the list a drag
// from the pointer would move, and the back key goes to the topmost layer and presses its back
// button only where a tap could reach it.
#include <functional>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "engine/scene/BackKeyPress.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/TableView.h"

using namespace engine;

namespace {

// 100 rows of 50 points.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    int numberOfCellsInTableView(TableView*) override { return 100; }
    Size cellSizeForTable(TableView*) override { return {320, 50}; }
    Ptr<TableViewCell> tableCellAtIndex(TableView* table, int) override
    {
        Ptr<TableViewCell> cell = table->dequeueCell();
        return cell ? cell : TableViewCell::create();
    }
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(ScrollView*) override { ++scrolled; }
    int scrolled = 0;
};

// A full-screen layer that claims every touch (a veil, a dialog) and counts back keys.
class VeilLayer : public Layer {
public:
    static Ptr<VeilLayer> create(int priority, bool swallows = true)
    {
        Ptr<VeilLayer> l = makeObject<VeilLayer>();
        l->setTouchMode(priority, swallows);
        l->setTouchEnabled(true);
        return l;
    }
    bool onTouchBegan(const Touch&) override
    {
        ++touches;
        return true;
    }
    void onBackKey() override
    {
        ++backKeys;
        Layer::onBackKey();
    }
    int touches = 0;
    int backKeys = 0;
};

Ptr<Menu> buttonAt(Point p, std::function<void()> pressed, int priority = Menu::kMenuPriority)
{
    Ptr<MenuItem> item = MenuItem::create([pressed = std::move(pressed)](Node*) { pressed(); });
    item->setContentSize({40, 30});
    item->setPosition(p);
    Ptr<Menu> menu = Menu::create({item});
    menu->setPosition(0, 0);
    menu->setTouchPriority(priority);
    return menu;
}

class WheelTest : public ControlsFixture {
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        table = TableView::create(&rows, {320, 200});
        table->setPosition(0, 100);
        table->setTableDelegate(&rows);
        scene->addChild(table);
        table->reloadData();
        top = table->contentOffset().y;
    }
    void wheel(Point p, float up) { Director::instance().touchDispatcher().wheel(p, {0, up}); }
    float moved() const { return table->contentOffset().y - top; }

    Rows rows;
    Ptr<TableView> table;
    float top = 0;
};

TEST_F(WheelTest, TurnedTowardsThePlayerItShowsWhatLiesBelowAsAFingerDrawnUpWould)
{
    wheel({160, 200}, -2);
    EXPECT_FLOAT_EQ(moved(), 2 * ScrollView::kWheelStep);
    EXPECT_GT(rows.scrolled, 0) << "the list's delegate hears of it as of a drag";
    // The same distance drawn by a finger takes the list back to where it was.
    down(160, 250);
    move(160, 250 - ScrollView::kWheelStep);
    move(160, 250 - 2 * ScrollView::kWheelStep);
    up(160, 250 - 2 * ScrollView::kWheelStep);
    EXPECT_FLOAT_EQ(moved(), 0);
    // Half a notch from a touchpad is half the step; never past the top or the bottom.
    wheel({160, 200}, -0.5f);
    EXPECT_FLOAT_EQ(moved(), ScrollView::kWheelStep / 2);
    wheel({160, 200}, 10);
    EXPECT_FLOAT_EQ(moved(), 0);
    wheel({160, 200}, -1000);
    EXPECT_FLOAT_EQ(table->contentOffset().y, 0) << "the list's bottom end";
}

TEST_F(WheelTest, ItMovesTheListOnlyWhereADragFromThePointerWouldMoveIt)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool scrolls;
    };
    const std::vector<Case> cases = {
        {"outside the list",
         [this] {
             wheel({160, 50}, -1);
         },
         false},
        {"under a veil that takes every touch",
         [this] {
             scene->addChild(VeilLayer::create(-129));
             wheel({160, 200}, -1);
         },
         false},
        {"under a layer that only watches touches",
         [this] {
             scene->addChild(VeilLayer::create(-129, false));
             wheel({160, 200}, -1);
         },
         true},
        {"under a button standing on the list",
         [this] {
             scene->addChild(buttonAt(
                 {160, 200}, [] {}, -130));
             wheel({160, 200}, -1);
         },
         true},
        {"with the list hidden",
         [this] {
             table->setVisible(false);
             wheel({160, 200}, -1);
         },
         false},
        {"while a finger is down",
         [this] {
             down(10, 460);
             wheel({160, 200}, -1);
             up(10, 460);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.arrange();
        EXPECT_EQ(moved() != 0, c.scrolls);
    }
}

TEST_F(WheelTest, AViewThatOnlyScrollsSidewaysTakesTheUsualWheelSideways)
{
    Ptr<Node> page = Node::create();
    page->setContentSize({600, 100});
    Ptr<ScrollView> view = ScrollView::create({200, 100}, page);
    view->setDirection(ScrollView::Direction::Horizontal);
    view->setPosition(50, 350);
    scene->addChild(view);
    wheel({100, 400}, -1);
    EXPECT_EQ(view->contentOffset(), Point(-ScrollView::kWheelStep, 0));
    Director::instance().touchDispatcher().wheel({100, 400}, {-1, 0});
    EXPECT_EQ(view->contentOffset(), Point(0, 0));
}

class BackKeyTest : public ControlsFixture {
protected:
    void back() { Director::instance().touchDispatcher().backKey(); }
};

TEST_F(BackKeyTest, OnlyTheTopmostLayerOnTheScreenHearsIt)
{
    Ptr<VeilLayer> screen = VeilLayer::create(0), card = VeilLayer::create(-128), dialog = VeilLayer::create(-128);
    for (auto* l : {screen.get(), card.get(), dialog.get()}) l->setBackKeyEnabled(true);
    // Added out of order: the drawing order decides, not the order they came in.
    scene->addChild(dialog, 303);
    scene->addChild(screen, 1);
    scene->addChild(card, 300);
    back();
    EXPECT_EQ(dialog->backKeys, 1);
    EXPECT_EQ(card->backKeys + screen->backKeys, 0);
    dialog->removeFromParent();
    back();
    EXPECT_EQ(card->backKeys, 1);
    card->setVisible(false);
    back();
    EXPECT_EQ(screen->backKeys, 1);
    // A layer inside another is drawn over it.
    Ptr<VeilLayer> page = VeilLayer::create(0);
    page->setBackKeyEnabled(true);
    screen->addChild(page);
    back();
    EXPECT_EQ(page->backKeys, 1);
    EXPECT_EQ(screen->backKeys, 1);
}

TEST_F(BackKeyTest, ItPressesTheBackButtonOnlyWhereATapWouldReachAButton)
{
    int pressed = 0, copyPressed = 0;
    Ptr<VeilLayer> screen = VeilLayer::create(0);
    Ptr<Menu> backMenu = buttonAt({30, 450}, [&] { ++pressed; });
    screen->addChild(backMenu);
    screen->setBackControl(backMenu->children().front());
    scene->addChild(screen);
    back();
    EXPECT_EQ(pressed, 1);

    // A blocker over the whole screen stops the key as it stops a tap, and takes no tap itself.
    Ptr<VeilLayer> blocker = VeilLayer::create(-129);
    scene->addChild(blocker, 20000);
    back();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(blocker->touches, 0);
    // A copy of the button laid over it in front of the blocker (a tutorial's pointer) takes the press.
    scene->addChild(buttonAt(
                        {30, 450}, [&] { ++copyPressed; }, -130),
                    20001);
    back();
    EXPECT_EQ(copyPressed, 1);
    EXPECT_EQ(pressed, 1);
    blocker->removeFromParent();

    // A disabled back button is no button: the tap would go to the screen, so nothing is pressed.
    scene->removeChild(scene->children().back().get());
    static_cast<MenuItem*>(backMenu->children().front().get())->setEnabled(false);
    back();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(screen->touches, 0);
}

TEST_F(BackKeyTest, ALayerClosedByATapAnywhereIsReachedOnlyWhenNothingElseStandsOverIt)
{
    Ptr<VeilLayer> card = VeilLayer::create(-128);
    card->addChild(buttonAt({160, 240}, [] {}));  // its own button, right at its centre
    scene->addChild(card, 300);
    EXPECT_TRUE(BackKeyPress::reachesFirst(*card));
    Ptr<VeilLayer> blocker = VeilLayer::create(-129);
    scene->addChild(blocker, 20000);
    EXPECT_FALSE(BackKeyPress::reachesFirst(*card));
    blocker->removeFromParent();
    card->setVisible(false);
    EXPECT_FALSE(BackKeyPress::reachesFirst(*card));
}

}  // namespace
