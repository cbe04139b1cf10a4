/*
 * Registers with ShopHooks the callbacks that build the item card and the recipe present; the
 * second one reports whether the present could be created.
 */
#include "lab/LabHooks.h"

#include "lab/OnigiriDetailLayer.h"
#include "lab/PresentRecipeLayer.h"
#include "shop/ShopHooks.h"

namespace LabHooks {

void install()
{
    ShopHooks::setCardOpener(
        [](int no, int style, engine::Node* from) { OnigiriDetailLayer::create(no, style, from); });
    ShopHooks::setRecipePresentOpener([](int item, engine::Node* owner, AlertHandler taken) {
        return PresentRecipeLayer::create("", item, owner, std::move(taken)) != nullptr;
    });
}

}  // namespace LabHooks
