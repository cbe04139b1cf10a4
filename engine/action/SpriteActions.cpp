/*
 * Plays frame lists on sprites and flips them. An animation holds the frames and their common
 * delay, and the action playing it turns progress into a frame index, touching the sprite only
 * when that index changes. Targets that are not sprites are left alone.
 */
#include "engine/action/SpriteActions.h"

#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine {

namespace {
// Progress is a sum of frame times; a frame due within this fraction of its delay is due now.
constexpr float kFrameEpsilon = 1e-4f;
}  // namespace

Ptr<Animation> Animation::create(std::vector<SpriteFrame> frames, float delayPerFrame)
{
    return makeObject<Animation>(std::move(frames), delayPerFrame);
}

Ptr<Animation> Animation::createWithFrameNames(const std::vector<std::string>& names, float delayPerFrame)
{
    std::vector<SpriteFrame> frames;
    for (const std::string& name : names)
        if (const SpriteFrame* f = SpriteFrameCache::shared().frame(name)) frames.push_back(*f);
    return create(std::move(frames), delayPerFrame);
}

bool Animation::init(std::vector<SpriteFrame> frames, float delayPerFrame)
{
    frames_ = std::move(frames);
    // A zero or negative delay becomes 0, which makes the whole animation last no time.
    delay_ = delayPerFrame > 0 ? delayPerFrame : 0;
    return true;
}

Ptr<Animate> Animate::create(const Ptr<Animation>& animation)
{
    return makeObject<Animate>(animation);
}

bool Animate::init(const Ptr<Animation>& animation)
{
    if (!animation) return false;
    animation_ = animation;
    return initWithDuration(animation->duration());
}

void Animate::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    // Forgets the frame of an earlier run, so show(0) sets the first frame even if shown_ is
    // already 0.
    showing_ = false;
    show(0);
}

void Animate::update(float t)
{
    size_t count = animation_->frames().size();
    if (count == 0) return;
    // With 4 frames, t 0.5 gives index 2. A product of 1.99995, short through rounding, is lifted
    // past 2 by the epsilon instead of showing frame 1 for another update.
    size_t index = t >= 1 ? count - 1 : size_t(std::floor(t * float(count) + kFrameEpsilon));
    // The epsilon can also push the index to count just before the end, so it is held at the last
    // frame.
    show(index < count ? index : count - 1);
}

void Animate::show(size_t index)
{
    const auto& frames = animation_->frames();
    if (!sprite_ || index >= frames.size() || (showing_ && shown_ == index)) return;
    sprite_->setDisplayFrame(frames[index]);
    shown_ = index;
    showing_ = true;
}

Ptr<FlipX> FlipX::create(bool flipped)
{
    return makeObject<FlipX>(flipped);
}

void FlipX::execute()
{
    // The cast gives null for a missing target as well as for another kind of node.
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlipX(flipped_);
}

Ptr<FlipY> FlipY::create(bool flipped)
{
    return makeObject<FlipY>(flipped);
}

void FlipY::execute()
{
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlipY(flipped_);
}

}  // namespace engine
