#pragma once

#include <cstdint>
#include <vector>

#include "common/GameConstants.h"

// The rules of a sale in the shop: how long it takes, how much time is left, and how much a
// hired staff member takes off it. Everything is read from the save store and the shop's
// table; the clock is passed in, so tests run the rules on a fake clock without any screen.
class SaleClock {
public:
    // Seconds one set takes at shop-expansion levels 1..6; every other level takes this long.
    static constexpr int kSecondsPerSetFromLevel7 = 600;
    // The duration factor of a rating outside 1..5, or while ratings are locked.
    static constexpr float kPlainRatingFactor = 1.0f;

    // --- pure rules -----------------------------------------------------------------------
    static int secondsPerSet(int shopLevel);
    // The seconds a set takes at the level as the shop's table gives them (SHELF "SECONDS"),
    // else as secondsPerSet.
    static int shelfSecondsPerSet(int shopLevel);
    // The duration factor of a star rating; ratings count only while the star function is on.
    static float ratingFactor(int rating, bool starFunctionOn);
    // trunc(float(count * secondsPerSet) * speed * factor), in single precision.
    static int saleDuration(int count, int secondsPerSet, float speed, float factor);
    // Seconds a staff member working from staffStart to staffEnd at `speed` takes off a sale
    // that began at saleStart and would end at saleEnd without them. The whole working window
    // counts, the part still to come included, so the timer shows the projected end.
    static int staffSaving(int64_t staffStart, int64_t staffEnd, float speed, int64_t saleStart, int64_t saleEnd);

    // --- the sale and the staff in the save store -----------------------------------------
    // True while a sale is stored (its start time is set).
    static bool hasSale();
    // End of the hired staff's work: start + MINITES * 60, or the start when nobody is hired.
    static int64_t getTimeEmployeeComp();
    // Seconds of work the hired staff has left (negative once over).
    static float getTimerEmployee(int64_t now);
    // The hired staff's saving on the stored sale; 0 when nobody is hired.
    static int getTimeEmployeeSpeedUp();
    // Seconds left in the stored sale; <= 0 once it is over (very negative when there is none).
    static float getTimerSale(int64_t now);
    // Count x price of the stored sale.
    static int takings();

    // Starts a sale of the work set: counts it, writes the builder's five items (when it holds
    // five) to the counter and to the previous set, and stores the start, end, count and level.
    static void startSale(const std::vector<int>& builderItems, int64_t now);
    // Once the hired staff's work is over: keeps their saving in the sale and lets them go.
    // True when someone was let go. The sale's remaining time is the same before and after.
    static bool settleStaff(int64_t now);
    // Collected: remembers the set's price and rating as the previous set and empties the counter.
    static void finishSale();

private:
    static constexpr int kSecondsPerMinute = GameConstants::kSecondsPerMinute;
};
