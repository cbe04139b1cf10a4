#pragma once

#include "engine/scene/MenuItem.h"

namespace engine {
class Node;
}

// The headers of the recipe book and of the order list (RecipeLayerTags): each builder adds
// its pictures to the layer and returns where the lists below it may begin.
namespace RecipeHeader {

// The recipe book: background, title and the completion plate.
float buildBook(engine::Node* layer);
// The order list: background, title, the back button and the switch to the recommended sets
// (shown only once market research is unlocked).
float buildOrder(engine::Node* layer, engine::MenuItem::Callback back, engine::MenuItem::Callback switchList);
// Writes the completion percentage on the plate.
void showPercent(engine::Node* layer, int percent);
// Shows the switch's picture that fits the list on show.
void showSwitch(engine::Node* layer, bool gridShown);

}  // namespace RecipeHeader
