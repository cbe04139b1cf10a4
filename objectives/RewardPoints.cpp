#include "objectives/RewardPoints.h"

#include "bridge/NativeInterface.h"
#include "engine/core/Log.h"
#include "engine/core/SafeMath.h"
#include "engine/scene/Node.h"
#include "kit/MainGameScene.h"
#include "objectives/ObjectiveHandler.h"
#include "save/ObjectiveStore.h"
#include "save/SettingsStore.h"

namespace {
namespace P = PrivateUserDefault;

std::function<void()>& countHook()
{
    static std::function<void()> hook;
    return hook;
}

void countPending(float);

void scheduleCount(float delay)
{
    if (engine::Node* main = mainGameScene()) main->scheduleOnce(&countPending, delay, RewardPoints::kCountTimerKey);
}

void countPending(float)
{
    if (!countHook()) return;
    if (!ObjectiveHandler::isReadyToCount()) {
        scheduleCount(RewardPoints::kRetrySeconds);
        return;
    }
    // One count per delivery. The waiting number drops before each count, so that a kill
    // between the two writes can never count a delivery twice.
    for (int waiting = P::getPendingMigrantNumber(); waiting > 0; --waiting) {
        P::setPendingMigrantNumber(waiting - 1);
        countHook()();
    }
}
}  // namespace

namespace RewardPoints {

void install(std::function<void()> countDelivery)
{
    countHook() = std::move(countDelivery);
    NativeInterface::setRewardPointHandler(&addRewardPoint);
}

void addRewardPoint(int points)
{
    if (points <= 0) {
        engine::logLine("reward", "ignored a delivery of " + std::to_string(points) + " points");
        return;
    }
    // The first start sets the money and the total sales afresh; what arrives before it has
    // finished is put aside first, so that the first start (even one cut short and done again)
    // hands it back to the player.
    if (P::getIsFirstBoot() == 0)
        P::setRewardMoneyBeforeFirstBoot(engine::saturatingAdd(P::getRewardMoneyBeforeFirstBoot(), points));
    P::addRewardMoney(points);
    // Without the main scene (the title) the points are kept but not counted.
    if (!mainGameScene()) return;
    P::setPendingMigrantNumber(engine::saturatingAdd(P::getPendingMigrantNumber(), 1));
    scheduleCount(kCountDelaySeconds);
}

void resumePendingCounts()
{
    if (P::getPendingMigrantNumber() > 0) scheduleCount(kCountDelaySeconds);
}

}  // namespace RewardPoints
