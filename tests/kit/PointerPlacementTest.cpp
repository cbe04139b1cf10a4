// Where the pointing hand stands by its control: the side asked for unless the hand would cover
// another control or leave its room, then that side with the tip deeper, then the other side,
// then sideways; where every place covers something, the one that covers least.
#include <gtest/gtest.h>

#include <vector>

#include "kit/PointerPlacement.h"

namespace {

using engine::Rect;

constexpr engine::Size kHand{40, 48};
const Rect kScreen{0, 0, 320, 480};
// Under a phone's banner the band at the bottom is not the hand's.
const Rect kAboveBanner{0, 50, 320, 430};
// The lab tab of the tab bar, its neighbours, and the collect button just above the bar.
const Rect kTab{84.8f, 54, 72, 52};
const Rect kLeftTab{12.8f, 54, 72, 52};
const Rect kRightTab{163, 54, 72, 52};
const Rect kCollect{80, 118, 160, 56};

TEST(PointerPlacementTest, TheHandTakesTheFirstClearPlaceElseTheLeastCovering)
{
    struct Case {
        const char* name;
        bool below;
        std::vector<Rect> others;
        Rect room;
        float rotation;
        bool clear;
    };
    const Case cases[] = {
        {"above, as asked", false, {}, kScreen, 180, true},
        {"below, as asked", true, {}, kScreen, 0, true},
        {"a button above the tab: below instead", false, {kCollect}, kScreen, 0, true},
        {"a button a little higher: above, the tip half-way in", false, {Rect{80, 134, 160, 56}}, kScreen, 180, true},
        {"below would leave the room: above", true, {}, kAboveBanner, 180, true},
        {"neither above nor below: from the left", false, {kCollect}, kAboveBanner, 90, true},
        {"every place covers something: the least", false, {kCollect, kLeftTab, kRightTab}, kAboveBanner, 180, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PointerPlacement::Place p = PointerPlacement::choose(kTab, kHand, c.below, c.others, c.room);
        EXPECT_FLOAT_EQ(p.rotation, c.rotation);
        EXPECT_TRUE(kTab.contains(p.tip)) << "the fingertip is on its control";
        EXPECT_TRUE(c.room.contains({p.box.minX(), p.box.minY()}) && c.room.contains({p.box.maxX(), p.box.maxY()}));
        if (!c.clear) continue;
        for (const Rect& other : c.others) EXPECT_FALSE(p.box.intersects(other));
    }
}

TEST(PointerPlacementTest, TheTipGoesALittleInsideOrHalfWayInASmallControl)
{
    const PointerPlacement::Place big = PointerPlacement::choose(kTab, kHand, true, {}, kScreen);
    EXPECT_FLOAT_EQ(big.tip.y, kTab.minY() + PointerPlacement::kTipDepth);
    EXPECT_FLOAT_EQ(big.box.maxY(), big.tip.y) << "the hand hangs below the tip";
    const PointerPlacement::Place deep =
        PointerPlacement::choose(kTab, kHand, false, {Rect{80, 134, 160, 56}}, kScreen);
    EXPECT_FLOAT_EQ(deep.tip.y, kTab.midY());
    const Rect small{100, 200, 20, 12};
    const PointerPlacement::Place tiny = PointerPlacement::choose(small, kHand, true, {}, kScreen);
    EXPECT_FLOAT_EQ(tiny.tip.y, small.minY() + small.size.height / 3);
}

}  // namespace
