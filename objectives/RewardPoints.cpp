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

std::function<void(int)>& countHook()
{
    static std::function<void(int)> hook;
    return hook;
}

void countPending(float);

void scheduleCount(float delay)
{
    if (engine::Node* main = mainGameScene()) main->scheduleOnce(&countPending, delay, RewardPoints::kCountTimerKey);
}

void countPending(float)
{
    if (!countHook()) {
        engine::logLine("reward", "no count of deliveries is installed: the waiting ones stay uncounted");
        return;
    }
    if (!ObjectiveHandler::isReadyToCount()) {
        scheduleCount(RewardPoints::kRetrySeconds);
        return;
    }
    // Every waiting delivery counted at once, in the frame's one commit with the waiting number
    // cleared: a kill counts them all or none, and no stored number makes the count loop.
    const int waiting = P::getPendingMigrantNumber();
    if (waiting <= 0) return;
    P::setPendingMigrantNumber(0);
    countHook()(waiting);
}
}  // namespace

namespace RewardPoints {

void install(std::function<void(int deliveries)> countDeliveries)
{
    countHook() = std::move(countDeliveries);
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
    const int waiting = P::getPendingMigrantNumber();
    if (waiting < 0 || waiting > kMostWaitingDeliveries) {
        const int repaired = waiting < 0 ? 0 : kMostWaitingDeliveries;
        engine::logLine("reward", "the save holds " + std::to_string(waiting) +
                                      " deliveries waiting for their count, more than can have been delivered; " +
                                      std::to_string(repaired) + " are counted");
        P::setPendingMigrantNumber(repaired);
    }
    if (P::getPendingMigrantNumber() > 0) scheduleCount(kCountDelaySeconds);
}

}  // namespace RewardPoints
