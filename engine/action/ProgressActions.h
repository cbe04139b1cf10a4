#pragma once

#include "engine/action/Action.h"

namespace engine {

class ProgressBar;

// Moves a ProgressBar's percentage from a start value (its current one for ProgressTo) to a
// target over a duration. On any other node it does nothing.
class ProgressFromTo : public IntervalAction {
public:
    static Ptr<ProgressFromTo> create(float duration, float fromPercent, float toPercent);
    bool init(float duration, float fromPercent, float toPercent);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ProgressBar* bar_ = nullptr;
    float from_ = 0, to_ = 0;
};

class ProgressTo : public ProgressFromTo {
public:
    static Ptr<ProgressTo> create(float duration, float toPercent);
    bool init(float duration, float toPercent);
    void startWithTarget(Node* target) override;
};

}  // namespace engine
