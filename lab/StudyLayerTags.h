#pragma once

#include "workplace/ChildScreenHost.h"

// The children of the lab tab (StudyLayer). A child's z order equals its tag; a child screen's
// tag is its screen code, the code createNextLayer takes.
namespace StudyLayerTags {

inline constexpr int kBackground = 1;
// The white backdrop behind the investment and hiring screens (hidden behind the main screen).
inline constexpr int kWhiteBack = 2;

// The child screens, by the codes the investment and hiring screens ask for.
inline constexpr int kMainScreen = ChildScreenHost::kScreenMain;
// The lab investment screen (the investment screen in its lab mode).
inline constexpr int kInvestScreen = ChildScreenHost::kScreenInvest;
// The assistant hiring screen (the hiring screen in its lab mode).
inline constexpr int kHireScreen = ChildScreenHost::kScreenEmployee;

}  // namespace StudyLayerTags
