#pragma once

#include <optional>

#include "autoplay/Move.h"
#include "drive/ScreenTree.h"

// Reading and scrolling the game's lists: the grids of pieces (three to a row, each tile with
// its number plate) and the lists of rows (staff, recommended sets).
namespace ListScroll {

// The first shown list (a table view) in `screen`.
const ScreenNode* list(const ScreenNode& screen);
// The number on a piece tile's plate, 0 when the node is not a tile.
int tileNumber(const ScreenNode& tile);
// The built tile of item `n` in a grid list, null when its row is not built.
const ScreenNode* itemTile(const ScreenNode& list, int n);
// Whether a touch at the node's centre lands in the list's visible box (with a margin).
bool inView(const ScreenNode& list, const ScreenNode& node);
// Which way item `n` lies from the rows in view: true further down the list, false up; nothing
// when it is in view or no tile is built.
std::optional<bool> towards(const ScreenNode& list, int n);
// A drag inside the list that brings the rows below (`down`) or above into view.
Move scroll(const ScreenNode& list, bool down, const std::string& why);

}  // namespace ListScroll
