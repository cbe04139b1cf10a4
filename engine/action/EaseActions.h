#pragma once

#include "engine/action/Action.h"

namespace engine {

// Runs another action with its progress reshaped by a curve; it lasts as long as that action
// and ends on its exact end state. Subclasses give the curve. Sequences and repeats inside only
// move forward, so a curve that dips back (a bounce) does not rewind children already ended.
class ActionEase : public IntervalAction {
public:
    bool init(const Ptr<FiniteTimeAction>& action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* innerAction() const { return inner_.get(); }

protected:
    virtual float ease(float t) const = 0;

private:
    Ptr<FiniteTimeAction> inner_;
    bool innerRunning_ = false;
};

// An ease whose curve takes a rate (the power of the curve; 2 is gentle, 3 stronger).
class RateEase : public ActionEase {
public:
    bool init(const Ptr<FiniteTimeAction>& action, float rate);
    float rate() const { return rate_; }

protected:
    float rate_ = 2;
};

// Starts slowly and speeds up.
class EaseIn : public RateEase {
public:
    static Ptr<EaseIn> create(const Ptr<FiniteTimeAction>& action, float rate);

protected:
    float ease(float t) const override;
};

// Starts fast and slows down to the end.
class EaseOut : public RateEase {
public:
    static Ptr<EaseOut> create(const Ptr<FiniteTimeAction>& action, float rate);

protected:
    float ease(float t) const override;
};

// Starts and ends slowly.
class EaseInOut : public RateEase {
public:
    static Ptr<EaseInOut> create(const Ptr<FiniteTimeAction>& action, float rate);

protected:
    float ease(float t) const override;
};

// Bounces at the start before setting off.
class EaseBounceIn : public ActionEase {
public:
    static Ptr<EaseBounceIn> create(const Ptr<FiniteTimeAction>& action);

protected:
    float ease(float t) const override;
};

// Lands with a bounce at the end.
class EaseBounceOut : public ActionEase {
public:
    static Ptr<EaseBounceOut> create(const Ptr<FiniteTimeAction>& action);

protected:
    float ease(float t) const override;
};

// Bounces at both ends.
class EaseBounceInOut : public ActionEase {
public:
    static Ptr<EaseBounceInOut> create(const Ptr<FiniteTimeAction>& action);

protected:
    float ease(float t) const override;
};

}  // namespace engine
