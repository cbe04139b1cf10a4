#pragma once

// How the visits of a day fall: evenly spaced, or each moved by up to two fifths of the gap
// either way (drawn from the seed, the same every run), with perhaps a stretch of days away.
struct VisitPattern {
    bool irregular = false;
    unsigned long long seed = 1;
    double awayFromDay = 0;  // days after the first start
    double awayDays = 0;     // 0: never away
};

// When the player checks in: a number of visits a day from the first start, and while there
// the player waits only for what is due within its patience.
class VisitClock {
public:
    VisitClock(double start, int visitsPerDay, int patienceSeconds, VisitPattern pattern = {});

    double start() const { return start_; }
    // The mean gap between two visits.
    double interval() const { return interval_; }
    int patience() const { return patience_; }
    // The time of visit `k` (from 0); visits are in order.
    double visitTime(long long k) const;
    // The first visit at or after `t` that is not in the time away.
    long long visitFrom(double t) const;
    // When the player, now at `now`, will be there to act on something that happens at `t`:
    // at once while it is within the patience, else at the first visit from then on.
    double seenAt(double now, double t) const;

    // The largest share of the gap a visit moves when irregular.
    static constexpr double kJitter = 0.4;

private:
    bool away(double t) const;

    double start_;
    double interval_;
    int patience_;
    VisitPattern pattern_;
};
