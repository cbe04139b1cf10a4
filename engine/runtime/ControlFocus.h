#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/ControlFinder.h"

namespace engine {

class Node;

// The focus that the keyboard and a gamepad move between the controls a player could press
// right now (the same ones the `controls` script command lists), in reading order: top to
// bottom, left to right. Pressing the focused control is a tap at its centre, so every control
// behaves exactly as under a finger. The game says where the focus may go (a dialog or the
// tutorial's balloon holds it inside) through a scope finder; the engine knows no screen.
class ControlFocus {
public:
    enum class Step { Next, Previous, Up, Down, Left, Right };
    // What a key or a gamepad button asks for: a step, a press, the back key, the task menu.
    enum class Command { Next, Previous, Up, Down, Left, Right, Press, Back, Menu };

    // The node whose controls take a touch now (a dialog, the tutorial's balloon); null for
    // the whole scene.
    using ScopeFinder = std::function<const Node*(const Node& scene)>;
    // The control a gamepad's Start presses (the game's task menu); null when there is none.
    using MenuFinder = std::function<const Node*(const Node& scene)>;

    // Places that take a tap although they are no buttons (a title's "tap to start", a balloon
    // tapped to go on): the focus can rest on them too, and goes to the first of them first.
    using TargetFinder = std::function<std::vector<const Node*>(const Node& scene)>;

    void setScopeFinder(ScopeFinder finder) { scope_ = std::move(finder); }
    void setTargetFinder(TargetFinder finder) { targets_ = std::move(finder); }
    void setMenuFinder(MenuFinder finder) { menu_ = std::move(finder); }

    // Carries out a key's or button's command. False when it found nothing to act on.
    bool perform(Command command);
    // Moves the focus one step; the first step shows it on the first (or, going back, the
    // last) control. False when there is no control to go to.
    bool move(Step step);
    // Taps the focused control. Where the scope holds no control (a balloon tapped anywhere to
    // go on), taps the scope's centre. False when nothing was tapped.
    bool press();
    // Presses the task menu's control when it can be pressed now. False otherwise.
    bool pressMenu();
    // A click or touch at `p` (design points): the focus follows it to the control there.
    void pointAt(Point p);
    // Forgets the focus (a new screen, a scene change): the next step starts afresh.
    void clear();

    // The focused control's box while the focus is shown and its control can still be pressed.
    std::optional<Rect> ring() const;
    // The focused control as the `controls` list describes it, if any.
    std::optional<Control> focused() const;
    // Grows whenever the ring appears, moves or goes, so a window that draws only on change
    // knows the picture differs.
    uint64_t version() const { return version_; }

    // The controls the focus moves among now, in reading order; `firstChoice` is where a first
    // step lands (the first tap target, else the first control).
    std::vector<Control> controls(size_t* firstChoice = nullptr) const;
    // Reading order: rows from the top (centres less than half a row apart share a row), each
    // row from the left.
    static void sortInReadingOrder(std::vector<Control>& controls);
    // The control nearest `from` in the direction of `step` (Up, Down, Left or Right), counting
    // sideways distance double; -1 when none lies that way.
    static int nearestToward(const std::vector<Control>& controls, const Control& from, Step step);

private:
    int indexOfFocused(const std::vector<Control>& controls) const;
    void bumpVersion();
    void focusOn(const Control& control);
    const Node* scope(const Node& scene) const;

    ScopeFinder scope_;
    TargetFinder targets_;
    MenuFinder menu_;
    const Node* focused_ = nullptr;  // compared only, never followed: the node may be gone
    Rect lastBox_;
    bool shown_ = false;
    uint64_t version_ = 0;
};

}  // namespace engine
