/*
 * Keeps no state of its own: it reads and writes the save store, where a stage's progress is one
 * number per step. A stage that is armed is made the running one by startStage and closed by
 * finishStage.
 */
#include "tutorial/TutorialStage.h"

#include "save/TutorialStore.h"

namespace Tutorial {

int state(int stage)
{
    return PrivateUserDefault::getTutorialProgress(stage, kStateStep);
}

bool isDone(int stage, int step)
{
    return PrivateUserDefault::getTutorialProgress(stage, step) != 0;
}

void markDone(int stage, int step)
{
    PrivateUserDefault::setTutorialProgress(stage, step, 1);
}

void markUndone(int stage, int step)
{
    PrivateUserDefault::setTutorialProgress(stage, step, 0);
}

int runningStage()
{
    return PrivateUserDefault::getTutorialStage();
}

bool isRunning(int stage)
{
    // Without the kNoStage test, isAnyStageRunning would pass 0 here when nothing runs, and 0
    // would match the stored running stage.
    return stage != kNoStage && runningStage() == stage && state(stage) == kArmed;
}

bool isAnyStageRunning()
{
    return isRunning(runningStage());
}

bool canStart(int stage, int firstStep)
{
    const int running = runningStage();
    // The running stage itself passes, so one left before its first step was done can start again.
    return state(stage) == kArmed && !isDone(stage, firstStep) && (running == kNoStage || running == stage);
}

void startStage(int stage)
{
    PrivateUserDefault::setTutorialStage(stage);
}

void finishStage(int stage)
{
    // The state first: a stage that is finished never runs again, whatever the running stage says.
    PrivateUserDefault::setTutorialProgress(stage, kStateStep, kFinished);
    // When another stage is the running one, it is left running.
    if (runningStage() == stage) PrivateUserDefault::setTutorialStage(kNoStage);
}

}  // namespace Tutorial
