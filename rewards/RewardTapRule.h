#pragma once

#include "engine/core/Geometry.h"

// When a tap on the reward tab's page presses one of its buttons. Both the button's box and
// the point are in the page's space; the page sits in a scroll view `viewHeight` high, at the
// vertical content offset `offsetY`.
namespace RewardTapRule {

// Only a band of the picture takes taps: from this share of its height above its bottom,
// this share of its height high (the lowest 18 % and the top 12 % do not count).
inline constexpr float kBandBottomShare = 0.18253969f;
inline constexpr float kBandHeightShare = 0.6984127f;

bool inBand(const engine::Rect& button, engine::Point point);
// The button reaches into the view and the point lies above the view's lower edge, so a tap
// on the part scrolled out at the bottom does not press it.
bool inView(const engine::Rect& button, engine::Point point, float offsetY, float viewHeight);
bool presses(const engine::Rect& button, engine::Point point, float offsetY, float viewHeight);

}  // namespace RewardTapRule
