#pragma once

// Tells the keyboard's and gamepad's focus where it may go on the game's screens: inside the
// topmost dialog or balloon over the shell (the tutorial's balloon before the dialog it lies
// on), else anywhere; and which control a gamepad's Start presses (the top bar's task button).
namespace ControlFocusScope {

void install();
// Whether nothing lies over the shell of the running main scene (no dialog, balloon, card or
// menu): what a press on its tab bar would reach.
bool shellIsFree();

}  // namespace ControlFocusScope
