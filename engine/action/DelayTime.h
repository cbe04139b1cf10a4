#pragma once

#include "engine/action/Action.h"

namespace engine {

// Does nothing for its duration; the pause between the steps of a sequence.
class DelayTime : public IntervalAction {
public:
    static Ptr<DelayTime> create(float duration) { return makeObject<DelayTime>(duration); }
    bool init(float duration) { return initWithDuration(duration); }
    void update(float) override {}
};

}  // namespace engine
