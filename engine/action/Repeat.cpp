/*
 * Plays an inner action over and over, either a set number of times or without end. The counted
 * form works out from overall progress which round is due, while the endless one adds up frame
 * time itself. Both finish a round by updating the inner action to 1 and stopping it before the
 * next start, and both give up the pass if a call-back has changed the run meanwhile.
 */
#include "engine/action/Repeat.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

Ptr<Repeat> Repeat::create(const Ptr<FiniteTimeAction>& action, int times)
{
    return makeObject<Repeat>(action, times);
}

bool Repeat::init(const Ptr<FiniteTimeAction>& action, int times)
{
    if (!action || times < 0) {
        logLine("action", "a repeat needs an action and a count of zero or more");
        return false;
    }
    inner_ = action;
    times_ = times;
    return initWithDuration(static_cast<float>(static_cast<double>(action->duration()) * times));
}

void Repeat::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    round_ = 0;
    innerRunning_ = false;
}

void Repeat::stop()
{
    // Between rounds the inner action has already been stopped, so the flag keeps it from being
    // stopped twice.
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    IntervalAction::stop();
}

void Repeat::update(float t)
{
    if (!target_) return;
    const double d = inner_->duration();
    const double now = t >= 1 ? static_cast<double>(duration_) : static_cast<double>(t) * duration_;
    const unsigned run = generation();
    Ptr<FiniteTimeAction> inner = inner_;
    while (round_ < times_) {
        if (!innerRunning_) {
            // Set before the start, so that a stop() made during it reaches the inner action too.
            innerRunning_ = true;
            inner->startWithTarget(target_);
        }
        // With d 2 and three rounds, t 0.5 gives now 3: round 0 is finished, then round 1 begins
        // at 2 and gets a local progress of 0.5.
        const double begin = d * round_;
        // At t 1 all rounds left are finished, whatever the rounding. A round of zero length also
        // ends here, so the division below does not meet a d of 0.
        if (t >= 1 || now >= begin + d - kActionTimeEpsilon) {
            inner->update(1);
            // A call-back may have stopped or restarted this action, so the round state is no
            // longer this pass's to change.
            if (generation() != run) return;
            inner->stop();
            innerRunning_ = false;
            ++round_;
            continue;
        }
        const double local = (now - begin) / d;
        inner->update(static_cast<float>(local < 0 ? 0 : local));
        return;
    }
}

Ptr<RepeatForever> RepeatForever::create(const Ptr<FiniteTimeAction>& action)
{
    return makeObject<RepeatForever>(action);
}

bool RepeatForever::init(const Ptr<FiniteTimeAction>& action)
{
    if (!action) {
        logLine("action", "a repeat-forever needs an action");
        return false;
    }
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    elapsed_ = 0;
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void RepeatForever::stop()
{
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    Action::stop();
}

void RepeatForever::step(float dt)
{
    if (!target_) return;
    const unsigned run = generation();
    Ptr<FiniteTimeAction> inner = inner_;
    const double d = inner->duration();
    if (dt > 0) elapsed_ += dt;
    int rounds = 0;
    // Finish every round that is due, restarting the action after each.
    while (d <= kActionTimeEpsilon || elapsed_ >= d - kActionTimeEpsilon) {
        inner->update(1);
        if (generation() != run) return;
        inner->stop();
        inner->startWithTarget(target_);
        // Such a round would always be due again, so the step ends after one to avoid an endless
        // loop.
        if (d <= kActionTimeEpsilon) {
            elapsed_ = 0;
            return;
        }
        elapsed_ -= d;
        if (++rounds >= kMaxRoundsPerStep) {
            // Drops the rounds not played but keeps the place within a round: with d 0.5 and 600.2
            // seconds due, 1000 rounds leave 100.2, which becomes 0.2.
            elapsed_ = std::fmod(elapsed_, d);
            break;
        }
    }
    // A round finished slightly early within the epsilon can leave elapsed_ just below zero, which
    // counts as 0.
    inner->update(static_cast<float>(elapsed_ > 0 ? elapsed_ / d : 0));
}

}  // namespace engine
