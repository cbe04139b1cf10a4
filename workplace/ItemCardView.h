#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// Lays out what an item card shows (OnigiriDetailLayerTags): the window, the number, the name,
// the picture, the description, the popularity and the price, with question marks for what the
// player does not know yet.
namespace ItemCardView {

// `withRank` adds the success-rank badge to the picture of a researchable item not yet owned.
void build(engine::Node* card, int no, bool possessed, int lockType, bool withRank);
// Where the card's action button and its share button stand.
engine::Point buttonPlace(engine::Node* card);
engine::Point sharePlace(engine::Node* card);

}  // namespace ItemCardView
