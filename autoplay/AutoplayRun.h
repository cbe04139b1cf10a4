#pragma once

#include <ostream>

#include "autoplay/AutoplayOptions.h"

// Exit codes of the program.
inline constexpr int kAutoplayDone = 0;      // the run ended at its goal or its time limit
inline constexpr int kAutoplayFailed = 1;    // stuck, or the game failed
inline constexpr int kAutoplayBadInput = 2;  // an option out of range, a report folder it cannot write

// One whole run: checks the setup, plays on a fresh save in a folder of its own, writes
// report.md and chart.png into the report folder and prints the report. Returns an exit code.
int runAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err);
