/*
 * Works out where a pointing hand can stand around a control without hiding its neighbours.
 * candidates() tries the sides in order of preference, placed() does the geometry for one side and
 * depth, and inside() and covered() judge the result. It is pure calculation on boxes in one
 * coordinate space with y growing upwards, and choose() just takes the first candidate.
 */
#include "kit/PointerPlacement.h"

#include <algorithm>
#include <optional>

using engine::Point;
using engine::Rect;
using engine::Size;

namespace PointerPlacement {

namespace {

enum class Side { kBelow, kAbove, kLeft, kRight };

// The tip goes `depth` inside the edge and the centre lies half the hand's length back from it.
// Below a control whose minY is 100, with depth 8 and a hand 40 high, the tip is at y 108, the
// centre at 88 and the box spans 68 to 108.
Place placed(const Rect& c, Size hand, Side side, float depth)
{
    Place p;
    switch (side) {
        case Side::kBelow:
            p.tip = {c.midX(), c.minY() + depth};
            p.centre = {p.tip.x, p.tip.y - hand.height / 2};
            p.rotation = 0;
            break;
        case Side::kAbove:
            p.tip = {c.midX(), c.maxY() - depth};
            p.centre = {p.tip.x, p.tip.y + hand.height / 2};
            p.rotation = 180;
            break;
        case Side::kLeft:
            p.tip = {c.minX() + depth, c.midY()};
            p.centre = {p.tip.x - hand.height / 2, p.tip.y};
            p.rotation = 90;
            break;
        case Side::kRight:
            p.tip = {c.maxX() - depth, c.midY()};
            p.centre = {p.tip.x + hand.height / 2, p.tip.y};
            p.rotation = 270;
            break;
    }
    const bool upright = side == Side::kBelow || side == Side::kAbove;
    // A quarter turn swaps the picture's width and height; left and right also step back by
    // hand.height, since the length then lies along x.
    const Size box = upright ? hand : Size{hand.height, hand.width};
    p.box = Rect{p.centre.x - box.width / 2, p.centre.y - box.height / 2, box.width, box.height};
    return p;
}

bool inside(const Rect& box, const Rect& room)
{
    return box.minX() >= room.minX() && box.maxX() <= room.maxX() && box.minY() >= room.minY() &&
           box.maxY() <= room.maxY();
}

// How much of the other controls the hand covers (boxes that only touch cover nothing).
float covered(const Rect& box, const std::vector<Rect>& others)
{
    float area = 0;
    for (const Rect& other : others) {
        const float w = std::min(box.maxX(), other.maxX()) - std::max(box.minX(), other.minX());
        const float h = std::min(box.maxY(), other.maxY()) - std::max(box.minY(), other.minY());
        if (w > 0 && h > 0) area += w * h;
    }
    return area;
}

}  // namespace

std::vector<Place> candidates(const Rect& control, Size hand, bool below, const std::vector<Rect>& others,
                              const Rect& room)
{
    const Side order[] = {below ? Side::kBelow : Side::kAbove, below ? Side::kAbove : Side::kBelow, Side::kLeft,
                          Side::kRight};
    // Depth is measured along the axis the hand enters by: a control 18 high gives min(8, 6) = 6
    // from below, or 9 when deep.
    auto depthFor = [&](Side side, bool deep) {
        const float extent = side == Side::kBelow || side == Side::kAbove ? control.size.height : control.size.width;
        return deep ? extent / 2 : std::min(kTipDepth, extent / 3);
    };
    std::vector<Place> clear;
    for (Side side : order)
        for (bool deep : {false, true}) {
            const Place p = placed(control, hand, side, depthFor(side, deep));
            if (inside(p.box, room) && covered(p.box, others) == 0) clear.push_back(p);
        }
    if (!clear.empty()) return clear;
    // No place is clear, so only the shallow ones within the room compete. The strict comparison
    // lets the earlier side win a tie.
    std::optional<Place> least;
    float leastArea = 0;
    for (Side side : order) {
        const Place p = placed(control, hand, side, depthFor(side, false));
        const float area = covered(p.box, others);
        if (inside(p.box, room) && (!least || area < leastArea)) {
            least = p;
            leastArea = area;
        }
    }
    // If no side fits the room, the side asked for is used all the same. The list is therefore
    // never empty, which choose() relies on when it takes front().
    return {least ? *least : placed(control, hand, order[0], depthFor(order[0], false))};
}

Place choose(const Rect& control, Size hand, bool below, const std::vector<Rect>& others, const Rect& room)
{
    return candidates(control, hand, below, others, room).front();
}

}  // namespace PointerPlacement
