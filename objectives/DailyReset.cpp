#include "objectives/DailyReset.h"

#include "save/PrivateUserDefault.h"

namespace DailyReset {

void resetDay(int64_t now)
{
    using P = PrivateUserDefault;
    P::setDailyResetTime(static_cast<int>(now));
    P::setDailySalesNumber(0);
    P::setDailySalesKinds(0);
    P::setDailyStudyNumber(0);
    P::setDailyMigrantNumber(0);
    P::setDailyIsTweet(false);
    for (int i = 0; i < kObjectiveSlots; ++i) P::setDailySalesSet(i, "");
    // Writing 0 opens no present.
    for (int i = 0; i < kObjectiveSlots; ++i) P::setAttainObjective(i, 0);
}

}  // namespace DailyReset
