#pragma once

// The children of the main game scene (HelloWorld): the shell and the overlays that cover the
// whole game. A child's z order equals its tag, so a higher tag draws over a lower one.
namespace OverlayTags {

inline constexpr int kGameLayer = 1;
// The item card, the recipe present, and the order dialog of a research.
inline constexpr int kItemCard = 300;
inline constexpr int kRecipePresent = 301;
inline constexpr int kOrderDialog = 302;
inline constexpr int kConfirmWindow = 303;
// The warning window; a tutorial gift present takes the same place.
inline constexpr int kWarningWindow = 10000;
inline constexpr int kBlocker = 20000;
inline constexpr int kBalloon = 20001;
// A balloon that is no part of the tutorial: what a locked button says of itself.
inline constexpr int kHint = 20002;
inline constexpr int kPresentCoin = 20004;
inline constexpr int kNowLoading = 20005;
// The notice that the game cannot save, over everything else.
inline constexpr int kSaveError = 30000;

}  // namespace OverlayTags
