#pragma once

// Keeps the tutorial's overlays honest: the touch blocker may stand only while a stage runs and
// shows its balloon, and a balloon only while its stage runs. Asked once a frame, after the
// screens have shown what is due, it says what must go: a blocker left without a balloon (its
// next step waits for a moment or a screen that has not come; that step puts it back), or
// every overlay of a stage that does not run.
namespace TutorialWatch {

enum class Verdict {
    kKeep,
    kLiftNoStage,    // no stage runs: blocker and balloon go
    kLiftNoBalloon,  // the running stage shows no balloon: the blocker goes
};

Verdict check(bool blockerShown, bool balloonShown);

}  // namespace TutorialWatch
