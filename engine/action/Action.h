#pragma once

#include "engine/core/RefCounted.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager steps running actions once a
// frame; an action is done when isDone() says so and is then stopped and dropped.
class Action : public RefCounted {
public:
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Called when the action ends or is removed; after it the action may be started again.
    virtual void stop() { target_ = nullptr; }
    // Advances the action by dt seconds of the frame clock.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = -1;
};

// An action with a known length in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }

protected:
    float duration_ = 0;
};

// An action spread over its duration: update(t) is told the progress t from 0 to 1.
class IntervalAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override
    {
        FiniteTimeAction::startWithTarget(target);
        elapsed_ = 0;
        firstTick_ = true;
    }
    void step(float dt) override
    {
        if (firstTick_) {
            firstTick_ = false;
            elapsed_ = 0;
        } else {
            elapsed_ += dt;
        }
        float t = duration_ > 0 ? elapsed_ / duration_ : 1.0f;
        update(t < 0 ? 0 : (t > 1 ? 1 : t));
    }
    bool isDone() const override { return elapsed_ >= duration_; }
    float elapsed() const { return elapsed_; }
    // Applies progress t (0..1) to the target.
    virtual void update(float t) = 0;

protected:
    bool initWithDuration(float d)
    {
        duration_ = d <= 0 ? 1e-6f : d;
        return true;
    }
    float elapsed_ = 0;
    bool firstTick_ = true;
};

// An action that happens at once.
class InstantAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override
    {
        FiniteTimeAction::startWithTarget(target);
        done_ = false;
    }
    void step(float) override { update(1); }
    bool isDone() const override { return done_; }
    virtual void update(float)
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
