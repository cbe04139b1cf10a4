/*
 * Adds up a touch's path step by step: 6 points out and 6 back make 12, over kTapSlop, so no tap.
 */
#include "engine/scene/TapTracker.h"

namespace engine {

void TapTracker::began(Point p)
{
    last_ = p;
    travelled_ = 0;
    tracking_ = true;
}

void TapTracker::moved(Point p)
{
    if (!tracking_) return;
    travelled_ += p.distance(last_);
    last_ = p;
}

bool TapTracker::ended(Point p)
{
    if (!tracking_) return false;
    float lastStep = p.distance(last_);
    float total = travelled_ + lastStep;
    // Comes after the sums, which need the old values.
    reset();
    return lastStep <= kTapSlop && total <= kTapSlop;
}

void TapTracker::reset()
{
    last_ = {};
    travelled_ = 0;
    tracking_ = false;
}

}  // namespace engine
