#pragma once

// The children of the set builder (StoreSetOnigiriLayer), for the screen, its pieces and
// whoever finds them (the tutorial, the tests). A child's z order equals its tag.
namespace StoreSetOnigiriLayerTags {

inline constexpr int kTagBackground = 1;
inline constexpr int kTagTitle = 2;
inline constexpr int kTagBackMenu = 3;
inline constexpr int kTagStand = 4;
inline constexpr int kTagFrame = 5;
inline constexpr int kTagStarBox = 6;
inline constexpr int kTagPriceBox = 7;
inline constexpr int kTagSaleMenu = 8;
inline constexpr int kTagSwitchMenu = 9;
inline constexpr int kTagListTopFrame = 10;
inline constexpr int kTagListBottomFrame = 11;
inline constexpr int kTagItemList = 12;
inline constexpr int kTagRecommendList = 13;
// Placed items all carry this tag ("20#k" is the k-th placed).
inline constexpr int kTagPlacedItem = 20;
// The tutorial's "new" badges.
inline constexpr int kTagTutorialBadge = 30;
// Inside the boxes and menus.
inline constexpr int kTagBackButton = 1;
inline constexpr int kTagSaleButton = 1;
inline constexpr int kTagToRecommendButton = 1;
inline constexpr int kTagToItemsButton = 2;
inline constexpr int kTagStarSprite = 1;
inline constexpr int kTagStarCaption = 2;
inline constexpr int kTagStarQuestion = 3;
inline constexpr int kTagPriceLabel = 1;
inline constexpr int kTagPriceCaption = 2;
// The cancel badge on a placed item.
inline constexpr int kTagCancelBadge = 1;
// The action tag of a placed item's movement (stay, make or move).
inline constexpr int kActionTagMovement = 1;

}  // namespace StoreSetOnigiriLayerTags
