#pragma once

#include "engine/action/Action.h"

namespace engine {

// Scales the target from its scale at the start to fixed x and y scales.
class ScaleTo : public IntervalAction {
public:
    static Ptr<ScaleTo> create(float duration, float scale);
    static Ptr<ScaleTo> create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// Multiplies the target's scale at the start by fixed x and y factors.
class ScaleBy : public IntervalAction {
public:
    static Ptr<ScaleBy> create(float duration, float factor);
    static Ptr<ScaleBy> create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float factorX_ = 1, factorY_ = 1;
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

}  // namespace engine
