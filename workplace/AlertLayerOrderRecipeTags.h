#pragma once

// The children of the order dialog (AlertLayerOrderRecipe).
namespace AlertLayerOrderRecipeTags {

inline constexpr int kWindow = 1;
inline constexpr int kMessage = 2;
inline constexpr int kMenu = 3;

// Inside the menu.
inline constexpr int kCoinButton = 1;
inline constexpr int kYesButton = 2;
inline constexpr int kNoButton = 3;
// On the coin button: its price.
inline constexpr int kCoinLabel = 1;

}  // namespace AlertLayerOrderRecipeTags
