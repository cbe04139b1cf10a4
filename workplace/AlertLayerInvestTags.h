#pragma once

// The children of the investment dialog (AlertLayerInvest); its window picture is tag 3.
namespace AlertLayerInvestTags {

inline constexpr int kTagHeading = 4;      // "【   】に投資すると"
inline constexpr int kTagHeadingName = 5;  // "【<name>", over the heading in the highlight colour
inline constexpr int kTagEffect = 6;
inline constexpr int kTagQuestion = 7;  // the question, or the shortage in the one-button form
inline constexpr int kTagPriceCaption = 8;
inline constexpr int kTagPrice = 9;
inline constexpr int kTagYes = 10;
inline constexpr int kTagNo = 11;
inline constexpr int kTagMenu = 12;
inline constexpr int kTagChange = 13;  // what the next level changes, under the effect

}  // namespace AlertLayerInvestTags
