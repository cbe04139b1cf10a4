#pragma once

// The children of the reward tab (MigrantLayer), for the screen and whoever finds them (the
// tests, scripts). A child's z order equals its tag.
namespace MigrantLayerTags {

inline constexpr int kTagBackground = 1;
inline constexpr int kTagPaper = 2;
inline constexpr int kTagScroll = 3;
inline constexpr int kTagTopRoller = 200;
inline constexpr int kTagBottomRoller = 201;
// The page the scroll view shows, told apart by its tag, and the buttons on each.
inline constexpr int kTagAppDriverPage = 4;
inline constexpr int kTagRewardMenu = 5;
inline constexpr int kTagAppDriverButton = 100;      // on the second wall's page
inline constexpr int kTagTapJoyButton = 101;         // on the reward menu: the first wall
inline constexpr int kTagAppDriverMenuButton = 102;  // on the reward menu: the second wall's page

}  // namespace MigrantLayerTags
