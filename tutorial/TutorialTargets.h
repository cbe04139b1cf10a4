#pragma once

// What the coins stage points at, found in the catalogue and the save store.
namespace TutorialTargets {

// The coin-only item of the coins stage: the catalogue's first item (lowest number) whose
// LOCKTYPE is 2, while it is not owned; 0 when it is owned or the catalogue has none (the
// stage is then told without the purchase, and the log says why, once).
int coinOnlyItem();
// The item the recommended-order stage orders: among the recommended sets of levels 1 up to
// the market research level, in level order and item number order, the first item that is
// researched (LOCKTYPE 1), not owned and of success rank 1; 0 when there is none (the log says
// why, once).
int recommendOrderItem();
// The recommend stage's recipe present: the fifth (last) item of the level-1 recommended set;
// 0 when that set is missing.
int recommendPresentItem();
// True when every item of the level-1 recommended set is owned, so the set can be sold.
bool isFirstRecommendSetOwned();
// True while a research is stored (running or ended but not received).
bool isResearchStored();

}  // namespace TutorialTargets
