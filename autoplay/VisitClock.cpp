/*
 * Places moments on a grid of evenly spaced visits, rounding up to the next one.
 */
#include "autoplay/VisitClock.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kDay = 86400;
}

VisitClock::VisitClock(double start, int visitsPerDay, int patienceSeconds)
    : start_(start), interval_(kDay / std::max(1, visitsPerDay)), patience_(patienceSeconds)
{
}

long long VisitClock::visitFrom(double t) const
{
    if (t <= start_) return 0;
    // The small subtraction keeps rounding errors from pushing a moment exactly on a visit to the
    // following one.
    return static_cast<long long>(std::ceil((t - start_) / interval_ - 1e-9));
}

double VisitClock::seenAt(double now, double t) const
{
    if (t <= now) return now;
    if (t - now <= patience_) return t;
    return visitTime(visitFrom(t));
}
