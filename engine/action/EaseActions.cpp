/*
 * Wraps an action so that its progress passes through a curve first. The wrapper keeps the time,
 * using the inner action's duration; the inner action is started and stopped along with it, but
 * receives progress through update() and is not stepped here. The subclasses supply ease(), which
 * hands over to the functions in engine::easing.
 */
#include "engine/action/EaseActions.h"

#include "engine/action/Easing.h"
#include "engine/core/Log.h"

namespace engine {

bool ActionEase::init(const Ptr<FiniteTimeAction>& action)
{
    if (!action) {
        logLine("action", "an ease needs an action");
        return false;
    }
    inner_ = action;
    return initWithDuration(action->duration());
}

void ActionEase::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void ActionEase::stop()
{
    // The flag keeps a stop() without a start, or a repeated one, from reaching the inner action.
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    IntervalAction::stop();
}

void ActionEase::update(float t)
{
    if (!innerRunning_) return;
    // Holds the inner action for the length of the call, as its update may run code that drops
    // this ease.
    Ptr<FiniteTimeAction> inner = inner_;
    // Both ends bypass the curve, so the inner action gets exactly 0 or 1 whatever ease() would
    // return there.
    inner->update(t >= 1 ? 1.0f : (t <= 0 ? 0.0f : ease(t)));
}

bool RateEase::init(const Ptr<FiniteTimeAction>& action, float rate)
{
    rate_ = rate;
    return ActionEase::init(action);
}

Ptr<EaseIn> EaseIn::create(const Ptr<FiniteTimeAction>& action, float rate)
{
    return makeObject<EaseIn>(action, rate);
}
float EaseIn::ease(float t) const
{
    return easing::in(t, rate_);
}

Ptr<EaseOut> EaseOut::create(const Ptr<FiniteTimeAction>& action, float rate)
{
    return makeObject<EaseOut>(action, rate);
}
float EaseOut::ease(float t) const
{
    return easing::out(t, rate_);
}

Ptr<EaseInOut> EaseInOut::create(const Ptr<FiniteTimeAction>& action, float rate)
{
    return makeObject<EaseInOut>(action, rate);
}
float EaseInOut::ease(float t) const
{
    return easing::inOut(t, rate_);
}

Ptr<EaseBounceIn> EaseBounceIn::create(const Ptr<FiniteTimeAction>& action)
{
    return makeObject<EaseBounceIn>(action);
}
float EaseBounceIn::ease(float t) const
{
    return easing::bounceIn(t);
}

Ptr<EaseBounceOut> EaseBounceOut::create(const Ptr<FiniteTimeAction>& action)
{
    return makeObject<EaseBounceOut>(action);
}
float EaseBounceOut::ease(float t) const
{
    return easing::bounceOut(t);
}

Ptr<EaseBounceInOut> EaseBounceInOut::create(const Ptr<FiniteTimeAction>& action)
{
    return makeObject<EaseBounceInOut>(action);
}
float EaseBounceInOut::ease(float t) const
{
    return easing::bounceInOut(t);
}

}  // namespace engine
