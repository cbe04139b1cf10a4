/*
 * Derives the verdict afresh on each call, keeping no state.
 */
#include "tutorial/TutorialWatch.h"

#include "tutorial/TutorialStage.h"

namespace TutorialWatch {

Verdict check(bool blockerShown, bool balloonShown)
{
    if (!blockerShown && !balloonShown) return Verdict::kKeep;
    // Precedes the balloon test because without a stage even a blocker with its balloon must go.
    if (!Tutorial::isAnyStageRunning()) return Verdict::kLiftNoStage;
    return blockerShown && !balloonShown ? Verdict::kLiftNoBalloon : Verdict::kKeep;
}

}  // namespace TutorialWatch
