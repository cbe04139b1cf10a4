#pragma once

// The children of the shop's main screen (StoreMainLayer), for the screen, its pieces and
// whoever finds them (the tutorial, the tests). A child's z order equals its tag.
namespace StoreMainLayerTags {

inline constexpr int kTagCounterBack = 1;
inline constexpr int kTagPerson = 2;
inline constexpr int kTagCounter = 3;
inline constexpr int kTagLevelSign = 4;
inline constexpr int kTagShopName = 5;
inline constexpr int kTagSteam = 9;  // one per item ("9#k")
inline constexpr int kTagItemMenu = 10;
inline constexpr int kTagGuest = 20;  // guests 0 and 1 are 20 and 21
inline constexpr int kTagSoldOut = 30;
inline constexpr int kTagTimer = 31;
inline constexpr int kTagMenu = 32;
inline constexpr int kTagInvestKey = 33;
inline constexpr int kTagStaffKey = 34;
inline constexpr int kTagStaffTimer = 35;
inline constexpr int kTagStaffHome = 36;
inline constexpr int kTagStar = 40;  // stars 40..44, left to right
inline constexpr int kTagCoinParticle = 50;
inline constexpr int kTagTutorialBadge = 60;  // the tutorial's "new" badge on a button it opens
// Inside the menu (kTagMenu).
inline constexpr int kTagInvestButton = 1;
inline constexpr int kTagStaffButton = 2;
inline constexpr int kTagMakeButton = 3;
inline constexpr int kTagCollectButton = 4;
inline constexpr int kTagRegister = 5;
inline constexpr int kGuestCount = 2;

}  // namespace StoreMainLayerTags
