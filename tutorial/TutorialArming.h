#pragma once

// Stages are armed by milestones of play, each only from "not armed" (a stage already armed,
// running or finished keeps its state). The save store reports the milestones it stores
// (recipes and shop levels) through the hook that install() registers; the sale counter is
// reported by the shop.
#include <string>

namespace TutorialArming {

// Owned recipes past which the lab's and the shop's investment stages are armed, and the
// shop-expansion level that arms the staff stage.
inline constexpr int kLabInvestRecipes = 3;
inline constexpr int kShopInvestRecipes = 6;
inline constexpr int kStaffShopLevel = 3;

// The functions that stay locked until their stage; lockedHint says in the shopkeeper's words
// what opens one.
enum class LockedFunction { kShopInvest, kShopStaff, kLabInvest, kLabAssistant };
std::string lockedHint(LockedFunction function);

// Registers the arming rules with the save store. The game does this once at start-up, after
// the catalogue exists.
void install();
void uninstall();

// After a recipe flag was written: stages 3, 4, 5 and 11 by the owned-recipe count.
void afterRecipesChanged();
// After a shop department's level was written: stages 6, 7 and 10.
void afterShopLevelChanged(int kind, int level);
// After a stage finished: the end of the staff stage (7) arms the assistant stage (8).
void afterStageFinished(int stage);
// After a sale was started, with the number of sales so far: stage 2 from the third on.
void afterSaleStarted(int salesCount);

}  // namespace TutorialArming
