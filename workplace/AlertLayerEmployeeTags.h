#pragma once

// The children of the hiring dialog (AlertLayerEmployee); its window picture is tag 3.
namespace AlertLayerEmployeeTags {

inline constexpr int kTagFrame = 4;
inline constexpr int kTagPicture = 5;
inline constexpr int kTagWage = 6;
inline constexpr int kTagMinutes = 7;
inline constexpr int kTagSpeed = 8;
inline constexpr int kTagQuestion = 9;  // the question, or the shortage in the one-button form
inline constexpr int kTagYes = 10;
inline constexpr int kTagNo = 11;
inline constexpr int kTagMenu = 12;

}  // namespace AlertLayerEmployeeTags
