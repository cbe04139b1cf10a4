#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/Touch.h"

namespace engine {

// Hands single touches to registered handlers: lower priority first; among equal priorities the
// handler registered later comes first. A handler removed during a dispatch is not called after
// its removal; one added during a dispatch takes part from the next touch on.
class TouchDispatcher {
public:
    // `owner` is kept alive for the length of a dispatch (the node that implements the handler).
    void addHandler(TouchHandler* handler, int priority, bool swallows, RefCounted* owner);
    void removeHandler(TouchHandler* handler);
    bool hasHandler(const TouchHandler* handler) const;
    void setPriority(TouchHandler* handler, int priority);

    void addBackKeyHandler(BackKeyHandler* handler, RefCounted* owner);
    void removeBackKeyHandler(BackKeyHandler* handler);
    // While a handler holds the back key, it alone is told of it (a notice that must be
    // answered before anything else). Null gives the key back to every handler.
    void grabBackKey(BackKeyHandler* handler) { backKeyGrab_ = handler; }
    BackKeyHandler* backKeyGrab() const { return backKeyGrab_; }

    // When disabled (during a scene transition) touches are dropped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void touchDown(Point p);
    void touchMove(Point p);
    void touchUp(Point p);
    void touchCancel();
    void backKey();
    bool isTouching() const { return touching_; }

    void clear();

private:
    struct Entry {
        TouchHandler* handler;
        int priority;
        bool swallows;
        RefCounted* owner;
        uint64_t order;
        bool claimed = false;
        bool removed = false;
    };
    struct BackEntry {
        BackKeyHandler* handler;
        RefCounted* owner;
        bool removed = false;
    };
    std::vector<Entry> ordered() const;
    Entry* live(TouchHandler* h);
    void compact();
    void endTouch(Point p, bool cancelled);

    std::vector<Entry> handlers_;
    std::vector<BackEntry> backHandlers_;
    uint64_t nextOrder_ = 0;
    int dispatching_ = 0;
    bool enabled_ = true;
    BackKeyHandler* backKeyGrab_ = nullptr;
    bool touching_ = false;
    Touch touch_;
};

}  // namespace engine
