#pragma once

#include "engine/action/Action.h"

namespace engine {

// Turns the target from its rotation at the start to a fixed angle (degrees, clockwise). It turns
// straight through the difference, with no wrap to the shorter way round, so 0 to 720 spins twice.
class RotateTo : public IntervalAction {
public:
    static Ptr<RotateTo> create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float from_ = 0, to_ = 0;
};

// Turns the target by an angle (degrees, clockwise) from its rotation at the start.
class RotateBy : public IntervalAction {
public:
    static Ptr<RotateBy> create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float delta_ = 0, from_ = 0, to_ = 0;
};

}  // namespace engine
