#include "tutorial/TutorialPresents.h"

#include "save/TutorialStore.h"
#include "save/Wallet.h"

namespace TutorialPresents {

bool isGiven(int stage, int step)
{
    return PrivateUserDefault::getTutorialPresent(stage, step) != 0;
}

void markGiven(int stage, int step)
{
    PrivateUserDefault::setTutorialPresent(stage, step, 1);
}

bool payMoneyOnce(int stage, int step, int amount)
{
    if (isGiven(stage, step)) return false;
    // Both writes belong to one frame and so to one commit; the mark goes first so that a store
    // without that guarantee would rather lose the present than give it twice.
    markGiven(stage, step);
    Wallet::addMoney(amount);
    return true;
}

}  // namespace TutorialPresents
