#pragma once

#include <functional>

#include "kit/AlertHandler.h"

namespace engine {
class Node;
}

// What the layers above the shop lend it, registered once at start-up.
namespace ShopHooks {

// Opens the present of recipe `item` over `owner`; `taken` runs once the player takes it (the
// recipe is owned by then). False when no present could open.
using RecipePresentOpener = std::function<bool(int item, engine::Node* owner, AlertHandler taken)>;
void setRecipePresentOpener(RecipePresentOpener opener);
bool openRecipePresent(int item, engine::Node* owner, AlertHandler taken);

}  // namespace ShopHooks
