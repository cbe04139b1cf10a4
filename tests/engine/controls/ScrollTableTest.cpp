#include <set>
#include <vector>

#include "ControlsFixture.h"
#include "engine/scene/Menu.h"
#include "engine/scene/TableView.h"
#include "engine/scene/TapTracker.h"

using namespace engine;

namespace {

// 100 rows of 50 points in a 320 × 200 table at (0, 100); keeps a log of what the table asks.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    int numberOfCellsInTableView(TableView*) override { return count; }
    Size cellSizeForTable(TableView*) override { return {320, 50}; }
    Ptr<TableViewCell> tableCellAtIndex(TableView* table, int index) override
    {
        Ptr<TableViewCell> cell = table->dequeueCell();
        if (cell)
            ++reused;
        else {
            cell = TableViewCell::create();
            ++created;
        }
        cell->setTag(1000 + index);
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->index()); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { highlighted.push_back(cell->index()); }
    void scrollViewDidScroll(ScrollView* view) override
    {
        ++scrolled;
        lastOffset = view->contentOffset();
    }

    int count = 100;
    int created = 0, reused = 0, scrolled = 0;
    Point lastOffset;
    std::vector<int> touched, highlighted;
};

class TableTest : public ControlsFixture {
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        table = TableView::create(&rows, {320, 200});
        table->setPosition(0, 100);
        table->setTableDelegate(&rows);
        scene->addChild(table);
        table->reloadData();
    }
    std::set<int> liveIndices() const
    {
        std::set<int> s;
        for (auto& c : table->liveCells()) s.insert(c->index());
        return s;
    }
    // A drag from (x, y0) to (x, y1) in `steps` equal moves.
    void drag(float x, float y0, float y1, int steps)
    {
        down(x, y0);
        for (int i = 1; i <= steps; ++i) move(x, y0 + (y1 - y0) * i / steps);
        up(x, y1);
    }

    Rows rows;
    Ptr<TableView> table;
};

TEST_F(TableTest, FillsFromTheTopWithOnlyVisibleCellsAlive)
{
    EXPECT_EQ(table->scrollContentSize(), Size(320, 5000));
    EXPECT_EQ(table->boundingBox(), Rect(0, 100, 320, 200)) << "the node's box is its window";
    EXPECT_EQ(table->contentOffset(), Point(0, -4800));
    EXPECT_EQ(liveIndices(), (std::set<int>{0, 1, 2, 3}));
    // Row 0 is the top row of the view: its world box is y 250..300.
    TableViewCell* top = table->cellAtIndex(0);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->worldBoundingBox(), Rect(0, 250, 320, 50));
    EXPECT_EQ(table->cellAtIndex(10), nullptr);
}

TEST_F(TableTest, ScrollingAHundredRowsReusesCells)
{
    for (int i = 0; i < 40; ++i) {
        drag(100, 120, 280, 8);  // 160 points up each: 3.2 rows
        EXPECT_LE(table->liveCells().size(), 5u);
        EXPECT_EQ(table->container()->children().size(), table->liveCells().size());
    }
    EXPECT_EQ(table->contentOffset(), Point(0, 0)) << "stops at the bottom end";
    EXPECT_EQ(liveIndices(), (std::set<int>{96, 97, 98, 99}));
    EXPECT_LE(rows.created, 6);
    EXPECT_GT(rows.reused, 90);
    // Each live cell sits where its index says.
    for (auto& c : table->liveCells()) {
        EXPECT_EQ(c->tag(), 1000 + c->index());
        EXPECT_EQ(c->position(), table->cellRect(c->index()).origin);
    }
}

TEST_F(TableTest, DragsNeverPassTheEndsAndTellTheDelegate)
{
    EXPECT_EQ(rows.scrolled, 1) << "the first load shows the top";
    rows.scrolled = 0;
    drag(100, 280, 120, 4);  // pulling down at the top
    EXPECT_EQ(table->contentOffset(), Point(0, -4800));
    EXPECT_EQ(rows.scrolled, 0) << "an offset that does not change is not reported";

    drag(100, 150, 180, 3);
    EXPECT_EQ(table->contentOffset(), Point(0, -4770));
    EXPECT_EQ(rows.scrolled, 3);
    EXPECT_EQ(rows.lastOffset, Point(0, -4770));

    table->setContentOffset({0, 500});
    EXPECT_EQ(table->contentOffset(), Point(0, 0));
    table->setContentOffset({-30, -9000});
    EXPECT_EQ(table->contentOffset(), Point(0, -4800)) << "a vertical list does not move sideways";
}

TEST_F(TableTest, AnimatedOffsetArrivesOverFrames)
{
    table->setContentOffsetInDuration({0, -2800}, 1.0f);
    frames(12);
    EXPECT_TRUE(table->isAnimating());
    EXPECT_NEAR(table->contentOffset().y, -3800, 50);
    frames(14);
    EXPECT_FALSE(table->isAnimating());
    EXPECT_EQ(table->contentOffset(), Point(0, -2800));
    EXPECT_TRUE(table->cellAtIndex(40) || table->cellAtIndex(41));
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
}

TEST_F(TableTest, TapVersusDrag)
{
    // Row 1 spans y 200..250 on screen.
    drag(100, 220, 229, 3);  // 9 points: a tap
    EXPECT_EQ(rows.touched, std::vector<int>{1});
    EXPECT_EQ(rows.highlighted, std::vector<int>{1});

    drag(100, 220, 231, 4);  // 11 points in total: not a tap
    EXPECT_EQ(rows.touched, std::vector<int>{1});

    // Out 6 and back 5: ends 1 point from the start but travelled 11.
    down(100, 220);
    move(100, 226);
    up(100, 221);
    EXPECT_EQ(rows.touched, std::vector<int>{1});

    drag(100, 220, 400, 10);  // a long drag never touches a cell
    EXPECT_EQ(rows.touched, std::vector<int>{1});

    tap(100, 220);  // the next touch is a candidate again
    EXPECT_EQ(rows.touched.size(), 2u);
}

TEST_F(TableTest, TouchesOutsideTheViewAreNotClaimed)
{
    tap(100, 50);   // below the table
    tap(100, 350);  // above it
    EXPECT_TRUE(rows.touched.empty());
    EXPECT_TRUE(rows.highlighted.empty());
    drag(100, 50, 400, 5);
    EXPECT_EQ(table->contentOffset(), Point(0, -4800));
}

TEST_F(TableTest, ReloadKeepsTheOffsetWithinNewLimits)
{
    drag(100, 120, 280, 8);
    Point before = table->contentOffset();
    table->reloadData();
    EXPECT_EQ(table->contentOffset(), before);

    rows.count = 2;
    table->reloadData();
    EXPECT_EQ(table->contentOffset(), Point(0, 100)) << "short content stays at the top of the view";
    EXPECT_EQ(liveIndices(), (std::set<int>{0, 1}));
    EXPECT_EQ(table->cellAtIndex(0)->worldBoundingBox().maxY(), 300);

    rows.count = 0;
    table->reloadData();
    EXPECT_TRUE(table->liveCells().empty());
    tap(100, 250);
    EXPECT_TRUE(rows.touched.empty());
}

TEST_F(TableTest, DelegateMayClampInsideDidScroll)
{
    // A screen that keeps the list between its first offset and 0 by setting the offset again.
    struct Clamp : Rows {
        float lowest = -1e9f;  // no limit until the screen has read its first offset
        void scrollViewDidScroll(ScrollView* view) override
        {
            ++scrolled;
            Point p = view->contentOffset();
            if (p.y < lowest) view->setContentOffset({p.x, lowest});
        }
    } clamp;
    auto t = TableView::create(&clamp, {320, 200});
    t->setTableDelegate(&clamp);
    scene->addChild(t);
    t->reloadData();
    clamp.lowest = t->contentOffset().y + 100;
    t->setContentOffset({0, clamp.lowest + 10});
    drag(100, 150, 100, 2);  // 50 points down: would pass the screen's limit
    EXPECT_EQ(t->contentOffset().y, clamp.lowest);
    EXPECT_LT(clamp.scrolled, 10);
}

TEST_F(TableTest, HorizontalScrollViewAndClipping)
{
    auto page = Node::create();
    page->setContentSize({600, 100});
    auto view = ScrollView::create({200, 100}, page);
    view->setDirection(ScrollView::Direction::Horizontal);
    view->setPosition(50, 350);
    view->setTouchPriority(-130);
    scene->addChild(view);

    down(200, 400);
    move(150, 430);
    move(100, 460);
    up(100, 460);
    EXPECT_EQ(view->contentOffset(), Point(-100, 0));
    view->setContentOffset({-1000, 0}, true);
    frames(6);
    EXPECT_EQ(view->contentOffset(), Point(-400, 0));

    RecordingCanvas canvas;
    canvas.drawTree(*scene);
    ASSERT_FALSE(canvas.clips.empty());
    EXPECT_EQ(canvas.clips.back(), Rect(50, 350, 200, 100));
    EXPECT_EQ(canvas.depth, 0);
}

TEST_F(TableTest, MenuInsideAScrollViewIgnoresPointsOutsideTheView)
{
    auto page = Node::create();
    page->setContentSize({320, 400});
    auto view = ScrollView::create({320, 100}, page);
    view->setPosition(0, 300);
    scene->addChild(view, 10);
    int hits = 0;
    auto item = MenuItem::create([&](Node*) { ++hits; });
    item->setContentSize({100, 40});
    item->setPosition(160, 20);  // the page's bottom: hidden below the view at the start
    auto menu = Menu::create({item});
    menu->setPosition(0, 0);
    page->addChild(menu);
    view->setContentOffset({0, -300});  // shows the page's top

    tap(160, 320 - 300);  // where the item is drawn, outside the view
    EXPECT_EQ(hits, 0);
    view->setContentOffset({0, 0});  // now the bottom of the page is in view
    tap(160, 320);
    EXPECT_EQ(hits, 1);
}

TEST(TapTrackerTest, TenPointRule)
{
    struct Case {
        std::vector<Point> path;  // began, moves..., ended
        bool tap;
    };
    const Case cases[] = {
        {{{0, 0}, {0, 0}}, true},
        {{{0, 0}, {0, 9}}, true},                   // a 9-point last step
        {{{0, 0}, {0, 10}}, true},                  // exactly 10 is still a tap
        {{{0, 0}, {0, 11}}, false},                 // an 11-point last step
        {{{0, 0}, {0, 5}, {0, 11}}, false},         // 11 in total, in small steps
        {{{0, 0}, {0, 6}, {0, 0}, {0, 0}}, false},  // back where it began after 12 points
        {{{0, 0}, {3, 4}, {0, 0}}, true},           // 10 in total
    };
    for (const Case& c : cases) {
        TapTracker t;
        t.began(c.path.front());
        for (size_t i = 1; i + 1 < c.path.size(); ++i) t.moved(c.path[i]);
        EXPECT_EQ(t.ended(c.path.back()), c.tap)
            << "path of " << c.path.size() << " points ending at y " << c.path.back().y;
        EXPECT_FALSE(t.isTracking());
        EXPECT_EQ(t.travelled(), 0);
    }
    TapTracker idle;
    EXPECT_FALSE(idle.ended({0, 0})) << "an end without a beginning is no tap";
}

}  // namespace
