// The damaged areas of a frame become a few rectangles that cover every damaged pixel.
#include <gtest/gtest.h>

#include "engine/render/DamageRegion.h"

using engine::DamageRegion;
using engine::Rect;

namespace {

// Edges are half-open on both sides, so touching rectangles leave no gap. An area with no pixels
// counts as covered, since the loops never run.
bool covered(const Rect& area, const std::vector<SDL_Rect>& rects)
{
    // Every pixel of the area lies in some rectangle.
    for (int y = static_cast<int>(area.minY()); y < static_cast<int>(area.maxY()); ++y)
        for (int x = static_cast<int>(area.minX()); x < static_cast<int>(area.maxX()); ++x) {
            bool in = false;
            for (const SDL_Rect& r : rects) in = in || (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h);
            if (!in) return false;
        }
    return true;
}

TEST(DamageRegionTest, CoversEveryDamagedPixelWithFewRectangles)
{
    struct Case {
        const char* name;
        std::vector<Rect> areas;
        size_t most;  // rectangles at most
    };
    std::vector<Rect> scattered;
    // Neither modulo wraps for i up to 39 (585 and 897), so these are 40 separate specks down a
    // diagonal, all inside the frame.
    for (int i = 0; i < 40; ++i) scattered.push_back(Rect{float(i * 15 % 600), float(i * 23 % 900), 5, 7});
    // The overlapping pair may take three rectangles: its union splits into bands at y 100..150,
    // 150..180 and 180..230.
    const Case cases[] = {
        {"a timer's digits", {{301, 402, 37, 21}}, 1},
        {"two far apart", {{10, 10, 20, 20}, {500, 800, 30, 30}}, 2},
        {"overlapping", {{100, 100, 80, 80}, {150, 150, 80, 80}}, 3},
        {"on the frame's edges", {{-5, -5, 20, 20}, {630, 950, 40, 40}}, 2},
        {"scattered", scattered, DamageRegion::kMaxRectangles},
    };
    // Shared by all cases, so anything left over from one call would show in the next.
    DamageRegion region;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SDL_Rect> rects = region.cover(c.areas, 640, 960);
        EXPECT_LE(rects.size(), c.most);
        for (const SDL_Rect& r : rects) {
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.w, 640);
            EXPECT_LE(r.y + r.h, 960);
        }
        // Clipped first, because the rectangles stop at the frame: of the area from -5 to 15 only
        // pixels 0 to 14 can be covered.
        for (const Rect& a : c.areas) EXPECT_TRUE(covered(a.intersection(Rect{0, 0, 640, 960}), rects));
    }
}

TEST(DamageRegionTest, NothingDamagedIsNothingAndMostOfTheFrameIsAllOfIt)
{
    DamageRegion region;
    EXPECT_TRUE(region.cover({}, 640, 960).empty());
    EXPECT_TRUE(region.cover({Rect{10, 10, 0, 5}}, 640, 960).empty());
    // 700 of 960 rows is about 73% of the frame, enough to get the whole frame back.
    std::vector<SDL_Rect> all = region.cover({Rect{0, 0, 640, 700}}, 640, 960);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].w, 640);
    EXPECT_EQ(all[0].h, 960);
}

}  // namespace
