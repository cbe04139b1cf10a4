#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/Geometry.h"
#include "kit/AlertHandler.h"
#include "tutorial/TutorialScript.h"

namespace engine {
class Node;
}
class AlertLayer;

// One step handler of a screen or dialog: `handler` runs for that step and variant.
template <class Owner>
struct TutorialHandlerEntry {
    int stage;
    int step;
    int variant;
    void (Owner::*handler)(engine::Node*);
};

// The handler of `owner` that `step` runs, from the owner's table; empty when it has none.
template <class Owner, size_t N>
AlertHandler tutorialHandlerFor(Owner* owner, const TutorialStep& step, const TutorialHandlerEntry<Owner> (&entries)[N])
{
    for (const TutorialHandlerEntry<Owner>& e : entries)
        if (e.stage == step.stage && e.step == step.step && e.variant == step.variant)
            return alertHandler(owner, e.handler);
    return nullptr;
}

// What a screen or dialog taking part in the tutorial shares: the tap counter of its talk
// series and the balloons of its due steps, on the main game scene over the touch blocker.
// The screen finds its due step (TutorialScript), says where its controls are and which of its
// touchedTutorial_ handlers a step runs; this draws.
class TutorialGuide {
public:
    // Where the screen's control is on the screen; false while it is not there.
    using Locator = std::function<bool(TutorialControl control, engine::Point& at)>;

    // The tutorial balloon on the main game scene, or null.
    static AlertLayer* balloon();
    static bool isBalloonShown() { return balloon() != nullptr; }
    // Takes the balloon away without calling any of its handlers.
    static void removeBalloon();
    static void removeBlocker();
    // The stage is over: it is finished, no stage runs, and the balloon and the blocker go.
    static void endStage(int stage);
    // The end of a frame of the main scene: a balloon whose screen has gone, a blocker without
    // its balloon, and the overlays of a stage that does not run, go (TutorialWatch).
    static void sweep();

    // Shows the next balloon of `step` for `owner` and counts it: the talks of the series in
    // turn, then the last line with `handler`. The step's first balloon makes its stage the
    // running one and puts up the blocker. Null (and nothing counted) while the line's control
    // is not there. A line with an arrow points it at its control where the locator finds it.
    // `talkHandler` runs when a talk is answered (event-driven screens pass their
    // createTutorial).
    AlertLayer* show(const TutorialStep& step, engine::Node* owner, const TutorialFacts& facts, const Locator& locate,
                     AlertHandler handler, AlertHandler talkHandler = nullptr);
    // A dialog's textless balloon over its control at `at`, in place of any older balloon.
    static AlertLayer* point(const TutorialStep& step, engine::Node* owner, engine::Point at, AlertHandler handler);

    // The centre of `node` on the screen, when it and every node above it are visible: what a
    // screen's locator answers for a control.
    static bool visibleCentre(const engine::Node* node, engine::Point& at);

    int tapCount() const { return count_; }
    // The line of `step` shown last (after show()).
    const TutorialLine& shownLine(const TutorialStep& step) const { return TutorialScript::lineFor(step, count_); }
    void resetTapCount() { count_ = 0; }

private:
    static AlertLayer* build(const TutorialLine& line, const std::string& text, engine::Node* owner, engine::Point at,
                             AlertHandler handler);

    int count_ = 0;
};
