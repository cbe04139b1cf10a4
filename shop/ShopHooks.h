#pragma once

#include <functional>

#include "kit/AlertHandler.h"

namespace engine {
class Node;
}

// What the layers above the shop lend it, registered once at start-up.
namespace ShopHooks {

// Opens the item card of `no` in `style`. `from` is the node the tap came from (the card finds
// the screen it acts for among its ancestors).
using CardOpener = std::function<void(int no, int style, engine::Node* from)>;
void setCardOpener(CardOpener opener);
void openCard(int no, int style, engine::Node* from);

// Opens the present of recipe `item` over `owner`; `taken` runs once the player takes it (the
// recipe is owned by then). False when no present could open.
using RecipePresentOpener = std::function<bool(int item, engine::Node* owner, AlertHandler taken)>;
void setRecipePresentOpener(RecipePresentOpener opener);
bool openRecipePresent(int item, engine::Node* owner, AlertHandler taken);

}  // namespace ShopHooks
