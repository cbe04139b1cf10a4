/*
 * Each fade reads the node's opacity when it starts, and each update then sets a mix of that and
 * the end value; the in and out forms only differ in the end they fix.
 */
#include "engine/action/FadeActions.h"

#include <cmath>

#include "engine/action/Easing.h"
#include "engine/scene/Node.h"

namespace engine {

Ptr<FadeTo> FadeTo::create(float duration, uint8_t opacity)
{
    return makeObject<FadeTo>(duration, opacity);
}
Ptr<FadeIn> FadeIn::create(float duration)
{
    return makeObject<FadeIn>(duration);
}
Ptr<FadeOut> FadeOut::create(float duration)
{
    return makeObject<FadeOut>(duration);
}

bool FadeTo::init(float duration, uint8_t opacity)
{
    to_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    from_ = target->opacity();
}

void FadeTo::update(float t)
{
    // Rounds to the nearest whole opacity: a mix of 127.6 is set as 128, where the cast alone
    // would give 127.
    if (target_) target_->setOpacity(static_cast<uint8_t>(std::lround(easing::mix(from_, to_, t))));
}

}  // namespace engine
