/*
 * Keeps a list of targets, each with its actions, and steps them in update(). A step may add,
 * remove or clear actions while the lists are being walked, so removal during an update empties a
 * slot instead of erasing it, and the end of the update compacts the slots and drops targets with
 * none left. Clearing everything during an update moves the entries aside until that same point.
 * An action leaves its slot before its stop() is called, so code run by stop() no longer finds it
 * here.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

ActionManager::~ActionManager()
{
    removeAll();
}

ActionManager::Entry* ActionManager::find(Node* target)
{
    for (auto& e : entries_)
        if (e.target.get() == target) return &e;
    return nullptr;
}

const ActionManager::Entry* ActionManager::find(Node* target) const
{
    for (auto& e : entries_)
        if (e.target.get() == target) return &e;
    return nullptr;
}

void ActionManager::addAction(const Ptr<Action>& action, Node* target, bool paused)
{
    if (!action || !target) return;
    // One action keeps the state of one run; a second run would step it twice a frame.
    if (action->isRunning()) {
        logLine("action", "an action that is already running was run again; the second run is ignored");
        return;
    }
    Entry* e = find(target);
    if (!e) {
        entries_.push_back(Entry{Ptr<Node>(target), {}, paused});
        e = &entries_.back();
    }
    // Listed before it starts, so code run by the start can already find it. `e` is not used after
    // the start, which may add other targets and move the entries.
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action)
{
    for (auto& e : entries_) {
        auto it = std::find(e.actions.begin(), e.actions.end(), action);
        if (it != e.actions.end()) {
            // Emptying the slot may drop the last reference held, so this one keeps the action
            // alive through stop().
            Ptr<Action> keep = *it;
            *it = nullptr;  // the slot is compacted after the running update
            keep->stop();
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    Entry* e = find(target);
    if (!e) return;
    for (auto& a : e->actions) {
        if (a && a->tag() == tag) {
            Ptr<Action> keep = a;
            a = nullptr;
            keep->stop();
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Entry* e = find(target);
    if (!e) return;
    // Collected first and stopped from this separate list, because a stop() may add actions and so
    // move the slots being walked.
    std::vector<Ptr<Action>> stopped;
    for (auto& a : e->actions) {
        if (a) stopped.push_back(a);
        a = nullptr;
    }
    for (auto& a : stopped) a->stop();
    // During an update the emptied entry stays where it is, since update() holds indexes into the
    // list; it is dropped when the update ends.
    if (!updating_) {
        // The entry may have moved while stopping; look it up again.
        entries_.erase(
            std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.target.get() == target; }),
            entries_.end());
    }
}

void ActionManager::removeAll()
{
    // With the list moved out first, an action started from a stop() below goes into the fresh
    // list and does not disturb this walk.
    auto old = std::move(entries_);
    entries_.clear();
    for (auto& e : old)
        for (auto& a : e.actions)
            if (a) a->stop();
    if (updating_) {
        // Called from inside an action: the running update still uses the targets and actions
        // it is stepping, so they are released when it ends.
        cleared_ = true;
        for (auto& e : old) released_.push_back(std::move(e));
    }
}

Action* ActionManager::getActionByTag(int tag, Node* target) const
{
    const Entry* e = find(target);
    if (!e) return nullptr;
    for (auto& a : e->actions)
        if (a && a->tag() == tag) return a.get();
    return nullptr;
}

int ActionManager::numberOfRunningActionsInTarget(Node* target) const
{
    const Entry* e = find(target);
    if (!e) return 0;
    // Slots emptied during a running update are still in the list, so only the filled ones are
    // counted.
    return static_cast<int>(std::count_if(e->actions.begin(), e->actions.end(), [](auto& a) { return bool(a); }));
}

void ActionManager::pauseTarget(Node* target)
{
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt)
{
    updating_ = true;
    cleared_ = false;
    // Walk by index: actions started during the update append entries and are stepped from the next frame.
    size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size() && !cleared_; ++i) {
        if (entries_[i].paused) continue;
        // Fixed before stepping, so actions that a step adds to this same target wait for the next
        // update.
        size_t n = entries_[i].actions.size();
        for (size_t j = 0; j < n; ++j) {
            if (i >= entries_.size() || j >= entries_[i].actions.size()) break;
            // A counted copy, not a reference to the slot: the step may move the slots or remove
            // this very action.
            Ptr<Action> a = entries_[i].actions[j];
            if (!a) continue;
            a->step(dt);
            if (cleared_ || i >= entries_.size() || j >= entries_[i].actions.size()) break;
            // If the step removed the action, its slot is empty and it has been stopped already;
            // it is stopped here only while it still holds its slot.
            if (entries_[i].actions[j] == a && a->isDone()) {
                entries_[i].actions[j] = nullptr;
                a->stop();
            }
            // A step may pause its own target, and the target's remaining actions then wait until
            // it is resumed.
            if (i >= entries_.size() || entries_[i].paused) break;
        }
    }
    updating_ = false;
    cleared_ = false;
    released_.clear();
    for (auto& e : entries_)
        e.actions.erase(std::remove(e.actions.begin(), e.actions.end(), Ptr<Action>()), e.actions.end());
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.actions.empty(); }),
                   entries_.end());
}

}  // namespace engine
