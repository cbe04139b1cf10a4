#pragma once

// The children of the investment screen (StoreInvestLayer); a child's z order equals its tag.
namespace StoreInvestLayerTags {

inline constexpr int kTagTitle = 1;
inline constexpr int kTagQuestion = 2;
inline constexpr int kTagBackMenu = 3;
inline constexpr int kTagChart = 4;
// Gauge k (0..3) is kTagGauge + k, turned by k × 90°.
inline constexpr int kTagGauge = 10;
inline constexpr int kTagDepartmentMenu = 20;
// Department d's level badge is kTagBadge + d.
inline constexpr int kTagBadge = 30;
// The level-up effect.
inline constexpr int kTagEffect = 40;
// The tutorial's "new" badges on departments it opens.
inline constexpr int kTagTutorialBadge = 50;

// Inside the back menu.
inline constexpr int kTagBackButton = 1;
// Inside the department menu every button is tagged with its department, 0..3; inside a button:
inline constexpr int kTagName = 1;
inline constexpr int kTagKey = 2;
// Inside a badge.
inline constexpr int kTagLevel = 1;

}  // namespace StoreInvestLayerTags
