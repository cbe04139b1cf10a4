#pragma once

#include <optional>
#include <string>

#include "autoplay/Move.h"
#include "autoplay/Screen.h"

// Ways from wherever the game is to the screen a task needs, by its buttons: the tabs, the
// back buttons of the sub-screens and lists. Each answers the next move on the way, or nothing
// once the screen is reached.
namespace Navigator {

enum class Place { ShopFloor, ShopInvest, ShopHiring, SetBuilder, Lab, LabInvest, LabHiring, OrderList, RecipeBook };

// Where the game is now, if it is one of the places.
std::optional<Place> where(const Screen& s);
std::optional<Move> goTo(const Screen& s, Place place);

// The screen nodes of the places (null when that place is not showing).
const ScreenNode* shopScreen(const Screen& s, const std::string& kind);
const ScreenNode* labScreen(const Screen& s, const std::string& kind);
const ScreenNode* orderList(const Screen& s);
const ScreenNode* recipeBook(const Screen& s);

}  // namespace Navigator
