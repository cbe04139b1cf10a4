#pragma once

#include "engine/action/Action.h"

namespace engine {

// Runs an action a fixed number of times, restarting it for each round; it ends when the last
// round has reached its end state. Zero times ends at once without starting the action.
class Repeat : public IntervalAction {
public:
    static Ptr<Repeat> create(const Ptr<FiniteTimeAction>& action, int times);
    // Fails for a null action or a negative count.
    bool init(const Ptr<FiniteTimeAction>& action, int times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    int times() const { return times_; }
    // Rounds finished since the start.
    int roundsDone() const { return round_; }

private:
    Ptr<FiniteTimeAction> inner_;
    int times_ = 1;
    int round_ = 0;
    bool innerRunning_ = false;
};

// Runs an action again and again and is never done; only stopping ends it. An action of no
// duration runs once a frame. After a very long frame (a stall) at most kMaxRoundsPerStep
// rounds are played and the rest skipped, so one step cannot hang the game.
class RepeatForever : public Action {
public:
    static constexpr int kMaxRoundsPerStep = 1000;

    static Ptr<RepeatForever> create(const Ptr<FiniteTimeAction>& action);
    bool init(const Ptr<FiniteTimeAction>& action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    FiniteTimeAction* innerAction() const { return inner_.get(); }

private:
    Ptr<FiniteTimeAction> inner_;
    double elapsed_ = 0;  // seconds into the current round
    bool innerRunning_ = false;
};

}  // namespace engine
