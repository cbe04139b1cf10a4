#pragma once

#include <functional>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

// Calls a function once when reached.
class CallFunc : public InstantAction {
public:
    static Ptr<CallFunc> create(std::function<void()> fn);
    bool init(std::function<void()> fn);
    void execute() override;

private:
    std::function<void()> fn_;
};

// Calls a function with the target node once when reached.
class CallFuncN : public InstantAction {
public:
    static Ptr<CallFuncN> create(std::function<void(Node*)> fn);
    bool init(std::function<void(Node*)> fn);
    void execute() override;

private:
    std::function<void(Node*)> fn_;
};

// Makes the target visible.
class Show : public InstantAction {
public:
    static Ptr<Show> create() { return makeObject<Show>(); }
    bool init() { return true; }
    void execute() override;
};

// Makes the target invisible.
class Hide : public InstantAction {
public:
    static Ptr<Hide> create() { return makeObject<Hide>(); }
    bool init() { return true; }
    void execute() override;
};

// Flips the target's visibility.
class ToggleVisibility : public InstantAction {
public:
    static Ptr<ToggleVisibility> create() { return makeObject<ToggleVisibility>(); }
    bool init() { return true; }
    void execute() override;
};

// Puts the target at a point.
class Place : public InstantAction {
public:
    static Ptr<Place> create(Point position) { return makeObject<Place>(position); }
    bool init(Point position)
    {
        position_ = position;
        return true;
    }
    void execute() override;

private:
    Point position_;
};

// Takes the target off its parent. With cleanup (the default) its actions and timers stop too,
// this one and the sequence around it included, so nothing after it in a sequence runs.
class RemoveSelf : public InstantAction {
public:
    static Ptr<RemoveSelf> create(bool cleanup = true) { return makeObject<RemoveSelf>(cleanup); }
    bool init(bool cleanup)
    {
        cleanup_ = cleanup;
        return true;
    }
    void execute() override;

private:
    bool cleanup_ = true;
};

}  // namespace engine
