#pragma once

// Tells the keyboard's and gamepad's focus where it may go on the game's screens: inside the
// topmost dialog or balloon over the shell (the tutorial's balloon before the dialog it lies
// on), else anywhere; and which control a gamepad's Start presses (the top bar's task button).
namespace ControlFocusScope {

void install();

}  // namespace ControlFocusScope
