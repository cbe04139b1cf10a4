/*
 * Decides whether a tap presses a button by two tests that must both pass: the point lies in the
 * button's band, and button and point are in view.
 */
#include "rewards/RewardTapRule.h"

namespace RewardTapRule {

bool inBand(const engine::Rect& button, engine::Point point)
{
    float h = button.size.height;
    // A button 100 high with its bottom at 200 takes taps from about 218.3 to 288.1.
    engine::Rect band(button.minX(), button.minY() + kBandBottomShare * h, button.size.width, kBandHeightShare * h);
    return band.contains(point);
}

bool inView(const engine::Rect& button, engine::Point point, float offsetY, float viewHeight)
{
    // Adding offsetY turns a height on the page into a height in the view, where 0 is the lower
    // edge.
    return button.maxY() + offsetY >= 0 && button.minY() + offsetY <= viewHeight && point.y >= button.minY() &&
           point.y <= button.maxY() && point.y + offsetY > 0;
}

bool presses(const engine::Rect& button, engine::Point point, float offsetY, float viewHeight)
{
    return inBand(button, point) && inView(button, point, offsetY, viewHeight);
}

}  // namespace RewardTapRule
