#pragma once

// Creates the catalogue singletons in their order (items, shop table, lab table, recommended
// sets, objectives, researcher's lines, help pages).
namespace Catalogue {
void createAll();
// Drops the singletons (a clean restart).
void destroyAll();
// How many of the catalogue's items the player owns; 0 without the item catalogue. The save
// store counts with it for the analytics event of a new recipe.
int ownedRecipeCount();
}  // namespace Catalogue
