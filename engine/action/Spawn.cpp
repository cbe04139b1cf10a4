/*
 * Runs children in parallel on one target, starting them all together and giving each its own
 * progress from the shared elapsed time. A child that reaches its end is stopped and skipped from
 * then on, while longer ones continue.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Ptr<Spawn> Spawn::create(std::vector<Ptr<FiniteTimeAction>> actions)
{
    return makeObject<Spawn>(std::move(actions));
}

bool Spawn::init(std::vector<Ptr<FiniteTimeAction>> actions)
{
    float longest = 0;
    for (auto& a : actions) {
        if (!a) {
            logLine("action", "a spawn was given a null action; it is left out");
            continue;
        }
        longest = std::max(longest, a->duration());
        children_.push_back({a, false});
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    for (auto& c : children_) {
        c.action->startWithTarget(target);
        c.running = true;
    }
}

void Spawn::stop()
{
    for (auto& c : children_) {
        // Children that ended earlier were stopped by update, so only those still running are
        // stopped here.
        if (c.running) c.action->stop();
        c.running = false;
    }
    IntervalAction::stop();
}

void Spawn::update(float t)
{
    if (!target_) return;
    const double now = static_cast<double>(t) * duration_;
    const unsigned run = generation();
    for (auto& c : children_) {
        if (!c.running) continue;
        Ptr<FiniteTimeAction> child = c.action;
        const double d = child->duration();
        // With children of 1 and 4 seconds, t 0.5 gives now 2: the first is finished and the
        // second gets 0.5. At t 1 all still running finish, whatever the rounding.
        if (t >= 1 || now >= d - kActionTimeEpsilon) {
            child->update(1);
            if (generation() != run) return;
            child->stop();
            c.running = false;
        } else {
            child->update(static_cast<float>(now / d));
            if (generation() != run) return;
        }
    }
}

}  // namespace engine
