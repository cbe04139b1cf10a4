#pragma once

#include "engine/action/Action.h"
#include "engine/core/Color.h"

namespace engine {

// Tints the target from its colour at the start to a fixed colour.
class TintTo : public IntervalAction {
public:
    static Ptr<TintTo> create(float duration, Color3 color);
    static Ptr<TintTo> create(float duration, uint8_t r, uint8_t g, uint8_t b);
    bool init(float duration, Color3 color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3 from_, to_;
};

// Shifts the target's colour by signed amounts per channel; the result stays within 0..255.
class TintBy : public IntervalAction {
public:
    static Ptr<TintBy> create(float duration, int deltaR, int deltaG, int deltaB);
    bool init(float duration, int deltaR, int deltaG, int deltaB);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    int delta_[3] = {0, 0, 0};
    Color3 from_, to_;
};

}  // namespace engine
