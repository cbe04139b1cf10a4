#pragma once

// The children of the item card (OnigiriDetailLayer). A child's z order equals its tag.
namespace OnigiriDetailLayerTags {

inline constexpr int kWindow = 1;
inline constexpr int kNumberPlate = 2;
inline constexpr int kName = 3;
inline constexpr int kPictureFrame = 4;
inline constexpr int kDescriptionFrame = 5;
inline constexpr int kStarCaption = 6;
inline constexpr int kStarSprite = 7;
inline constexpr int kStarQuestion = 8;
inline constexpr int kPriceCaption = 9;
inline constexpr int kPrice = 10;
inline constexpr int kMenu = 11;
inline constexpr int kSparkle = 12;
inline constexpr int kConfettiLeft = 13;
inline constexpr int kConfettiRight = 14;

// On the number plate, the picture frame and the description frame.
inline constexpr int kNumber = 1;
inline constexpr int kPicture = 1;
inline constexpr int kRankBadge = 2;
inline constexpr int kDescription = 1;
// Inside the menu.
inline constexpr int kShareButton = 1;
inline constexpr int kOrderButton = 1015;
inline constexpr int kBuyButton = 1016;

}  // namespace OnigiriDetailLayerTags
