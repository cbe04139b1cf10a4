#pragma once

#include <vector>

#include "engine/action/Action.h"

namespace engine {

// Runs actions one after another. Each child starts when the one before it has ended (so a
// "To" child reads the target as its predecessor left it) and each reaches its end state, even
// when one long frame jumps past several children; an instant child fires once per run.
// Restarting the sequence replays it from its first child.
class Sequence : public IntervalAction {
public:
    static Ptr<Sequence> create(std::vector<Ptr<FiniteTimeAction>> actions);
    template <class... A>
    static Ptr<Sequence> create(const Ptr<A>&... actions)
    {
        return create(std::vector<Ptr<FiniteTimeAction>>{Ptr<FiniteTimeAction>(actions)...});
    }
    // Null children are left out (with a log line), so a missing animation does not also
    // swallow the call-back that follows it.
    bool init(std::vector<Ptr<FiniteTimeAction>> actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    size_t size() const { return actions_.size(); }

private:
    std::vector<Ptr<FiniteTimeAction>> actions_;
    std::vector<double> ends_;  // each child's end, seconds from the sequence's start
    size_t current_ = 0;        // the child being run; size() once all have ended
    bool currentStarted_ = false;
};

}  // namespace engine
