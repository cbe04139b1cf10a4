/*
 * Checks how a progress bar turns a percentage into the visible part of its picture, and how
 * actions change that percentage over time. The first two tests compare the drawn images and the
 * computed rectangle with expected ones. The last runs actions frame by frame through the
 * fixture's scene, so the bar must be added to that scene before frames are counted.
 */
#include "ControlsFixture.h"
#include "engine/action/ProgressActions.h"
#include "engine/scene/ProgressBar.h"

using namespace engine;

namespace {

class ProgressBarTest : public ControlsFixture {};

void expectNear(const Rect& a, const Rect& b, const char* what)
{
    EXPECT_NEAR(a.minX(), b.minX(), 1e-3) << what;
    EXPECT_NEAR(a.minY(), b.minY(), 1e-3) << what;
    EXPECT_NEAR(a.size.width, b.size.width, 1e-3) << what;
    EXPECT_NEAR(a.size.height, b.size.height, 1e-3) << what;
}

TEST_F(ProgressBarTest, BarFromTheLeftShowsThePercentageOfItsWidth)
{
    // A 100 × 20 point bar taken from pixels (10, 30) of the sheet.
    auto bar = ProgressBar::create(frameSprite("gauge_bar.png", 100, 20, 10, 30));
    ASSERT_TRUE(bar);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(50, 10);  // lower-left corner at the origin
    scene->addChild(bar);
    EXPECT_EQ(bar->describe(), "gauge_bar.png");

    struct Case {
        float percent;
        float shownWidth;
    };
    // The last two cases lie outside 0..100 and must clamp: 150 shows the full 100 points and -5
    // shows nothing.
    for (Case c : {Case{0, 0}, Case{35, 35}, Case{100, 100}, Case{150, 100}, Case{-5, 0}}) {
        bar->setPercentage(c.percent);
        RecordingCanvas canvas;
        canvas.drawTree(*scene);
        // An empty bar must draw no image at all, and skipping the rest keeps images[0] from being
        // read on an empty list.
        if (c.shownWidth == 0) {
            EXPECT_TRUE(canvas.images.empty()) << c.percent;
            continue;
        }
        ASSERT_EQ(canvas.images.size(), 1u) << c.percent;
        const auto& img = canvas.images[0];
        // The sheet holds two pixels per point, so 35 percent takes 70 × 40 pixels from the
        // unchanged corner (10, 30).
        expectNear(img.source, Rect(10, 30, c.shownWidth * 2, 40), "source pixels");
        expectNear(Rect(img.corners[0].x, img.corners[0].y, img.corners[3].x - img.corners[0].x,
                        img.corners[3].y - img.corners[0].y),
                   Rect(0, 0, c.shownWidth, 20), "on screen");
    }
}

TEST_F(ProgressBarTest, MidpointAndRateChooseTheGrowingSide)
{
    auto bar = ProgressBar::create(frameSprite("bar.png", 100, 20));
    bar->setPercentage(40);
    struct Case {
        Point midpoint, rate;
        Rect shown;
        const char* what;
    };
    // A rate of 0 keeps an axis at full size, and the midpoint shares out the hidden part: at 40
    // percent 60 points are hidden, so midpoint 0.5 starts the bar at x = 30.
    const Case cases[] = {
        {{0, 0}, {1, 0}, {0, 0, 40, 20}, "from the left"},
        {{1, 0}, {1, 0}, {60, 0, 40, 20}, "from the right"},
        {{0.5f, 0}, {1, 0}, {30, 0, 40, 20}, "from the middle out"},
        {{0, 0}, {0, 1}, {0, 0, 100, 8}, "from the bottom up"},
        {{0, 0}, {1, 1}, {0, 0, 40, 8}, "both ways"},
    };
    for (const Case& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        expectNear(bar->shownRect(), c.shown, c.what);
    }
}

TEST_F(ProgressBarTest, ProgressActionsMoveThePercentage)
{
    auto bar = ProgressBar::create(frameSprite("bar.png", 100, 20));
    scene->addChild(bar);
    bar->setPercentage(20);
    bar->runAction(ProgressTo::create(1.0f, 60));
    frames(12);
    // Half way (give or take the first frame) from the bar's own value.
    EXPECT_NEAR(bar->percentage(), 40, 60.0 / 24 + 0.01);
    // 32 frames in all outlast the action, so it must land exactly on 60 and remove itself.
    frames(20);
    EXPECT_FLOAT_EQ(bar->percentage(), 60);
    EXPECT_EQ(bar->numberOfRunningActions(), 0);

    bar->runAction(ProgressFromTo::create(0.5f, 100, 0));
    frames(1);
    // The bar stood at 60, so a value above 80 can come from the action's own start of 100.
    EXPECT_GT(bar->percentage(), 80) << "starts from the given value, not the bar's";
    frames(13);
    EXPECT_FLOAT_EQ(bar->percentage(), 0);

    // On a node that is no bar the action is harmless.
    auto plain = Node::create();
    scene->addChild(plain);
    plain->runAction(ProgressTo::create(0.1f, 50));
    frames(5);
    EXPECT_EQ(plain->numberOfRunningActions(), 0);
}

}  // namespace
