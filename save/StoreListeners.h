#pragma once

#include <functional>

// What some writes of the save store set off, besides the write itself. Each runs after the
// write, in this order:
//   setTotalSales      -> SaveStoreListener::totalSalesWritten (the score report), once on disk
//   setLevelStore      -> MilestoneListener::shopLevelChanged (arms tutorial stages 6, 7, 10)
//   setPossessRecipe   -> MilestoneListener::recipesChanged (arms stages 3, 4, 5, 11); when the
//                         value is 1, the "UNLOCK_ONIGIRI_COUNT_<owned>" event once on disk,
//                         owned counted by the catalogue's hook
//   setAttainObjective -> when the value is 1, one more present owed (same commit) and
//                         SaveStoreListener::objectiveAttained (the coin present), once on disk
//   addRewardMoney     -> Wallet::addMoney, so the total sales and their score report follow
// app/GameWiring.cpp registers these at start-up, so this folder never
// includes theirs. A null function is skipped, and said once in the log as a fault of the wiring.

// What the save store tells the main scene after certain writes, once they are on disk (after
// the commit that takes them: never for a write that did not reach the disk).
struct SaveStoreListener {
    // After every write of the total sales: report the score (the main scene's sendScore).
    std::function<void()> totalSalesWritten;
    // After an objective is marked attained: open its coin present (index 0..9).
    std::function<void(int index)> objectiveAttained;
};

// Writes that are milestones of play, told to the tutorial after they are stored.
struct MilestoneListener {
    std::function<void()> recipesChanged;
    std::function<void(int kind, int level)> shopLevelChanged;
};

namespace PrivateUserDefault {

void setListener(SaveStoreListener listener);
// How many recipes the player owns, for the analytics event of a new recipe.
void setCatalogueHooks(std::function<int()> possessRecipeCount);
// The tutorial's arming rules, which follow recipe and shop-level writes.
void setMilestoneListener(MilestoneListener listener);

}  // namespace PrivateUserDefault
