#pragma once

#include <string>

#include "autoplay/PlayLog.h"

// Draws money (on a logarithmic scale), the recipes owned and the shop's expansion level over
// the play time into a PNG file. False when the file cannot be written.
bool drawChart(const PlayLog& log, const std::string& file);
