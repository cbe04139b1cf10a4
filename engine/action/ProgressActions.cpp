/*
 * Drives a progress bar linearly between two percentages. The start step looks up the bar, and
 * updates do nothing if the target was not one.
 */
#include "engine/action/ProgressActions.h"

#include "engine/scene/ProgressBar.h"

namespace engine {

Ptr<ProgressFromTo> ProgressFromTo::create(float duration, float fromPercent, float toPercent)
{
    return makeObject<ProgressFromTo>(duration, fromPercent, toPercent);
}

bool ProgressFromTo::init(float duration, float fromPercent, float toPercent)
{
    from_ = fromPercent;
    to_ = toPercent;
    return initWithDuration(duration);
}

void ProgressFromTo::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    bar_ = dynamic_cast<ProgressBar*>(target);
}

void ProgressFromTo::update(float t)
{
    // From 20 to 80 at t 0.25 this sets 35.
    if (bar_) bar_->setPercentage(from_ + (to_ - from_) * t);
}

Ptr<ProgressTo> ProgressTo::create(float duration, float toPercent)
{
    return makeObject<ProgressTo>(duration, toPercent);
}

bool ProgressTo::init(float duration, float toPercent)
{
    // The 0 only fills the start value until startWithTarget reads the real one.
    return ProgressFromTo::init(duration, 0, toPercent);
}

void ProgressTo::startWithTarget(Node* target)
{
    // The base call must come first, since it sets bar_ for the line below.
    ProgressFromTo::startWithTarget(target);
    if (bar_) from_ = bar_->percentage();
}

}  // namespace engine
