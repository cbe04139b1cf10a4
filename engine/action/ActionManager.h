#pragma once

#include <map>
#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace engine {

// Runs every node's actions once a frame. Targets are kept alive while they have actions;
// a node's actions pause while it is off the stage and resume when it comes back.
class ActionManager {
public:
    ~ActionManager();
    // Starts the action on the target at once; it is stepped from the next update. An action
    // that is already running (on this or another node) is not started twice.
    void addAction(const Ptr<Action>& action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAll();
    Action* getActionByTag(int tag, Node* target) const;
    int numberOfRunningActionsInTarget(Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry {
        Ptr<Node> target;
        std::vector<Ptr<Action>> actions;
        bool paused = false;
    };
    Entry* find(Node* target);
    const Entry* find(Node* target) const;

    std::vector<Entry> entries_;
    bool updating_ = false;
    // removeAll() ran during the update: stop stepping; released_ holds what it dropped.
    bool cleared_ = false;
    std::vector<Entry> released_;
};

}  // namespace engine
