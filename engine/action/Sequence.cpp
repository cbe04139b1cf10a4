/*
 * Plays children in order by comparing the sequence's elapsed seconds with each child's stored end
 * time. One update may finish several children, then passes partial progress to the one still
 * under way.
 */
#include "engine/action/Sequence.h"

#include "engine/core/Log.h"

namespace engine {

Ptr<Sequence> Sequence::create(std::vector<Ptr<FiniteTimeAction>> actions)
{
    return makeObject<Sequence>(std::move(actions));
}

bool Sequence::init(std::vector<Ptr<FiniteTimeAction>> actions)
{
    double total = 0;
    for (auto& a : actions) {
        if (!a) {
            logLine("action", "a sequence was given a null action; it is left out");
            continue;
        }
        total += a->duration();
        actions_.push_back(a);
        // Ends are running sums: children of 1 and 2 seconds store 1 and 3. Skipping a null child
        // adds to neither list, so the indexes stay matched.
        ends_.push_back(total);
    }
    return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop()
{
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    IntervalAction::stop();
}

void Sequence::update(float t)
{
    if (!target_) return;
    const double now = t >= 1 ? static_cast<double>(duration_) : static_cast<double>(t) * duration_;
    const unsigned run = generation();
    while (current_ < actions_.size()) {
        // Hold the child: a call-back may stop this sequence, or drop the last reference to it.
        Ptr<FiniteTimeAction> child = actions_[current_];
        if (!currentStarted_) {
            currentStarted_ = true;
            child->startWithTarget(target_);
        }
        const double end = ends_[current_];
        if (t >= 1 || now >= end - kActionTimeEpsilon) {
            child->update(1);
            // The call-back may have stopped or restarted the sequence, and moving on would then
            // disturb the new state.
            if (generation() != run) return;
            child->stop();
            currentStarted_ = false;
            ++current_;
            continue;
        }
        const double begin = end - child->duration();
        // With ends 1 and 3, a now of 1.5 puts the second child at (1.5 - 1) / 2, or 0.25.
        const double local = child->duration() > 0 ? (now - begin) / child->duration() : 1.0;
        // The previous child may end an epsilon early, leaving now just before this one's begin,
        // hence the floor at 0.
        child->update(static_cast<float>(local < 0 ? 0 : local));
        return;
    }
}

}  // namespace engine
