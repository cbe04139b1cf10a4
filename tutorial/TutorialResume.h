#pragma once

// Once per start, the running tutorial stage is set back to a safe point, so that no step
// waits for a screen or dialog that did not survive the restart. Each rule acts only when its
// stage is the running one (Yugemi_TutorialStage); presents keep their own keys and are not
// given again.
namespace TutorialResume {
// Makes impossible progress keys possible again before the rules below run: a running stage
// that is no stage or is not armed stops running, and a step of the running stage that is done
// while an earlier one of its table is not is undone. Each change is written to the log.
void repair();
// The rules of one stage (1..8; other stages have none).
void resumeStage(int stage);
// The rules of the stages from `first` to `last`, in order.
void resumeStages(int first, int last);
}  // namespace TutorialResume
