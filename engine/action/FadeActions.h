#pragma once

#include <cstdint>

#include "engine/action/Action.h"

namespace engine {

// Fades the target from its opacity at the start to a fixed opacity (0..255).
class FadeTo : public IntervalAction {
public:
    static Ptr<FadeTo> create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float from_ = 255, to_ = 255;
};

// Fades the target to fully opaque.
class FadeIn : public FadeTo {
public:
    static Ptr<FadeIn> create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
};

// Fades the target to fully transparent.
class FadeOut : public FadeTo {
public:
    static Ptr<FadeOut> create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
};

}  // namespace engine
