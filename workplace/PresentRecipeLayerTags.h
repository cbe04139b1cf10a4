#pragma once

// The children of the recipe present (PresentRecipeLayer).
namespace PresentRecipeLayerTags {

inline constexpr int kWindow = 1;
inline constexpr int kPicture = 2;
inline constexpr int kText = 3;
inline constexpr int kConfettiLeft = 4;
inline constexpr int kConfettiRight = 5;

}  // namespace PresentRecipeLayerTags
