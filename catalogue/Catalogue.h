#pragma once

// Creates the catalogue singletons in their order (items, shop table, lab table, recommended
// sets, objectives, researcher's lines, help pages) and
// tells the save store how to count owned recipes and read the first recommended set.
namespace Catalogue {
void createAll();
// Drops the singletons and the save store's catalogue hooks (a clean restart).
void destroyAll();
}  // namespace Catalogue
