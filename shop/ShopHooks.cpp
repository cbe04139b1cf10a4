/*
 * Keeps one replaceable callback per hook and forwards the shop's calls to it, so the shop needs
 * no include of the layers above.
 */
#include "shop/ShopHooks.h"

#include <utility>

namespace ShopHooks {

namespace {
// A static inside the function is built on first use, so registering works even during static
// initialisation.
CardOpener& cardOpener()
{
    static CardOpener opener;
    return opener;
}

RecipePresentOpener& recipePresentOpener()
{
    static RecipePresentOpener opener;
    return opener;
}
}  // namespace

void setCardOpener(CardOpener opener)
{
    cardOpener() = std::move(opener);
}

void openCard(int no, int style, engine::Node* from)
{
    if (cardOpener()) cardOpener()(no, style, from);
}

void setRecipePresentOpener(RecipePresentOpener opener)
{
    recipePresentOpener() = std::move(opener);
}

bool openRecipePresent(int item, engine::Node* owner, AlertHandler taken)
{
    const RecipePresentOpener& opener = recipePresentOpener();
    // With no opener registered the result is false and `taken` never runs.
    return opener && opener(item, owner, std::move(taken));
}

}  // namespace ShopHooks
