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

    // The back key goes to one handler: the topmost on the screen (the one whose owner, a node
    // of the running scene, is drawn last), so the dialog over a card closes before the card.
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
    // The mouse wheel turned `notches` over `p`: handed to the handlers in the order a touch
    // there would meet them, until one scrolls or a swallowing one covers the point, so the
    // wheel moves what a drag from there would move. Dropped while a touch is down.
    void wheel(Point p, Point notches);
    // A handler that would claim a touch at a point, with how it was registered.
    struct Claimant {
        TouchHandler* handler;
        RefCounted* owner;
        bool swallows;
    };
    // Every handler that would claim a touch going down at `p`, in the order the touch would
    // meet them (a swallowing one hides those after it from a real touch); empty while disabled.
    std::vector<Claimant> claimantsAt(Point p) const;
    // The swallowing handler that a touch going down at `p` would end with, or null.
    TouchHandler* firstTakerAt(Point p) const;
    // A touch down and up at `p`, as a finger's tap.
    void tap(Point p);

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
    // The back-key handler drawn topmost, or null.
    const BackEntry* topmostBackHandler() const;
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
