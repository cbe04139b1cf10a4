#pragma once

// The children of the researcher's balloon (StudySerifLayer).
namespace StudySerifLayerTags {

inline constexpr int kBody = 1;
inline constexpr int kTopPiece = 2;
inline constexpr int kBottomPiece = 3;
inline constexpr int kText = 4;

}  // namespace StudySerifLayerTags
