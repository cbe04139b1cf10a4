#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class ActionManager;

// Drives time inside a frame: first the running actions, then every node's per-frame
// update (in the order they were scheduled), then the timers. Targets are kept alive while
// they have something scheduled; a node's updates and timers pause while it is off the stage.
class Scheduler {
public:
    explicit Scheduler(ActionManager& actions) : actions_(actions) {}
    ~Scheduler();

    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(Node* target);
    bool hasUpdate(Node* target) const;

    // repeat < 0: for ever; repeat = 0: fire once. The first firing comes after `delay`
    // (when delay > 0) or after `interval`.
    void schedule(Node* target, const std::string& key, std::function<void(float)> fn, float interval, int repeat,
                  float delay, bool paused);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(Node* target, const std::string& key) const;
    void unscheduleAllTimers(Node* target);
    void unscheduleAll(Node* target);

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Drops everything (used when the director is reset).
    void clear();

    void update(float dt);

private:
    struct UpdateEntry {
        Ptr<Node> target;
        bool paused = false;
        bool removed = false;
    };
    struct Timer {
        Ptr<Node> target;
        std::string key;
        std::function<void(float)> fn;
        float interval = 0;
        int repeat = -1;  // firings left after the first; <0 for ever
        float delay = 0;
        double elapsed = 0;
        bool useDelay = false;
        bool paused = false;
        bool removed = false;
    };
    void compact();

    ActionManager& actions_;
    std::vector<UpdateEntry> updates_;
    std::vector<Timer> timers_;
    bool updating_ = false;
};

}  // namespace engine
