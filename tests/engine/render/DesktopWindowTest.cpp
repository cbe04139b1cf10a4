// The window's size on a display and its mapping of mouse positions to design points.
#include <gtest/gtest.h>

#include "engine/render/DesktopWindow.h"

using engine::DesktopWindow;
using engine::Point;
using engine::Size;

TEST(DesktopWindowGeometry, OpensAtTwiceTheDesignSizeOrTheLargestThatFits)
{
    struct Case {
        Size display, expected;
    };
    for (Case c : {Case{{1920, 1080}, {640, 960}}, Case{{1280, 700}, {466, 700}}, Case{{400, 2000}, {400, 600}},
                   Case{{0, 0}, {640, 960}}}) {
        Size s = DesktopWindow::initialSize({320, 480}, 2, c.display);
        EXPECT_EQ(s, c.expected) << "display " << c.display.width << "x" << c.display.height;
    }
}

TEST(DesktopWindowGeometry, MousePositionsBecomeDesignPointsFromTheLowerLeft)
{
    struct Case {
        Point window;
        Size windowSize;
        Point expected;
    };
    // Fixed width: the design width spans the window, the height follows its aspect.
    for (Case c : {Case{{0, 0}, {640, 960}, {0, 480}}, Case{{640, 960}, {640, 960}, {320, 0}},
                   Case{{320, 480}, {640, 960}, {160, 240}}, Case{{160, 240}, {320, 480}, {160, 240}},
                   Case{{0, 640}, {640, 640}, {0, 0}}, Case{{320, 0}, {640, 1280}, {160, 640}}}) {
        Point p = DesktopWindow::windowToDesign(c.window, c.windowSize, {320, 480});
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }
}
