// Pixel tests of text, shapes, bars, particles and clipped lists drawn offscreen.
#include <SDL_image.h>

#include "engine/render/SdlTextMetrics.h"
#include "engine/runtime/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TableView.h"
#include "engine/scene/TextMetrics.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {
constexpr Color4 kBlack4{0, 0, 0, 255};
constexpr Color4 kWhite4{255, 255, 255, 255};
constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr int kTargetPixels = 100;  // 50 × 50 points
const std::string kFont = "ttf_fonts/MiuraLinerMidashi.ttf";

// Whether the painted pixels lie inside a world rectangle (to within `slack` pixels).
::testing::AssertionResult insideRect(const RenderFixture::PixelBox& box, const Rect& world, float viewHeight,
                                      float slack = 1)
{
    // World y grows upwards and pixel y downwards, so the top edge comes from maxY. For Rect{19,
    // 19, 12, 12} in a view 50 points high, both axes give 38..62.
    float x0 = world.minX() * 2, x1 = world.maxX() * 2, y0 = (viewHeight - world.maxY()) * 2,
          y1 = (viewHeight - world.minY()) * 2;
    // box.x1 and box.y1 are the last painted pixels, so one is added to compare them with the
    // rectangle's outer edges.
    if (box.x0 >= x0 - slack && box.x1 + 1 <= x1 + slack && box.y0 >= y0 - slack && box.y1 + 1 <= y1 + slack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "painted " << box.x0 << "," << box.y0 << " .. " << box.x1 << "," << box.y1
                                         << " outside " << x0 << "," << y0 << " .. " << x1 << "," << y1;
}
}  // namespace

class ControlDrawingTest : public RenderFixture {};

TEST_F(ControlDrawingTest, TextMetricsComeFromTheRealFont)
{
    TextMetrics& m = TextMetrics::current();
    // A Japanese face sets kana a full em wide and Latin letters narrower.
    EXPECT_NEAR(m.lineWidth(kFont, 12, "ゆげみ"), 36, 1);
    // With the kana line near 36 points, the Latin one must stay below about 29. A fallback that
    // gives each character the same width would fail here.
    EXPECT_LT(m.lineWidth(kFont, 12, "abc"), 0.8f * m.lineWidth(kFont, 12, "ゆげみ"));
    EXPECT_EQ(m.lineWidth(kFont, 12, ""), 0);
    EXPECT_GE(m.lineHeight(kFont, 12), 12);
    EXPECT_LT(m.lineHeight(kFont, 12), 20);
    // Twice the size, twice the width (measured at the content scale, so no rounding drift).
    EXPECT_NEAR(m.lineWidth(kFont, 24, "ゆげみ"), 2 * m.lineWidth(kFont, 12, "ゆげみ"), 1);
}

TEST_F(ControlDrawingTest, LabelPixelsLieInsideItsBoxInItsColour)
{
    auto t = target(kTargetPixels, kTargetPixels);
    struct Case {
        const char* text;
        float size;
    };
    // The texts cover kana, a Latin letter that reaches below the baseline, and two lines in one
    // label.
    for (Case c : {Case{"ゆげみ", 12}, Case{"Ag", 16}, Case{"両\n枚", 10}}) {
        SCOPED_TRACE(c.text);
        Ptr<Label> label = Label::create(c.text, kFont, c.size);
        ASSERT_TRUE(label);
        label->setPosition(25, 25);
        label->setColor(Color3{255, 0, 0});
        // The same target serves each case, so the checks rely on a draw leaving nothing of the
        // previous label behind.
        draw(*t, label.get());
        PixelBox box = paintedBox(*t, kBlack4);
        ASSERT_FALSE(box.empty());
        EXPECT_TRUE(insideRect(box, label->worldBoundingBox(), 50));
        // The glyphs fill most of the measured width.
        EXPECT_GT(box.x1 - box.x0 + 1, label->worldBoundingBox().size.width * 2 * 0.6f);
        // Smoothed glyph edges blend red with the black background. A pixel with red 120 counts in
        // neither total, while green or blue above 10 shows that the label's colour was not
        // applied.
        int red = 0, other = 0;
        for (int y = box.y0; y <= box.y1; ++y)
            for (int x = box.x0; x <= box.x1; ++x) {
                Color4 p = t->pixel(x, y);
                if (p.r > 200) ++red;
                if (p.g > 10 || p.b > 10) ++other;
            }
        EXPECT_GT(red, 10);
        EXPECT_EQ(other, 0);
    }
}

TEST_F(ControlDrawingTest, DrawNodeFillsAndOutlinesPolygons)
{
    auto t = target(kTargetPixels, kTargetPixels);
    Ptr<DrawNode> shapes = DrawNode::create();
    // The samples at x = 10.2 and y = 29.8 lie 0.2 points inside the square's edge, where the
    // one-point border must cover the blue fill.
    shapes->drawPolygon({{10, 10}, {30, 10}, {30, 30}, {10, 30}}, kBlue, 1, kRed);
    // The fill has alpha 0, so the middle of the triangle must keep the black background and not
    // be painted black over something else.
    shapes->drawPolygon({{35, 35}, {45, 35}, {40, 45}}, Color4{0, 0, 0, 0}, 1, kWhite4);
    draw(*t, shapes.get());
    EXPECT_TRUE(colorNear(t->pixelAtPoint({20, 20}), kBlue));
    EXPECT_TRUE(colorNear(t->pixelAtPoint({10.2f, 20}), kRed));
    EXPECT_TRUE(colorNear(t->pixelAtPoint({20, 29.8f}), kRed));
    EXPECT_TRUE(colorNear(t->pixelAtPoint({5, 5}), kBlack4));
    // An outlined triangle: border drawn, inside left empty.
    EXPECT_TRUE(colorNear(t->pixelAtPoint({40, 35.2f}), kWhite4));
    EXPECT_TRUE(colorNear(t->pixelAtPoint({40, 39}), kBlack4));
}

TEST_F(ControlDrawingTest, ProgressBarShowsItsShareOfThePicture)
{
    writeSolidPicture("bar.png", 40, 8, kWhite4);  // 20 × 4 points
    auto t = target(kTargetPixels, kTargetPixels);
    Ptr<ProgressBar> bar = ProgressBar::create(Sprite::create("bar.png"));
    ASSERT_TRUE(bar);
    // The y rate is 0, so the bar keeps its full height and the midpoint's y has no effect on the
    // result.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(25, 25);  // covers points x 15..35
    for (float percent : {0.0f, 25.0f, 100.0f}) {
        SCOPED_TRACE(percent);
        bar->setPercentage(percent);
        draw(*t, bar.get());
        PixelBox box = paintedBox(*t, kBlack4);
        if (percent == 0) {
            EXPECT_TRUE(box.empty());
            continue;
        }
        // The left edge stays at pixel 15 * 2 = 30 while the right one moves: 25 percent of 40
        // pixels is 10, so pixels 30..39 are painted.
        EXPECT_EQ(box.x0, 30);
        EXPECT_EQ(box.x1 + 1, 30 + static_cast<int>(40 * percent / 100));
    }
}

TEST_F(ControlDrawingTest, ParticlesAreDrawnAroundTheEmitter)
{
    writeSolidPicture("dot.png", 8, 8, kWhite4);
    const SpriteFrame* picture = SpriteFrameCache::shared().pictureFrame("dot.png");
    ASSERT_NE(picture, nullptr);
    ParticleConfig config;
    config.picture = "dot.png";
    config.maxParticles = 40;
    // The emitter has to keep running for the whole test, so the negative duration stands for no
    // end.
    config.duration = -1;
    config.emissionRate = 200;
    // The updates below add up to 0.5 seconds, far less than this lifespan, so no particle dies
    // before the drawing. At 200 a second they would emit about 100, which maxParticles holds to
    // 40.
    config.lifespan = 10;
    config.positionVariance = {5, 5};
    config.startSize = config.endSize = 2;
    // Start and end colours are the same opaque red, so a particle's age cannot change the pixels
    // that are counted.
    for (float* c : {config.startColor, config.endColor}) c[0] = 1, c[1] = 0, c[2] = 0, c[3] = 1;
    // A fixed seed gives the same particle positions on each run.
    Director::instance().setRandom(std::make_shared<RandomSource>(7));
    // Both blend modes must give the same picture here, because red added to red over black still
    // has no green or blue.
    for (bool additive : {false, true}) {
        SCOPED_TRACE(additive);
        config.additive = additive;
        Ptr<Node> root = Node::create();
        Ptr<ParticleSystem> system = ParticleSystem::createWithConfig(config, *picture);
        ASSERT_TRUE(system);
        system->setPosition(25, 25);
        root->addChild(system);
        for (int i = 0; i < 10; ++i) system->update(0.05f);
        ASSERT_GT(system->particleCount(), 10);
        auto t = target(kTargetPixels, kTargetPixels);
        draw(*t, root.get());
        PixelBox box = paintedBox(*t, kBlack4);
        ASSERT_FALSE(box.empty());
        // Centres lie within 5 points of (25, 25), so 20..30 on each axis. Half of the 2-point
        // size on either side widens that to 19..31.
        EXPECT_TRUE(insideRect(box, Rect{19, 19, 12, 12}, 50));
        // Each particle is a red square of 2 points (4 × 4 pixels); overlaps aside, they all show.
        int red = 0, other = 0;
        for (int y = box.y0; y <= box.y1; ++y)
            for (int x = box.x0; x <= box.x1; ++x) {
                Color4 p = t->pixel(x, y);
                if (p.r > 200) ++red;
                if (p.g > 0 || p.b > 0) ++other;
            }
        // Overlaps hide an unknown share of the squares, so the bound asks for the area of just
        // three whole particles, 48 pixels.
        EXPECT_GE(red, 4 * 4 * 3);
        EXPECT_EQ(other, 0);
    }
}

namespace {
// A table of coloured rows, alternately red and blue.
class StripedRows : public TableViewDataSource {
public:
    static constexpr Size kCell{20, 10};
    int numberOfCellsInTableView(TableView*) override { return 6; }
    Size cellSizeForTable(TableView*) override { return kCell; }
    Ptr<TableViewCell> tableCellAtIndex(TableView* table, int index) override
    {
        Ptr<TableViewCell> cell = table->dequeueCell();
        if (!cell) cell = TableViewCell::create();
        // A dequeued cell may still carry the layer of the row it showed before. Without this,
        // layers would pile up in reused cells.
        cell->removeAllChildren();
        Color4 c = index % 2 ? kBlue : kRed;
        cell->addChild(ColorLayer::create(c, kCell.width, kCell.height));
        return cell;
    }
};
}  // namespace

TEST_F(ControlDrawingTest, TableViewDrawsOnlyInsideItsWindow)
{
    auto t = target(kTargetPixels, kTargetPixels);
    StripedRows rows;
    Ptr<TableView> table = TableView::create(&rows, Size{20, 25});
    ASSERT_TRUE(table);
    table->setPosition(10, 10);  // the window spans points 10..30 × 10..35
    // The cells are loaded before the table joins a parent. The list starts at its top, with row 0
    // at y 25..35, row 1 at 15..25 and row 2 at 5..15, of which the window keeps 10..15.
    table->reloadData();
    Ptr<Node> root = Node::create();
    root->addChild(table);
    draw(*t, root.get());
    PixelBox box = paintedBox(*t, kBlack4);
    ASSERT_FALSE(box.empty());
    EXPECT_EQ(box.x0, 20);
    // The last column is (10 + 20) * 2 - 1, as pixel bounds are inclusive.
    EXPECT_EQ(box.x1, 59);
    EXPECT_EQ(box.y0, 30);  // top of the window: (50 - 35) * 2
    EXPECT_EQ(box.y1, 79);  // bottom: (50 - 10) * 2 - 1
    // Row 0 (red) is at the top, row 1 (blue) under it; the third row is cut off by the window.
    EXPECT_TRUE(colorNear(t->pixelAtPoint({20, 34}), kRed));
    EXPECT_TRUE(colorNear(t->pixelAtPoint({20, 24}), kBlue));
    EXPECT_TRUE(colorNear(t->pixelAtPoint({20, 11}), kRed));

    // Scrolled to the end, the last row (blue) sits at the bottom of the window, still clipped.
    table->setContentOffset(Point{0, 0});
    // At offset 0 row 5 covers y 10..20 and row 4 covers 20..30. Row 3 would reach 40 but has to
    // stop at the window's top, 35.
    draw(*t, root.get());
    EXPECT_TRUE(colorNear(t->pixelAtPoint({20, 15}), kBlue));
    EXPECT_TRUE(colorNear(t->pixelAtPoint({20, 25}), kRed));
    // No slack is given, because a clip on whole pixels must not leak by even one.
    EXPECT_TRUE(insideRect(paintedBox(*t, kBlack4), Rect{10, 10, 20, 25}, 50, 0));
}

TEST_F(ControlDrawingTest, NestedClipsIntersectAndAnEmptyClipDrawsNothing)
{
    auto t = target(kTargetPixels, kTargetPixels);
    // A scroll view inside a scroll view: the inner one reaches out of the outer window.
    Ptr<ScrollView> outer = ScrollView::create(Size{20, 20});
    // The outer window covers 10..30 on both axes. The inner position counts from the outer
    // content's origin, which puts its window at 10 + 10 = 20, so the two share 20..30.
    outer->setPosition(10, 10);
    Ptr<Node> outerContent = Node::create();
    outerContent->setContentSize({20, 20});
    outer->setContainer(outerContent);
    Ptr<ScrollView> inner = ScrollView::create(Size{30, 30});
    inner->setPosition(10, 10);  // window at 20..50 in the world, outer's ends at 30
    Ptr<Node> innerContent = ColorLayer::create(kRed, 30, 30);
    inner->setContainer(innerContent);
    outerContent->addChild(inner);
    draw(*t, outer.get());
    EXPECT_TRUE(insideRect(paintedBox(*t, kBlack4), Rect{20, 20, 10, 10}, 50, 0));
    // A picture with nothing in it must not pass for a correctly clipped one.
    EXPECT_FALSE(paintedBox(*t, kBlack4).empty());

    // The outer window shrinks to 10..15 while the inner one still starts at 20. An empty
    // intersection must hide everything; treating it as no clip would paint the red layer.
    outer->setViewSize(Size{5, 5});  // the windows no longer meet
    draw(*t, outer.get());
    EXPECT_TRUE(paintedBox(*t, kBlack4).empty());
}
