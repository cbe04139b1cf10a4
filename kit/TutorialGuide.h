#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "kit/AlertHandler.h"
#include "tutorial/TutorialScript.h"

namespace engine {
class Node;
}
class AlertLayer;

// How a row of a screen's handler table begins, before the row's own work.
enum class TutorialOpening {
    kNone,        // the row does all itself (a present opened, a timer shortened, a scroll begun)
    kMarkDone,    // the row's step is marked done, then the tap counter reset (a dialog has none)
    kResetCount,  // only the tap counter is reset: the step stays due, or the stage ends undone
};

// One row of a screen's or dialog's handler table: what the balloon of that step and variant
// runs when it is answered. `run` may be null where the opening is all the row does.
template <class Owner>
struct TutorialHandlerRow {
    int stage;
    int step;
    int variant;
    TutorialOpening opening;
    void (*run)(Owner& owner);
};

// One row of a screen's locator: where `control` is on the screen, false while it is not there.
template <class Owner>
struct TutorialControlRow {
    TutorialControl control;
    bool (*locate)(const Owner& owner, engine::Point& at);
};

// When a screen asks for its due step.
enum class TutorialAsking {
    // Every frame: nothing new comes while a balloon shows, except a step that ends a "・・・"
    // wait, whose handler runs at once without a balloon.
    kEveryFrame,
    // When the screen is built, after a change and after each talk: the due step's balloon
    // takes the place of any shown, and answering a talk asks again (the owner's createTutorial).
    kOnEvent,
};

// What a screen taking part in the tutorial gives the guide, from its one tutorial file.
template <class Owner>
struct TutorialScreen {
    TutorialAsking asking;
    std::span<const TutorialControlRow<Owner>> controls;
    std::span<const TutorialHandlerRow<Owner>> handlers;
    // What a balloon just shown sets off on the screen besides itself (its line's effect, a
    // badge); null where nothing does.
    void (*shown)(Owner& owner, const TutorialStep& step, const TutorialLine& line) = nullptr;
};

// What a screen or dialog taking part in the tutorial shares: the tap counter of its talk
// series and the balloons of its due steps, on the main game scene over the touch blocker.
// The screen says what it reports of itself (TutorialFacts), where its controls are and what
// each of its steps runs, in tables (TutorialScreen); this finds the due step and draws.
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
    // The same over the centre of the dialog's `control`: a dialog covers the screen from the
    // origin, so the control's place in it is its place on the screen.
    static AlertLayer* pointAt(const TutorialStep& step, engine::Node* dialog, const engine::Node& control,
                               AlertHandler handler);

    // The centre of `node` on the screen, when it and every node above it are visible: what a
    // screen's locator answers for a control.
    static bool visibleCentre(const engine::Node* node, engine::Point& at);

    // The skeleton every screen's createTutorial runs: the step due at `place` given `facts`,
    // its handler from the screen's table, its balloon, then what showing it sets off. True when
    // a balloon was shown.
    template <class Owner>
    bool ask(Owner& owner, TutorialPlace place, const TutorialFacts& facts, const TutorialScreen<Owner>& screen);

    // The handler that `rows` give `step` on `owner`, opening as its row says (`guide` holds
    // the tap counter; null for a dialog); empty when no row answers the step.
    template <class Owner>
    static AlertHandler handlerFor(Owner& owner, const TutorialStep& step,
                                   std::span<const TutorialHandlerRow<Owner>> rows, TutorialGuide* guide = nullptr);

    int tapCount() const { return count_; }
    // The line of `step` shown last (after show()).
    const TutorialLine& shownLine(const TutorialStep& step) const { return TutorialScript::lineFor(step, count_); }
    void resetTapCount() { count_ = 0; }

private:
    static void open(int stage, int step, TutorialOpening opening, TutorialGuide* guide);
    static AlertLayer* build(const TutorialLine& line, const std::string& text, engine::Node* owner, engine::Point at,
                             AlertHandler handler);
    // Moves the balloon just shown for `step` off the other controls its stage points or shows an
    // arrow at, where `owner`'s screen shows them.
    void keepStageControlsClear(const TutorialStep& step, engine::Node* owner, const Locator& locate);
    // Where the screen shows the other controls that `stage` points or shows an arrow at, the one
    // its line points at left out.
    static std::vector<engine::Point> stageControlsOnScreen(int stage, TutorialControl pointedAt,
                                                            const Locator& locate);

    int count_ = 0;
};

template <class Owner>
AlertHandler TutorialGuide::handlerFor(Owner& owner, const TutorialStep& step,
                                       std::span<const TutorialHandlerRow<Owner>> rows, TutorialGuide* guide)
{
    for (const TutorialHandlerRow<Owner>& row : rows) {
        if (row.stage != step.stage || row.step != step.step || row.variant != step.variant) continue;
        return [target = &owner, stage = row.stage, stepNo = row.step, opening = row.opening, run = row.run,
                guide](engine::Node*) {
            open(stage, stepNo, opening, guide);
            if (run) run(*target);
        };
    }
    return nullptr;
}

template <class Owner>
bool TutorialGuide::ask(Owner& owner, TutorialPlace place, const TutorialFacts& facts,
                        const TutorialScreen<Owner>& screen)
{
    const bool everyFrame = screen.asking == TutorialAsking::kEveryFrame;
    const TutorialStep* step = TutorialScript::dueStep(place, facts, everyFrame && isBalloonShown());
    if (!step) return false;
    AlertHandler handler = handlerFor(owner, *step, screen.handlers, this);
    if (everyFrame && step->endsWait) {
        removeBalloon();
        if (handler) handler(&owner);
        return false;
    }
    if (!everyFrame) removeBalloon();
    const Locator locate = [&owner, &screen](TutorialControl control, engine::Point& at) {
        for (const TutorialControlRow<Owner>& row : screen.controls)
            if (row.control == control) return row.locate(owner, at);
        return false;
    };
    AlertHandler again;
    if (!everyFrame) again = [target = &owner](engine::Node*) { target->createTutorial(); };
    if (!show(*step, &owner, facts, locate, std::move(handler), std::move(again))) return false;
    if (screen.shown) screen.shown(owner, *step, shownLine(*step));
    // After what the balloon set off on the screen, which may show a control the stage needs.
    keepStageControlsClear(*step, &owner, locate);
    return true;
}
