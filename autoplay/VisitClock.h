#pragma once

// When the player checks in: a fixed number of visits a day, evenly spaced from the first
// start, and while there the player waits only for what is due within its patience.
class VisitClock {
public:
    VisitClock(double start, int visitsPerDay, int patienceSeconds);

    double start() const { return start_; }
    double interval() const { return interval_; }
    int patience() const { return patience_; }
    // The time of visit `k` (from 0).
    double visitTime(long long k) const { return start_ + static_cast<double>(k) * interval_; }
    // The first visit that begins at or after `t`.
    long long visitFrom(double t) const;
    // When the player, now at `now`, will be there to act on something that happens at `t`:
    // at once while it is within the patience, else at the first visit from then on.
    double seenAt(double now, double t) const;

private:
    double start_;
    double interval_;
    int patience_;
};
