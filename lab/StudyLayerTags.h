#pragma once

// The children of the lab tab (StudyLayer). A child's z order equals its tag; a child screen's
// tag is its screen code, the code createNextLayer takes.
namespace StudyLayerTags {

inline constexpr int kBackground = 1;
// The white backdrop behind the investment and hiring screens (hidden behind the main screen).
inline constexpr int kWhiteBack = 2;

// The child screens.
inline constexpr int kMainScreen = 3;
// The lab investment screen (the investment screen in its lab mode).
inline constexpr int kInvestScreen = 4;
// The assistant hiring screen (the hiring screen in its lab mode).
inline constexpr int kHireScreen = 5;

}  // namespace StudyLayerTags
