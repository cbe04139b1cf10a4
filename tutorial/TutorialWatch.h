#pragma once

// Keeps the tutorial's touch blocker honest: it may stand only while a stage runs and shows
// its balloons. Told every frame what is on the main scene, it says when the blocker must go:
// at once when no stage runs, and when a running stage has shown no balloon for a while (its
// next step waits for a screen the player is not on). The step that needs the blocker again
// puts it back.
class TutorialWatch {
public:
    // Longer than any pause between two balloons of a stage (the takings take about a second
    // to be counted before their result shows).
    static constexpr float kBalloonlessSeconds = 3;

    enum class Verdict {
        kKeep,
        kLiftNoStage,    // no stage runs
        kLiftNoBalloon,  // the running stage has shown no balloon for kBalloonlessSeconds
    };

    // One frame of `dt` seconds, with what the main scene holds now.
    Verdict check(float dt, bool blockerShown, bool balloonShown);

private:
    float balloonless_ = 0;
};
