#pragma once

#include "autoplay/GameBook.h"
#include "drive/StoreLines.h"

// When the sale and the research running now end, and how long a sale would take, worked out
// the way the game's timers count (a player learns these from the timers and the help pages):
// a sale takes its shelf count times the seconds a set takes at the shop's size, times the
// promotion's factor and, once stars show, the rating's; a worker with speed p makes the
// process advance p seconds a second while it works.
namespace Forecast {

double ratingFactor(int stars, bool starsShown);
// The length in seconds of a sale started now with a set of `stars` stars.
long long saleLength(const GameBook& book, const StoreLines& store, int stars);

// Seconds left in the running sale or research (≤ 0: over); a large negative number when none
// runs. The worker at work now is counted in.
double saleLeft(const GameBook& book, const StoreLines& store, double now);
double researchLeft(const GameBook& book, const StoreLines& store, double now);
bool saleRunning(const StoreLines& store);
bool researchRunning(const StoreLines& store);

// The saving of a worker of speed `p` working from `a` to `b` on a process from `start` that
// would end at `end` without it.
double workerSaving(double a, double b, double p, double start, double end);

}  // namespace Forecast
