#pragma once

// The children of the lab's main screen (StudyMainLayer). A child's z order equals its tag, so
// the veil darkens the backgrounds while the panel, the buttons and the book stay bright above it.
namespace StudyMainLayerTags {

inline constexpr int kVeil = 1;
// The research in progress.
inline constexpr int kWorkBack = 2;
inline constexpr int kResearcher = 3;
inline constexpr int kAssistant = 4;
inline constexpr int kSteam = 5;
inline constexpr int kNowSign = 6;
// Always present.
inline constexpr int kPanel = 7;
inline constexpr int kTitle = 8;
inline constexpr int kTimer = 9;
inline constexpr int kStaffTimer = 10;
inline constexpr int kMenu = 12;
inline constexpr int kInvestKey = 13;
inline constexpr int kStaffKey = 14;
// The book's effects.
inline constexpr int kBookParticle = 15;
inline constexpr int kConfettiLeft = 16;
inline constexpr int kConfettiRight = 17;
// The went-home sign hangs over the assistant button (above the menu), and the note that says
// what to do next stands above the veil.
inline constexpr int kStaffHome = 18;
inline constexpr int kNote = 19;
// The researcher's balloon and the order list over the lab.
inline constexpr int kSerif = 20;
inline constexpr int kRecipeLayer = 30;
// The tutorial's "new" badge on a button it opens.
inline constexpr int kTutorialBadge = 25;

// Inside the menu (kMenu).
inline constexpr int kInvestButton = 1;
inline constexpr int kStaffButton = 2;
inline constexpr int kOrderButton = 3;
// The second order button, on the work background.
inline constexpr int kWorkOrderButton = 4;
inline constexpr int kBookButton = 5;
inline constexpr int kReceiveButton = 6;

}  // namespace StudyMainLayerTags
