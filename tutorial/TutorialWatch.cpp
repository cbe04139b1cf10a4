#include "tutorial/TutorialWatch.h"

#include "tutorial/TutorialStage.h"

TutorialWatch::Verdict TutorialWatch::check(float dt, bool blockerShown, bool balloonShown)
{
    if (!blockerShown || balloonShown) {
        balloonless_ = 0;
        return Verdict::kKeep;
    }
    if (!Tutorial::isAnyStageRunning()) {
        balloonless_ = 0;
        return Verdict::kLiftNoStage;
    }
    balloonless_ += dt;
    if (balloonless_ < kBalloonlessSeconds) return Verdict::kKeep;
    balloonless_ = 0;
    return Verdict::kLiftNoBalloon;
}
