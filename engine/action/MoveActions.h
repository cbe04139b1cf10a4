#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

// Moves the target from where it is at the start to a fixed point.
class MoveTo : public IntervalAction {
public:
    static Ptr<MoveTo> create(float duration, Point to);
    bool init(float duration, Point to);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Point from_, to_;
};

// Moves the target by an offset from where it is at the start.
class MoveBy : public IntervalAction {
public:
    static Ptr<MoveBy> create(float duration, Point delta);
    bool init(float duration, Point delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Point delta_, from_, to_;
};

}  // namespace engine
