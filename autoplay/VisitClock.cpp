/*
 * Turns visit numbers into times and back: visits sit on an even grid from the start, optionally
 * shifted by a seeded draw, and the search for the next one steps past days away.
 */
#include "autoplay/VisitClock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kDay = 86400;

// A number in [-1, 1] for visit `k`, the same for the same seed.
double draw(unsigned long long seed, long long k)
{
    uint64_t z = seed * 0x9E3779B97F4A7C15ULL + static_cast<uint64_t>(k) + 0x632BE59BD9B4E019ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 53 bits over 2^52 give [0, 2), so the result lies in [-1, 1).
    return static_cast<double>(z >> 11) / static_cast<double>(1ULL << 52) - 1.0;
}

}  // namespace

VisitClock::VisitClock(double start, int visitsPerDay, int patienceSeconds, VisitPattern pattern)
    : start_(start), interval_(kDay / std::max(1, visitsPerDay)), patience_(patienceSeconds), pattern_(pattern)
{
}

double VisitClock::visitTime(long long k) const
{
    const double base = start_ + static_cast<double>(k) * interval_;
    if (!pattern_.irregular || k <= 0) return base;
    // At six visits a day the gap is 14400 s and the shift at most 5760 s, so neighbours stay at
    // least 2880 s apart and in order.
    return base + kJitter * interval_ * draw(pattern_.seed, k);
}

bool VisitClock::away(double t) const
{
    if (pattern_.awayDays <= 0) return false;
    const double from = start_ + pattern_.awayFromDay * kDay;
    return t >= from && t < from + pattern_.awayDays * kDay;
}

long long VisitClock::visitFrom(double t) const
{
    if (t <= start_) return 0;
    // A visit moves by less than half a gap: start the search half a gap early.
    long long k = std::max(0LL, static_cast<long long>(std::floor((t - start_) / interval_ - 0.5)));
    while (visitTime(k) < t - 1e-9 || away(visitTime(k))) ++k;
    return k;
}

double VisitClock::seenAt(double now, double t) const
{
    if (t <= now) return now;
    if (t - now <= patience_) return t;
    return visitTime(visitFrom(t));
}
