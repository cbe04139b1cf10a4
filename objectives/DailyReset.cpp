#include "objectives/DailyReset.h"

#include "engine/store/StoreTransaction.h"
#include "save/ObjectiveStore.h"

namespace DailyReset {

void resetDay(int64_t now)
{
    namespace P = PrivateUserDefault;
    // One commit for the whole reset, the time noted last: a reset is never half done.
    engine::StoreTransaction together;
    P::setDailySalesNumber(0);
    P::setDailySalesKinds(0);
    P::setDailyStudyNumber(0);
    P::setDailyMigrantNumber(0);
    P::setDailyIsTweet(false);
    for (int i = 0; i < kObjectiveSlots; ++i) P::setDailySalesSet(i, "");
    // Writing 0 opens no present.
    for (int i = 0; i < kObjectiveSlots; ++i) P::setAttainObjective(i, 0);
    P::setDailyResetTime(now);
}

}  // namespace DailyReset
