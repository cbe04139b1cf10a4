// The window's arithmetic: its first size on a display, the letterboxed picture, mouse
// positions in design points, and a remembered placement made safe for today's displays.
#include <gtest/gtest.h>

#include "engine/render/WindowLayout.h"

using engine::DisplayArea;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::WindowPlacement;
namespace layout = engine::window_layout;

TEST(WindowLayout, OpensAtTwiceTheDesignSizeOrTheLargestThatFits)
{
    struct Case {
        Size display, expected;
    };
    // The scale is the smallest of 2, display width / 320 and display height / 480. For 1280 × 700
    // it is 700 / 480 = 1.458, and the width of 466.67 is cut to 466. A display of size 0 sets no
    // limit and gives the full double size.
    for (Case c : {Case{{1920, 1080}, {640, 960}}, Case{{1280, 700}, {466, 700}}, Case{{400, 2000}, {400, 600}},
                   Case{{0, 0}, {640, 960}}}) {
        Size s = layout::initialSize({320, 480}, 2, c.display);
        EXPECT_EQ(s, c.expected) << "display " << c.display.width << "x" << c.display.height;
    }
}

TEST(WindowLayout, ThePictureKeepsItsShapeWithBarsAroundIt)
{
    struct Case {
        Size window;
        Rect picture;
    };
    // On 1920 × 1080 the height decides: 1080 / 480 = 2.25 gives a width of 720, and (1920 - 720)
    // / 2 = 600 is the left bar. One spare pixel, as in 641, leaves the picture at x = 0, and an
    // empty window gives an empty picture.
    for (Case c :
         {Case{{640, 960}, {0, 0, 640, 960}}, Case{{1920, 1080}, {600, 0, 720, 1080}},
          Case{{640, 1280}, {0, 160, 640, 960}}, Case{{641, 960}, {0, 0, 640, 960}}, Case{{0, 0}, {0, 0, 0, 0}}}) {
        EXPECT_EQ(layout::pictureRect(c.window, {320, 480}), c.picture)
            << "window " << c.window.width << "x" << c.window.height;
    }
}

TEST(WindowLayout, MousePositionsBecomeDesignPointsFromTheLowerLeftOfThePicture)
{
    struct Case {
        Point window;
        Size windowSize;
        Point expected;
    };
    // Window y grows downwards and design y upwards. For (320, 100) in 640 × 1280 the picture
    // starts at y 160 with scale 2, so y is 480 - (100 - 160) / 2 = 510. Positions on a bar are
    // not clamped.
    for (Case c : {Case{{0, 0}, {640, 960}, {0, 480}}, Case{{640, 960}, {640, 960}, {320, 0}},
                   Case{{320, 480}, {640, 960}, {160, 240}}, Case{{160, 240}, {320, 480}, {160, 240}},
                   // Fullscreen on a wide display: the picture is 720 x 1080 from x = 600.
                   Case{{600, 1080}, {1920, 1080}, {0, 0}}, Case{{960, 540}, {1920, 1080}, {160, 240}},
                   // On a bar: outside the design space, so it touches nothing.
                   Case{{300, 540}, {1920, 1080}, {-133.33333f, 240}}, Case{{320, 100}, {640, 1280}, {160, 510}}}) {
        Point p = layout::windowToDesign(c.window, c.windowSize, {320, 480});
        EXPECT_NEAR(p.x, c.expected.x, 1e-3) << c.window.x << "," << c.window.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3) << c.window.x << "," << c.window.y;
    }
}

TEST(WindowLayout, ARememberedPlacementIsMadeToFitTheDisplaysThereAreNow)
{
    // The displays stand side by side, the second starting at x = 1920.
    const std::vector<DisplayArea> two{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        WindowPlacement remembered;
        std::optional<WindowPlacement> expected;
    };
    // The window hanging over the edge ends at 1500 + 640 = 2140, so it moves left to 1920 - 640 =
    // 1280 even though a second display continues there. The flag at the end comes through
    // unchanged.
    for (const Case& c : {
             Case{"kept as it was", {100, 50, 640, 960, false}, WindowPlacement{100, 50, 640, 960, false}},
             Case{"on the second display", {2000, 10, 640, 960, true}, WindowPlacement{2000, 10, 640, 960, true}},
             Case{"taller than its display", {100, 0, 640, 2000, false}, WindowPlacement{100, 0, 640, 1080, false}},
             Case{"hanging over the right edge",
                  {1500, 100, 640, 900, false},
                  WindowPlacement{1280, 100, 640, 900, false}},
             Case{
                 "smaller than the smallest window", {10, 10, 20, 30, false}, WindowPlacement{10, 10, 160, 240, false}},
             Case{"on a display that is gone", {5000, 5000, 640, 960, false}, std::nullopt},
             Case{"of no size", {0, 0, 0, 960, false}, std::nullopt},
         }) {
        EXPECT_EQ(layout::fitPlacement(c.remembered, two), c.expected) << c.what;
    }
    EXPECT_EQ(layout::fitPlacement({0, 0, 640, 960, false}, {}), std::nullopt) << "no display at all";
}
