#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefCounted.h"

namespace engine {

// One finger on the screen, in design points (origin lower left).
struct Touch {
    Point location;  // where the finger is now
    Point previous;  // where it was at the last event
    Point start;     // where it went down
};

// What a handler does with the mouse wheel turned over a point.
enum class WheelAnswer {
    kScrolled,  // it scrolled: no handler after it hears of this turn
    kPassed,    // it let the turn go on to the handlers after it
    kCovered,   // it would take a touch there, so the turn goes no further (when it swallows)
};

// Receives single touches. A handler that answers true to began claims the touch and is
// told of its moves and its end; a swallowing handler that claims a touch hides it from
// every handler served after it.
class TouchHandler {
public:
    virtual ~TouchHandler() = default;
    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch& touch) {}
    virtual void onTouchEnded(const Touch& touch) {}
    virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }

    // Whether a touch going down at `p` would be claimed, asked without touching anything (the
    // wheel and the back key ask where a touch would go). A handler that does not say is taken to
    // claim every touch, so that nothing under a veil is reached by mistake.
    virtual bool wouldClaimTouch(Point p) const { return true; }
    // The wheel turned `notches` (positive y away from the player, positive x to the right) with
    // the pointer at `p`. By default a handler that would claim a touch there covers what lies under it.
    virtual WheelAnswer onWheel(Point p, Point notches)
    {
        return wouldClaimTouch(p) ? WheelAnswer::kCovered : WheelAnswer::kPassed;
    }
};

// Receives the back key.
class BackKeyHandler {
public:
    virtual ~BackKeyHandler() = default;
    virtual void onBackKey() = 0;
};

}  // namespace engine
