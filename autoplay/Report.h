#pragma once

#include <string>

#include "autoplay/AutoplayOptions.h"
#include "autoplay/Autoplayer.h"
#include "autoplay/PlayLog.h"

// The balance report of a run: the parameters and the outcome, the milestones with the play
// time and the visits it took to reach each, a short summary of what the player spent its time
// on, and the totals. The same run always writes the same text (nothing of the machine in it).
namespace Report {

std::string text(const AutoplayOptions& options, const Autoplayer::Result& result, const PlayLog& log);
// The run's figures for the balance comparison, one "key value" a line (yugemi-balance reads
// them): the style, the outcome, the milestones in days, money, hires and sales by kind.
std::string summary(const AutoplayOptions& options, const Autoplayer::Result& result, const PlayLog& log);
// "3 d 04 h 05 min", "4 h 05 min", "12 min 09 s" for a play time in seconds.
std::string playTime(double seconds);

}  // namespace Report
