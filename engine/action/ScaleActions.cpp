/*
 * Scales a node with x and y mixed separately over the same progress. The start scales are read
 * when the action starts, not when it is created, so earlier changes to the node count. The
 * absolute form has its end from init, while the relative one computes it at each start.
 */
#include "engine/action/ScaleActions.h"

#include "engine/action/Easing.h"
#include "engine/scene/Node.h"

namespace engine {

Ptr<ScaleTo> ScaleTo::create(float duration, float scale)
{
    return makeObject<ScaleTo>(duration, scale, scale);
}
Ptr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return makeObject<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY)
{
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}

void ScaleTo::update(float t)
{
    if (!target_) return;
    target_->setScaleX(easing::mix(startX_, endX_, t));
    target_->setScaleY(easing::mix(startY_, endY_, t));
}

Ptr<ScaleBy> ScaleBy::create(float duration, float factor)
{
    return makeObject<ScaleBy>(duration, factor, factor);
}
Ptr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY)
{
    return makeObject<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY)
{
    factorX_ = factorX;
    factorY_ = factorY;
    return initWithDuration(duration);
}

void ScaleBy::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
    // Restarting compounds the factor: 1.5 on a scale of 2 ends at 3, and a second run ends at
    // 4.5. An axis that starts at 0 stays at 0 for any finite factor.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

void ScaleBy::update(float t)
{
    if (!target_) return;
    target_->setScaleX(easing::mix(startX_, endX_, t));
    target_->setScaleY(easing::mix(startY_, endY_, t));
}

}  // namespace engine
