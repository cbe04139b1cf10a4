#include "shop/ShopHooks.h"

#include <utility>

namespace ShopHooks {

namespace {
RecipePresentOpener& recipePresentOpener()
{
    static RecipePresentOpener opener;
    return opener;
}
}  // namespace

void setRecipePresentOpener(RecipePresentOpener opener)
{
    recipePresentOpener() = std::move(opener);
}

bool openRecipePresent(int item, engine::Node* owner, AlertHandler taken)
{
    const RecipePresentOpener& opener = recipePresentOpener();
    return opener && opener(item, owner, std::move(taken));
}

}  // namespace ShopHooks
