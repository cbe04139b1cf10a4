#pragma once

#include "tools/pictures/items/ItemLook.h"
#include "tools/pictures/items/PieceKit.h"

namespace items {

// The whole picture of one item on a tile of the painter's size: the broth under it (a gold
// dish for the coin-only pieces), the piece on its skewer if it has one, its topping, and the
// twinkles of the rare ones. The number badge is the caller's.
void drawItemPicture(Painter& p, const ItemLook& look);

// Only the piece, skewer and topping at a place: for a bowl of several pieces.
void drawItemPiece(Painter& p, const Place& at, const ItemLook& look);

}  // namespace items

namespace items {

// Five pieces standing in a bowl whose broth is the ellipse (cx, cy, rx, rx * 0.22): daikon,
// egg, konnyaku, chikuwa and a kelp knot, their feet under the near half of the broth, which
// is drawn again over them in `broth` with an outline in `line`.
void drawPiecesInBowl(Painter& p, double cx, double cy, double rx, const Rgba& broth, const Rgba& line,
                      double lineWidth);

}  // namespace items
