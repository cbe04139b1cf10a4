#pragma once

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Sprite;

// A list of sprite frames, each shown for the same delay.
class Animation : public RefCounted {
public:
    static Ptr<Animation> create(std::vector<SpriteFrame> frames, float delayPerFrame);
    // The frames named, in order, from the sprite-frame cache; a missing name is reported and left out.
    static Ptr<Animation> createWithFrameNames(const std::vector<std::string>& names, float delayPerFrame);
    bool init(std::vector<SpriteFrame> frames, float delayPerFrame);

    const std::vector<SpriteFrame>& frames() const { return frames_; }
    float delayPerFrame() const { return delay_; }
    float duration() const { return delay_ * float(frames_.size()); }

private:
    std::vector<SpriteFrame> frames_;
    float delay_ = 0;
};

// Plays an animation once on a sprite: the first frame at the start, each next one after the
// delay; the sprite keeps the last frame when it ends. On a node that is not a sprite it only
// takes its time.
class Animate : public IntervalAction {
public:
    static Ptr<Animate> create(const Ptr<Animation>& animation);
    bool init(const Ptr<Animation>& animation);
    const Animation& animation() const { return *animation_; }

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    void show(size_t index);

    Ptr<Animation> animation_;
    Sprite* sprite_ = nullptr;
    size_t shown_ = 0;
    bool showing_ = false;
};

// Mirrors a sprite horizontally (true) or undoes it (false), at once.
class FlipX : public InstantAction {
public:
    static Ptr<FlipX> create(bool flipped);
    bool init(bool flipped)
    {
        flipped_ = flipped;
        return true;
    }
    void execute() override;

private:
    bool flipped_ = false;
};

// Mirrors a sprite vertically (true) or undoes it (false), at once.
class FlipY : public InstantAction {
public:
    static Ptr<FlipY> create(bool flipped);
    bool init(bool flipped)
    {
        flipped_ = flipped;
        return true;
    }
    void execute() override;

private:
    bool flipped_ = false;
};

}  // namespace engine
