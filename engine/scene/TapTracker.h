#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// Decides whether a touch was a tap: neither its last step nor its total travel exceeds
// kTapSlop points. Feed it the touch's began, moved and ended points.
class TapTracker {
public:
    static constexpr float kTapSlop = 10;

    void began(Point p);
    void moved(Point p);
    // Ends the touch; true when it was a tap. The tracker is reset for the next touch.
    bool ended(Point p);

    // Path length so far (every step since the touch began).
    float travelled() const { return travelled_; }
    // Whether the touch so far can no longer be a tap.
    bool hasMovedTooFar() const { return travelled_ > kTapSlop; }
    bool isTracking() const { return tracking_; }
    void reset();

private:
    Point last_;
    float travelled_ = 0;
    bool tracking_ = false;
};

}  // namespace engine
