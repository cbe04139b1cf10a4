#include "tutorial/TutorialDue.h"

#include "save/TutorialStore.h"
#include "tutorial/TutorialStage.h"

namespace TutorialDue {

namespace {
using namespace Tutorial;
namespace P = PrivateUserDefault;

constexpr int kPurchaseChosen = 5, kPurchaseYes = 6;
constexpr int kCoinsFirstStep = 1;
constexpr int kAssistantPresentStep = 2;
}  // namespace

// A dialog points only for the stage that runs: an armed stage that has not started (or a
// pointer without its stage) would leave the player behind a blocker with nothing to tap.
bool isPurchaseYesDue()
{
    return isRunning(kCoins) && P::getTutorialProgress(kCoins, kPurchaseChosen) == 1 &&
           P::getTutorialProgress(kCoins, kPurchaseYes) == 0;
}

void markPurchaseYesDone()
{
    P::setTutorialProgress(kCoins, kPurchaseYes, 1);
}

bool isCoinPresentGuideDue()
{
    const bool coinsFirst = isRunning(kCoins) && P::getTutorialProgress(kCoins, kCoinsFirstStep) == 0;
    const bool assistantPresent = isRunning(kAssistant) && P::getTutorialProgress(kAssistant, 1) == 1 &&
                                  P::getTutorialProgress(kAssistant, kAssistantPresentStep) == 0;
    return coinsFirst || assistantPresent;
}

}  // namespace TutorialDue
