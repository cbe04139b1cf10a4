#pragma once

#include <cstdint>

// The work of the loading layer's numbered steps, on the save store alone. Steps 0..39 fill
// the store on the very first start (while Yugemi_IsFirstBoot is 0; step 36 sets it last, so
// a first start cut short does it all again next time; the loading layer commits them all
// together with step 36); steps 40..42 run on every start: the parked research number, the
// coins of objective presents left unpaid, the tutorial resume rules and the daily reset.
namespace LoadingSteps {
inline constexpr int kStepCount = 50;
inline constexpr int kFirstEveryStartStep = 40;
// Does the work of step `step` (nothing for a step without work); `now` is the wall clock.
void runStep(int step, int64_t now);
// Every step in order, as a loading run does them, in one commit.
void runAll(int64_t now);
}  // namespace LoadingSteps
