/*
 * Tracks one touch from down to up or cancel and passes it to the handlers that claimed it. Each
 * dispatch walks a sorted copy from ordered() and looks up the live entry before each call,
 * because handlers may add or remove others meanwhile. Removal only flags entries while
 * dispatching_ is above zero, and the outermost dispatch erases them when it ends. Claims are
 * stored in the live entries, so the moves and the end reach the same registrations that took the
 * touch.
 */
#include "engine/runtime/TouchDispatcher.h"

#include <algorithm>

namespace engine {

void TouchDispatcher::addHandler(TouchHandler* handler, int priority, bool swallows, RefCounted* owner)
{
    if (!handler || hasHandler(handler)) return;
    handlers_.push_back(Entry{handler, priority, swallows, owner, nextOrder_++});
}

void TouchDispatcher::removeHandler(TouchHandler* handler)
{
    for (auto& e : handlers_)
        if (e.handler == handler) e.removed = true;
    if (dispatching_ == 0) compact();
}

bool TouchDispatcher::hasHandler(const TouchHandler* handler) const
{
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const Entry& e) { return e.handler == handler && !e.removed; });
}

void TouchDispatcher::setPriority(TouchHandler* handler, int priority)
{
    // Takes effect at the next dispatch, as a running one keeps the order it has copied.
    if (Entry* e = live(handler)) e->priority = priority;
}

void TouchDispatcher::addBackKeyHandler(BackKeyHandler* handler, RefCounted* owner)
{
    for (auto& b : backHandlers_)
        if (b.handler == handler && !b.removed) return;
    backHandlers_.push_back({handler, owner});
}

void TouchDispatcher::removeBackKeyHandler(BackKeyHandler* handler)
{
    for (auto& b : backHandlers_)
        if (b.handler == handler) b.removed = true;
    // The grab goes with its handler; otherwise backKey() would go on filtering by it and pass
    // over the others.
    if (backKeyGrab_ == handler) backKeyGrab_ = nullptr;
    if (dispatching_ == 0) compact();
}

TouchDispatcher::Entry* TouchDispatcher::live(TouchHandler* h)
{
    for (auto& e : handlers_)
        if (e.handler == h && !e.removed) return &e;
    return nullptr;
}

std::vector<TouchDispatcher::Entry> TouchDispatcher::ordered() const
{
    std::vector<Entry> v;
    for (auto& e : handlers_)
        if (!e.removed) v.push_back(e);
    std::stable_sort(v.begin(), v.end(), [](const Entry& a, const Entry& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        // Orders 3 and 7 at priority 0 and order 5 at priority -1 are served as 5, 7, 3.
        return a.order > b.order;
    });
    return v;
}

void TouchDispatcher::compact()
{
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const Entry& e) { return e.removed; }),
                    handlers_.end());
    backHandlers_.erase(
        std::remove_if(backHandlers_.begin(), backHandlers_.end(), [](const BackEntry& e) { return e.removed; }),
        backHandlers_.end());
}

void TouchDispatcher::touchDown(Point p)
{
    // A new touch cancels one still in progress at its last location, even while dispatch is
    // disabled.
    if (touching_) endTouch(touch_.location, true);
    // Disabling only refuses new touches; one already under way still gets its moves and its end.
    if (!enabled_) return;
    touching_ = true;
    touch_ = Touch{p, p, p};
    for (auto& e : handlers_) e.claimed = false;

    std::vector<Entry> order = ordered();
    std::vector<Ptr<RefCounted>> keep;
    // The owners are held until the dispatch returns, so a handler that drops its own node doesn't
    // run on a destroyed object.
    for (auto& e : order) keep.emplace_back(e.owner);
    ++dispatching_;
    for (auto& snapshot : order) {
        Entry* e = live(snapshot.handler);
        // A different order means the handler was removed and added again during this dispatch;
        // the new registration waits for the next touch.
        if (!e || e->order != snapshot.order) continue;
        bool claimed = e->handler->onTouchBegan(touch_);
        // The handler may have removed itself (or others) while handling the touch.
        e = live(snapshot.handler);
        // If the registration vanished during its call no claim is recorded, but a swallowing
        // handler that answered true still ends the pass.
        if (claimed && e && e->order == snapshot.order) e->claimed = true;
        if (claimed && snapshot.swallows) break;
    }
    --dispatching_;
    if (dispatching_ == 0) compact();
}

void TouchDispatcher::touchMove(Point p)
{
    if (!touching_) return;
    touch_.previous = touch_.location;
    touch_.location = p;
    std::vector<Entry> order = ordered();
    std::vector<Ptr<RefCounted>> keep;
    for (auto& e : order) keep.emplace_back(e.owner);
    ++dispatching_;
    for (auto& snapshot : order) {
        if (!snapshot.claimed) continue;
        Entry* e = live(snapshot.handler);
        // The claim is checked again on the live entry, since an earlier handler may have removed
        // this one or ended the touch.
        if (!e || !e->claimed) continue;
        e->handler->onTouchMoved(touch_);
    }
    --dispatching_;
    if (dispatching_ == 0) compact();
}

void TouchDispatcher::touchUp(Point p)
{
    if (!touching_) return;
    endTouch(p, false);
}

void TouchDispatcher::touchCancel()
{
    if (touching_) endTouch(touch_.location, true);
}

void TouchDispatcher::endTouch(Point p, bool cancelled)
{
    // Cleared before the handlers run, so a touchUp() or touchCancel() called from one of them
    // returns at once.
    touching_ = false;
    touch_.previous = touch_.location;
    touch_.location = p;
    std::vector<Entry> order = ordered();
    std::vector<Ptr<RefCounted>> keep;
    for (auto& e : order) keep.emplace_back(e.owner);
    ++dispatching_;
    for (auto& snapshot : order) {
        if (!snapshot.claimed) continue;
        Entry* e = live(snapshot.handler);
        if (!e || !e->claimed) continue;
        // The claim is released before the call, so this registration is told of the end once.
        e->claimed = false;
        if (cancelled)
            e->handler->onTouchCancelled(touch_);
        else
            e->handler->onTouchEnded(touch_);
    }
    --dispatching_;
    if (dispatching_ == 0) compact();
}

void TouchDispatcher::backKey()
{
    std::vector<BackEntry> snapshot;
    // With a grab only the grabbing handler is copied; if it isn't registered, nobody is told of
    // the key.
    for (auto& b : backHandlers_)
        if (!b.removed && (!backKeyGrab_ || b.handler == backKeyGrab_)) snapshot.push_back(b);
    std::vector<Ptr<RefCounted>> keep;
    for (auto& b : snapshot) keep.emplace_back(b.owner);
    ++dispatching_;
    for (auto& s : snapshot) {
        // Skips a handler that an earlier one in this pass has removed.
        bool alive = std::any_of(backHandlers_.begin(), backHandlers_.end(),
                                 [&](const BackEntry& b) { return b.handler == s.handler && !b.removed; });
        if (alive) s.handler->onBackKey();
    }
    --dispatching_;
    if (dispatching_ == 0) compact();
}

void TouchDispatcher::clear()
{
    handlers_.clear();
    backHandlers_.clear();
    backKeyGrab_ = nullptr;
    touching_ = false;
}

}  // namespace engine
