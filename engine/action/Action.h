#pragma once

#include "engine/core/RefCounted.h"

namespace engine {

class Node;

// Frame times add up with rounding errors; an action due within this margin (seconds) is due now.
inline constexpr double kActionTimeEpsilon = 1e-5;

// Something that changes a node over time. The action manager steps running actions once a
// frame; an action is done when isDone() says so and is then stopped and dropped.
// An action runs on one target at a time; once stopped it may be started again (on any node).
class Action : public RefCounted {
public:
    virtual void startWithTarget(Node* target)
    {
        target_ = target;
        ++generation_;
    }
    // Called when the action ends or is removed; after it the action may be started again.
    virtual void stop()
    {
        target_ = nullptr;
        ++generation_;
    }
    // Advances the action by dt seconds of the frame clock.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    Node* target() const { return target_; }
    bool isRunning() const { return target_ != nullptr; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Changes on every start and stop. A composite action notes it before handing control to a
    // child (whose callback may stop or restart the composite) and returns at once when it moved.
    unsigned generation() const { return generation_; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = -1;
    unsigned generation_ = 0;
};

// An action with a known length in seconds (0 for instant actions). Composite actions drive
// their children through update(t), so any finite action can be sequenced, spawned or repeated.
class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }
    // Applies progress t (0..1) to the target; t = 1 is the exact end state.
    virtual void update(float t) = 0;

protected:
    float duration_ = 0;
};

// An action spread over its duration: update(t) is told the progress t from 0 to 1. The first
// step after the start already counts its dt, so an action of d seconds has reached its end
// value once the steps since its start add up to d.
class IntervalAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override
    {
        FiniteTimeAction::startWithTarget(target);
        elapsed_ = 0;
    }
    void step(float dt) override
    {
        if (dt > 0) elapsed_ += dt;
        if (isDone()) {
            update(1);
        } else {
            double t = elapsed_ / duration_;
            update(static_cast<float>(t < 0 ? 0 : (t > 1 ? 1 : t)));
        }
    }
    bool isDone() const override { return elapsed_ >= duration_ - kActionTimeEpsilon; }
    float elapsed() const { return static_cast<float>(elapsed_); }

protected:
    // A negative or zero duration makes an action that ends on its first step.
    bool initWithDuration(float d)
    {
        duration_ = d > 0 ? d : 0;
        return true;
    }
    double elapsed_ = 0;
};

// An action that happens at once: it fires once per start, on its first step.
class InstantAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override
    {
        FiniteTimeAction::startWithTarget(target);
        done_ = false;
    }
    void step(float) override { update(1); }
    bool isDone() const override { return done_; }
    void update(float) override
    {
        if (!done_) {
            done_ = true;
            execute();
        }
    }
    virtual void execute() = 0;

protected:
    bool done_ = false;
};

}  // namespace engine
