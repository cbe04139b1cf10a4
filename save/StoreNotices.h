#pragma once

#include <functional>

// Inside the save folder: the setters of StoreListeners.h tell what they set off through these.
namespace store_notices {

// Runs `told` once the writes made so far are on disk (at once without a store).
void afterCommit(std::function<void()> told);
void totalSalesWritten();
void shopLevelChanged(int kind, int level);
void recipesChanged();
// How many recipes the player owns (0 before the catalogue registered its count).
int possessRecipeCount();
void objectiveAttained(int index);

}  // namespace store_notices
