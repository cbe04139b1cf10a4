/*
 * Turns a node by mixing two plain angles. The start angle is read from the node when the action
 * starts, and the relative form derives its end from it at that moment.
 */
#include "engine/action/RotateActions.h"

#include "engine/action/Easing.h"
#include "engine/scene/Node.h"

namespace engine {

Ptr<RotateTo> RotateTo::create(float duration, float degrees)
{
    return makeObject<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees)
{
    to_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    from_ = target->rotation();
}

void RotateTo::update(float t)
{
    if (target_) target_->setRotation(easing::mix(from_, to_, t));
}

Ptr<RotateBy> RotateBy::create(float duration, float degrees)
{
    return makeObject<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees)
{
    delta_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    from_ = target->rotation();
    // The sum is not wrapped: 20 degrees from 350 ends at 370, so the mix goes forward by 20
    // rather than back to 10.
    to_ = from_ + delta_;
}

void RotateBy::update(float t)
{
    if (target_) target_->setRotation(easing::mix(from_, to_, t));
}

}  // namespace engine
