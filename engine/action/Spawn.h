#pragma once

#include <vector>

#include "engine/action/Action.h"

namespace engine {

// Runs actions side by side from the same start; it lasts as long as its longest child, and
// each child reaches its end state at its own duration.
class Spawn : public IntervalAction {
public:
    static Ptr<Spawn> create(std::vector<Ptr<FiniteTimeAction>> actions);
    template <class... A>
    static Ptr<Spawn> create(const Ptr<A>&... actions)
    {
        return create(std::vector<Ptr<FiniteTimeAction>>{Ptr<FiniteTimeAction>(actions)...});
    }
    // Null children are left out, with a log line.
    bool init(std::vector<Ptr<FiniteTimeAction>> actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    struct Child {
        Ptr<FiniteTimeAction> action;
        bool running = false;
    };
    std::vector<Child> children_;
};

}  // namespace engine
