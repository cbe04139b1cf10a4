#pragma once

#include "common/GameConstants.h"

// Touch priorities, fonts, sounds and timings of the overlays the kit puts on the main game scene
// (their tags are in common/OverlayTags.h).
namespace KitConstants {

// Touch priorities, lower served first.
inline constexpr int kPriorityOverlayButtons = -130;
inline constexpr int kPriorityBlocker = -129;
inline constexpr int kPriorityWindow = -128;
// A notice of the activity (a share saved, the ranking, no other apps) may open over the task
// menu and the help screens, whose buttons come before the windows. It takes their priority:
// among equal priorities the handler registered later comes first, so the notice comes before
// the screen it opens over and after a present that opens over it, as they are drawn.
inline constexpr int kPriorityNotice = kPriorityOverlayButtons;
// The notice that the game cannot save comes before every other handler.
inline constexpr int kPrioritySaveError = -200;

// The window picture ("tmp_window_%d.png") of the confirmation windows and dialogs.
inline constexpr int kWindowStyle = 1;
// The window picture of the warning windows: tall enough that the warning
// line keeps clear of a three-line question under it.
inline constexpr int kWarningWindowStyle = 2;

// The message of the confirmation and warning windows: its box's width as a share of the
// window's, and its lift above the window's centre as a share of the window's height.
inline constexpr float kMessageWidthShare = 0.765625f;
inline constexpr float kMessageLift = 1.0f / 8;

// The font of every text label.
inline constexpr const char* kTextFont = GameConstants::kFonts[GameConstants::kTextFont];
// The ordinary button tap.
inline constexpr const char* kButtonSound = "SE_Button_1.mp3";

// The pointer and the blue arrow: frames swap every kPointerFrameSeconds, and they pulse to
// kPulseScaleX × kPulseScaleY of their scale over kPulseSeconds and back.
inline constexpr float kPointerFrameSeconds = 0.2f;
inline constexpr float kPulseSeconds = 0.8f;
inline constexpr float kPulseScaleX = 0.95f;
inline constexpr float kPulseScaleY = 0.9f;

}  // namespace KitConstants
