/*
 * Decides which staff rows can be hired and paid for, and how many seconds the hired person takes
 * off a sale or a research. Both workplaces share one calculation: savingUntil gets the person's
 * start, end and speed from the stored hire and the staff table, and the process's times from the
 * save. A new hire first adds the former person's saving to the stored speed-up time, then
 * replaces that person and takes the price. Rows count from 0, staff levels from 1.
 */
#include "workplace/HiringRules.h"

#include <algorithm>
#include <cmath>

#include "common/Departments.h"
#include "common/GameConstants.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/StaffStore.h"
#include "save/Wallet.h"

namespace {

constexpr int kSecondsPerMinute = GameConstants::kSecondsPerMinute;

namespace P = PrivateUserDefault;

// When the person hired now stops working: their start plus the row's whole minutes.
int64_t workEnd(Workplace place, int level, int64_t start)
{
    const std::optional<StaffRow> row = StaffTable::row(place, level);
    // Without a table row the work ends as it starts, which savingUntil turns into a saving of 0.
    return row ? start + static_cast<int64_t>(row->minutes) * kSecondsPerMinute : start;
}

float workSpeed(Workplace place, int level)
{
    const std::optional<StaffRow> row = StaffTable::row(place, level);
    return row ? row->speed : 0.0f;
}

}  // namespace

namespace HiringRules {

int rowCount(Workplace place)
{
    return StaffTable::count(place);
}

bool isRowAvailable(Workplace place, int row)
{
    if (row < 0 || !StaffTable::row(place, row + 1)) return false;
    if (place == Workplace::kLab) return row < kOpenLabRows;
    // Each staffing level opens one more row: at level 3, rows 0 to 2 can be hired.
    return row + 1 <= P::getLevelStore(departmentKind(ShopDepartment::kStaffing));
}

std::optional<int> getCost(Workplace place, int row)
{
    const std::optional<StaffRow> r = StaffTable::row(place, row + 1);
    if (!r) return std::nullopt;
    return r->price;
}

bool canPay(Workplace place, int row)
{
    const std::optional<StaffRow> r = StaffTable::row(place, row + 1);
    if (!r) return false;
    return r->paidWithCoins() ? Wallet::canPayCoins(r->price) : Wallet::canPayMoney(r->price);
}

bool isSomebodyHired(Workplace place)
{
    // Only the start time is tested, so this stays true after the person's minutes have run out.
    return (place == Workplace::kShop ? P::getManageEmployeeSetTime() : P::getResearchWorkerSetTime()) > 0;
}

int savingUntil(int64_t start, int64_t end, float speed, int64_t processStart, int64_t processEnd, int64_t now)
{
    const int64_t until = std::min(now, end);
    // Nothing is saved when the work ended before the process began, started after it was over, or
    // has not lasted any time yet.
    if (until < processStart || processEnd < start || until <= start) return 0;
    if (!(speed > 0)) return 0;
    // Times relative to the process's start: a float holds an epoch time only to the nearest
    // 128 s, the differences exactly.
    const float a = static_cast<float>(start - processStart);
    // Work done at speed p covers p seconds of the process per second. For a process of 600 s at
    // speed 2, someone there from the start has covered 400 s after 200 s and saves 200 s; after
    // 400 s the result is capped at 600 / 2 = 300 s.
    const float u = static_cast<float>(until - processStart);
    const float e = static_cast<float>(processEnd - processStart);
    const float p = speed;
    float d;
    if (a <= 0) {
        // At work before the process began.
        d = (u * p > e) ? e / p : u;
    } else if (u >= e || a + (u - a) * p > e) {
        // Came during the process, which is over (or would be) by now.
        d = (e - a) / p;
    } else {
        d = u - a;
    }
    // The working time is cut to whole seconds before the factor, then the product is cut again:
    // 10.9 s at speed 1.5 gives 10 * 0.5 = 5 s.
    return static_cast<int>(std::trunc(d) * (p - 1.0f));
}

int getTimeEmployeeSpeedUp(int64_t now)
{
    const int level = P::getManageEmployeeSetLevel();
    const int64_t start = P::getManageEmployeeSetTime();
    if (level < 1 || start <= 0) return 0;
    // The end already moved forward by earlier savings, so that a later person is not credited
    // with time that is gone.
    const int64_t saleEnd = P::getStoreOnigiriCompTime() - P::getStoreOnigiriSpeedUpTime();
    return savingUntil(start, workEnd(Workplace::kShop, level, start), workSpeed(Workplace::kShop, level),
                       P::getStoreOnigiriSetTime(), saleEnd, now);
}

int getTimeResearchWorkerSpeedUp(int64_t now)
{
    const int level = P::getResearchWorkerSetLevel();
    const int64_t start = P::getResearchWorkerSetTime();
    if (level < 1 || start <= 0) return 0;
    const int64_t researchEnd = P::getStudyRecipeCompTime() - P::getStudyRecipeSpeedUpTime();
    return savingUntil(start, workEnd(Workplace::kLab, level, start), workSpeed(Workplace::kLab, level),
                       P::getStudyRecipeSetTime(), researchEnd, now);
}

bool hire(Workplace place, int row, int64_t now)
{
    const std::optional<StaffRow> r = StaffTable::row(place, row + 1);
    // All checks come before the first write, so a refused hire leaves the save and the wallet
    // unchanged.
    if (!r || !isRowAvailable(place, row) || !canPay(place, row)) return false;
    const int level = row + 1;
    const int64_t start = now;
    if (place == Workplace::kShop) {
        // This has to come before the new level and start are stored, because the saving is worked
        // out from the former person's values, which are then lost.
        if (isSomebodyHired(place))
            P::setStoreOnigiriSpeedUpTime(P::getStoreOnigiriSpeedUpTime() + std::abs(getTimeEmployeeSpeedUp(now)));
        P::setManageEmployeeSetLevel(level);
        P::setManageEmployeeSetTime(start);
    } else {
        if (isSomebodyHired(place))
            P::setStudyRecipeSpeedUpTime(P::getStudyRecipeSpeedUpTime() + std::abs(getTimeResearchWorkerSpeedUp(now)));
        P::setResearchWorkerSetLevel(level);
        P::setResearchWorkerSetTime(start);
    }
    if (r->paidWithCoins())
        Wallet::addCoins(-r->price);
    else
        Wallet::addMoney(-r->price);
    return true;
}

}  // namespace HiringRules
