/*
 * Advances actions, per-frame updates and timers by one time step, in that order. The lists can
 * change while update() walks them, because the code it calls may schedule or unschedule. Removal
 * therefore only flags an entry, and compact() erases flagged entries at once outside an update or
 * at the end of one. Entries added to a list during its own walk wait for the next frame.
 */
#include "engine/runtime/Scheduler.h"

#include <algorithm>

#include "engine/action/ActionManager.h"

namespace engine {

namespace {
// Frame times add up with rounding errors; a timer due within this margin fires now.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Scheduler::~Scheduler()
{
    clear();
}

void Scheduler::clear()
{
    // The lists are emptied before their contents die, so a node or capture whose destructor calls
    // back into the scheduler finds consistent, empty lists.
    auto u = std::move(updates_);
    auto t = std::move(timers_);
    updates_.clear();
    timers_.clear();
}

void Scheduler::scheduleUpdate(Node* target, bool paused)
{
    // A second request is ignored and leaves the paused flag as it was. Entries flagged as removed
    // don't count, so a node can unschedule and schedule again within one update.
    for (auto& u : updates_)
        if (u.target.get() == target && !u.removed) return;
    updates_.push_back({Ptr<Node>(target), paused, false});
}

void Scheduler::unscheduleUpdate(Node* target)
{
    for (auto& u : updates_)
        if (u.target.get() == target) u.removed = true;
    if (!updating_) compact();
}

bool Scheduler::hasUpdate(Node* target) const
{
    return std::any_of(updates_.begin(), updates_.end(),
                       [&](const UpdateEntry& u) { return u.target.get() == target && !u.removed; });
}

void Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> fn, float interval,
                         int repeat, float delay, bool paused)
{
    // A target has at most one live timer per key; scheduling again replaces the old one and
    // restarts its time.
    unschedule(target, key);
    Timer t;
    t.target = Ptr<Node>(target);
    t.key = key;
    t.fn = std::move(fn);
    t.interval = interval;
    t.repeat = repeat;
    t.delay = delay;
    t.useDelay = delay > 0;
    t.paused = paused;
    timers_.push_back(std::move(t));
}

void Scheduler::unschedule(Node* target, const std::string& key)
{
    for (auto& t : timers_)
        if (t.target.get() == target && t.key == key) t.removed = true;
    if (!updating_) compact();
}

bool Scheduler::isScheduled(Node* target, const std::string& key) const
{
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.target.get() == target && t.key == key && !t.removed; });
}

void Scheduler::unscheduleAllTimers(Node* target)
{
    for (auto& t : timers_)
        if (t.target.get() == target) t.removed = true;
    if (!updating_) compact();
}

void Scheduler::unscheduleAll(Node* target)
{
    for (auto& u : updates_)
        if (u.target.get() == target) u.removed = true;
    unscheduleAllTimers(target);
}

void Scheduler::pauseTarget(Node* target)
{
    for (auto& u : updates_)
        if (u.target.get() == target) u.paused = true;
    for (auto& t : timers_)
        if (t.target.get() == target) t.paused = true;
}

void Scheduler::resumeTarget(Node* target)
{
    for (auto& u : updates_)
        if (u.target.get() == target) u.paused = false;
    for (auto& t : timers_)
        if (t.target.get() == target) t.paused = false;
}

void Scheduler::compact()
{
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& u) { return u.removed; }),
                   updates_.end());
    // Moving the removed timers out first lets their callbacks' captures die after the vector is consistent.
    std::vector<Timer> dead;
    auto it = std::stable_partition(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.removed; });
    std::move(it, timers_.end(), std::back_inserter(dead));
    timers_.erase(it, timers_.end());
}

void Scheduler::update(float dt)
{
    updating_ = true;
    actions_.update(dt);

    size_t n = updates_.size();
    // The count taken beforehand leaves out new entries; the second test covers a list that
    // shrinks through clear().
    for (size_t i = 0; i < n && i < updates_.size(); ++i) {
        if (updates_[i].removed || updates_[i].paused) continue;
        // Holds the node through its own update, even if that drops its entry or makes the vector
        // reallocate.
        Ptr<Node> keep = updates_[i].target;
        keep->update(dt);
    }

    n = timers_.size();
    for (size_t i = 0; i < n && i < timers_.size(); ++i) {
        Timer& t = timers_[i];
        if (t.removed || t.paused) continue;
        t.elapsed += dt;
        bool fire = false;
        if (t.useDelay) {
            if (t.elapsed + kTimeEpsilon >= t.delay) {
                fire = true;
                t.useDelay = false;
                t.elapsed = 0;
            }
        } else if (t.elapsed + kTimeEpsilon >= t.interval) {
            // Time beyond the interval is dropped: with interval 0.1 and steps of 0.04 the timer
            // fires at 0.12, then 0.12 later.
            fire = true;
            t.elapsed = 0;
        }
        if (!fire) continue;
        // With repeat 2 the firings see 2, 1 and 0, so there are three and the third removes the
        // timer; a negative count never changes.
        bool last = t.repeat == 0;
        if (t.repeat > 0) --t.repeat;
        if (last) t.removed = true;
        // Copy what the call needs: the callback may schedule more timers and grow the vector.
        auto fn = t.fn;
        Ptr<Node> keep = t.target;
        fn(dt);
    }
    updating_ = false;
    compact();
}

}  // namespace engine
