/*
 * Moves a node between two points that are both settled once startWithTarget has run. Each update
 * places the node from those points alone, so a position set by other code during the move is
 * overwritten.
 */
#include "engine/action/MoveActions.h"

#include "engine/action/Easing.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
Point mixPoint(Point a, Point b, float t)
{
    return {easing::mix(a.x, b.x, t), easing::mix(a.y, b.y, t)};
}
}  // namespace

Ptr<MoveTo> MoveTo::create(float duration, Point to)
{
    return makeObject<MoveTo>(duration, to);
}

bool MoveTo::init(float duration, Point to)
{
    to_ = to;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    from_ = target->position();
}

void MoveTo::update(float t)
{
    if (target_) target_->setPosition(mixPoint(from_, to_, t));
}

Ptr<MoveBy> MoveBy::create(float duration, Point delta)
{
    return makeObject<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, Point delta)
{
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    from_ = target->position();
    // Worked out anew at each start, so a rerun continues from where the node then is: with a
    // delta of 10 in x, a start at 5 ends at 15 and the next ends at 25.
    to_ = from_ + delta_;
}

void MoveBy::update(float t)
{
    if (target_) target_->setPosition(mixPoint(from_, to_, t));
}

}  // namespace engine
