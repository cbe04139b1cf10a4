#pragma once

// The children of the recipe book and of the lab's order list (RecipeLayer). A child's z order
// equals its tag.
namespace RecipeLayerTags {

inline constexpr int kBackground = 1;
inline constexpr int kTitle = 2;
// The recipe book's completion plate, which carries the icon, the percentage and its sign.
inline constexpr int kCompletePlate = 3;
inline constexpr int kBackMenu = 4;
inline constexpr int kSwitchMenu = 5;
inline constexpr int kListTopFrame = 6;
inline constexpr int kListBottomFrame = 7;
inline constexpr int kGrid = 8;
inline constexpr int kRecommendList = 9;

// Inside the completion plate.
inline constexpr int kPlateIcon = 1;
inline constexpr int kPercent = 2;
inline constexpr int kPercentSign = 3;
// Inside the menus.
inline constexpr int kBackButton = 1;
inline constexpr int kToRecommendButton = 1;
inline constexpr int kToGridButton = 2;

}  // namespace RecipeLayerTags
