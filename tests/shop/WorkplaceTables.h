#pragma once

#include <set>

#include "tests/support/FreshStore.h"

// A fresh store with small shop and lab tables whose values show where they come from:
//   shop department d, level l: PRICE (d + 1) * 1000 + l   (SHELF, SPEED, PART, RESEARCH)
//   lab level l: PRICE 100 * l
//   shop staff 1: 100 money, factor 2, 10 min; 2: 200 money, factor 2, 10 min;
//              3: 3 coins, factor 2.5, 60 min; 4: 400 money, factor 1.5, 30 min
//   lab assistants 1..12: 1: 50 money, factor 2, 10 min; 2: 5 coins, factor 2.5, 60 min;
//              others 10 * level money, factor 1.5, 30 min
class WorkplaceTables : public FreshStore {
protected:
    static constexpr int64_t kNow = 1766502300;

    void SetUp() override;
    void TearDown() override;
    // Rewrites the tables without the price of these shop-expansion levels.
    void writeTables(const std::set<int>& missingShelfLevels = {});
    static int shopPrice(int department, int level) { return (department + 1) * 1000 + level; }
    static int labPrice(int level) { return 100 * level; }
};
