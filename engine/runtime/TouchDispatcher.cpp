/*
 * Delivers one touch at a time, the wheel and the back key to registered handlers. A touch or
 * wheel dispatch walks a sorted copy of the list, keeps the owners alive, and looks each handler
 * up again in the live list before calling it, so a callback may add or remove handlers. touchDown
 * records who claimed the touch; moves and the end go to those alone. Removal during a dispatch
 * only marks the entry, and compact erases it once the dispatch depth is back at zero.
 */
#include "engine/runtime/TouchDispatcher.h"

#include <algorithm>

#include "engine/runtime/Director.h"
#include "engine/scene/DrawOrder.h"

namespace engine {

void TouchDispatcher::addHandler(TouchHandler* handler, int priority, bool swallows, RefCounted* owner)
{
    // A repeated registration is ignored, so the first priority and owner stand. An entry marked
    // removed does not count, so a handler can come back within the same dispatch as a new entry.
    if (!handler || hasHandler(handler)) return;
    handlers_.push_back(Entry{handler, priority, swallows, owner, nextOrder_++});
}

void TouchDispatcher::removeHandler(TouchHandler* handler)
{
    for (auto& e : handlers_)
        if (e.handler == handler) e.removed = true;
    // The depth is a count because dispatches nest, as when a back key callback sends a tap;
    // erasing waits for the outermost one.
    if (dispatching_ == 0) compact();
}

bool TouchDispatcher::hasHandler(const TouchHandler* handler) const
{
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const Entry& e) { return e.handler == handler && !e.removed; });
}

void TouchDispatcher::setPriority(TouchHandler* handler, int priority)
{
    // A dispatch already running keeps the order of its copy, so the new priority counts from the
    // next one.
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
    // A grab left on a removed handler would make backKey drop every press.
    if (backKeyGrab_ == handler) backKeyGrab_ = nullptr;
    if (dispatching_ == 0) compact();
}

// The result points into handlers_, so it holds only until the list grows or is compacted; look it
// up again after any callback.
TouchDispatcher::Entry* TouchDispatcher::live(TouchHandler* h)
{
    for (auto& e : handlers_)
        if (e.handler == h && !e.removed) return &e;
    return nullptr;
}

// Handlers registered as A (priority 0), B (0) and C (-5) come out as C, B, A.
std::vector<TouchDispatcher::Entry> TouchDispatcher::ordered() const
{
    std::vector<Entry> v;
    for (auto& e : handlers_)
        if (!e.removed) v.push_back(e);
    std::stable_sort(v.begin(), v.end(), [](const Entry& a, const Entry& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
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
    // A second finger down cancels the touch in progress, even while disabled, so its claimants
    // still hear of an end.
    if (touching_) endTouch(touch_.location, true);
    if (!enabled_) return;
    touching_ = true;
    touch_ = Touch{p, p, p};
    for (auto& e : handlers_) e.claimed = false;

    std::vector<Entry> order = ordered();
    std::vector<Ptr<RefCounted>> keep;
    for (auto& e : order) keep.emplace_back(e.owner);
    ++dispatching_;
    for (auto& snapshot : order) {
        Entry* e = live(snapshot.handler);
        // A different order number means the handler was removed and registered again during this
        // loop; the new entry waits for the next touch.
        if (!e || e->order != snapshot.order) continue;
        bool claimed = e->handler->onTouchBegan(touch_);
        // The handler may have removed itself (or others) while handling the touch.
        e = live(snapshot.handler);
        // The claim goes on the live entry, since the copy is gone by the time touchMove and
        // endTouch look for it.
        if (claimed && e && e->order == snapshot.order) e->claimed = true;
        // Read from the copy because `e` may be null here: a handler that claims the touch and
        // removes itself still hides it from the rest.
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
        // An earlier handler in this loop may have ended the touch, which clears the claims on the
        // live entries.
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
    // Cleared before the callbacks, so a touchUp or touchCancel made from one of them returns at
    // once.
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
        e->claimed = false;
        if (cancelled)
            e->handler->onTouchCancelled(touch_);
        else
            e->handler->onTouchEnded(touch_);
    }
    --dispatching_;
    if (dispatching_ == 0) compact();
}

// Only handlers whose owner is a node can be chosen here. The result points into backHandlers_, so
// backKey copies the entry before calling out.
const TouchDispatcher::BackEntry* TouchDispatcher::topmostBackHandler() const
{
    const Scene* scene = Director::instance().runningScene();
    if (!scene) return nullptr;
    std::vector<const Node*> nodes;
    for (auto& b : backHandlers_)
        if (auto* node = dynamic_cast<const Node*>(b.owner); node && !b.removed) nodes.push_back(node);
    const Node* top = topmostDrawn(*scene, nodes);
    for (auto& b : backHandlers_)
        if (!b.removed && top && dynamic_cast<const Node*>(b.owner) == top) return &b;
    return nullptr;
}

void TouchDispatcher::backKey()
{
    BackEntry chosen{};
    if (backKeyGrab_) {
        auto grab = std::find_if(backHandlers_.begin(), backHandlers_.end(),
                                 [&](const BackEntry& b) { return b.handler == backKeyGrab_ && !b.removed; });
        // While the key is grabbed by a handler that is not registered, the press is dropped and
        // does not fall back to the topmost one.
        if (grab == backHandlers_.end()) return;
        chosen = *grab;
    } else if (const BackEntry* top = topmostBackHandler()) {
        chosen = *top;
    } else {
        return;
    }
    Ptr<RefCounted> keep(chosen.owner);
    ++dispatching_;
    chosen.handler->onBackKey();
    --dispatching_;
    if (dispatching_ == 0) compact();
}

void TouchDispatcher::wheel(Point p, Point notches)
{
    if (!enabled_ || touching_) return;
    std::vector<Entry> order = ordered();
    std::vector<Ptr<RefCounted>> keep;
    for (auto& e : order) keep.emplace_back(e.owner);
    ++dispatching_;
    for (auto& snapshot : order) {
        Entry* e = live(snapshot.handler);
        if (!e || e->order != snapshot.order) continue;
        WheelAnswer answer = e->handler->onWheel(p, notches);
        if (answer == WheelAnswer::kScrolled) break;
        // A covering handler that does not swallow lets the turn go on, as it would let a touch.
        if (answer == WheelAnswer::kCovered && snapshot.swallows) break;
    }
    --dispatching_;
    if (dispatching_ == 0) compact();
}

std::vector<TouchDispatcher::Claimant> TouchDispatcher::claimantsAt(Point p) const
{
    std::vector<Claimant> found;
    if (!enabled_) return found;
    for (auto& e : ordered())
        if (e.handler->wouldClaimTouch(p)) found.push_back({e.handler, e.owner, e.swallows});
    return found;
}

// Claimants that do not swallow are passed over: with A not swallowing, then B and C swallowing,
// the answer is B.
TouchHandler* TouchDispatcher::firstTakerAt(Point p) const
{
    for (const Claimant& c : claimantsAt(p))
        if (c.swallows) return c.handler;
    return nullptr;
}

void TouchDispatcher::tap(Point p)
{
    touchDown(p);
    touchUp(p);
}

// Claimants are not told that their touch is over. nextOrder_ runs on, so a later entry never
// shares a number with an old one.
void TouchDispatcher::clear()
{
    handlers_.clear();
    backHandlers_.clear();
    backKeyGrab_ = nullptr;
    touching_ = false;
}

}  // namespace engine
