#include "tutorial/TutorialStage.h"

#include "save/PrivateUserDefault.h"

namespace Tutorial {

int state(int stage) { return PrivateUserDefault::getTutorialProgress(stage, kStateStep); }

bool isDone(int stage, int step) { return PrivateUserDefault::getTutorialProgress(stage, step) != 0; }

int runningStage() { return PrivateUserDefault::getTutorialStage(); }

}  // namespace Tutorial
