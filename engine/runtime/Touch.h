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
};

// Receives the back key.
class BackKeyHandler {
public:
    virtual ~BackKeyHandler() = default;
    virtual void onBackKey() = 0;
};

}  // namespace engine
