/*
 * Tints a node by mixing its colour at the start with an end colour, channel by channel. The
 * relative form turns its signed shifts into a valid end colour when it starts, after which both
 * forms update alike.
 */
#include "engine/action/TintActions.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Easing.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

uint8_t mixChannel(uint8_t a, uint8_t b, float t)
{
    // Rounding to nearest keeps the cast from always cutting the fraction off.
    return static_cast<uint8_t>(std::lround(easing::mix(a, b, t)));
}

Color3 mixColor(Color3 a, Color3 b, float t)
{
    return {mixChannel(a.r, b.r, t), mixChannel(a.g, b.g, t), mixChannel(a.b, b.b, t)};
}

uint8_t shifted(uint8_t channel, int delta)
{
    // The sum is an int and is limited before the cast: 200 plus 100 gives 255, where a bare cast
    // of 300 would wrap to 44.
    return static_cast<uint8_t>(std::clamp(channel + delta, 0, 255));
}

}  // namespace

Ptr<TintTo> TintTo::create(float duration, Color3 color)
{
    return makeObject<TintTo>(duration, color);
}
Ptr<TintTo> TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b)
{
    return makeObject<TintTo>(duration, Color3{r, g, b});
}

bool TintTo::init(float duration, Color3 color)
{
    to_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    from_ = target->color();
}

void TintTo::update(float t)
{
    if (target_) target_->setColor(mixColor(from_, to_, t));
}

Ptr<TintBy> TintBy::create(float duration, int deltaR, int deltaG, int deltaB)
{
    return makeObject<TintBy>(duration, deltaR, deltaG, deltaB);
}

bool TintBy::init(float duration, int deltaR, int deltaG, int deltaB)
{
    delta_[0] = deltaR;
    delta_[1] = deltaG;
    delta_[2] = deltaB;
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    from_ = target->color();
    // Limiting the end here rather than in update spreads the reachable change over the full
    // duration. It also means an opposite shift may not restore the colour: 200 plus 100 stops at
    // 255, and minus 100 then gives 155.
    to_ = {shifted(from_.r, delta_[0]), shifted(from_.g, delta_[1]), shifted(from_.b, delta_[2])};
}

void TintBy::update(float t)
{
    if (target_) target_->setColor(mixColor(from_, to_, t));
}

}  // namespace engine
