#pragma once

#include <string>

#include "autoplay/PlayLog.h"

// Draws money (on a logarithmic scale) and recipes owned over the play time, with the shop's
// expansion level as steps, into a PNG file. False when the file cannot be written.
bool drawChart(const PlayLog& log, const std::string& file);
