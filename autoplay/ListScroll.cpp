#include "autoplay/ListScroll.h"

#include <cstdlib>

namespace ListScroll {

namespace {
// A touch this far inside the list's box is surely taken by the list.
constexpr float kMargin = 8;
const char* const kTile = "tmp_recipe_piece.png";
const char* const kPlate = "recipe_no_1.png";
}  // namespace

const ScreenNode* list(const ScreenNode& screen)
{
    return screen.find([](const ScreenNode& n) { return n.kind == "TableView" && n.shown(); });
}

int tileNumber(const ScreenNode& tile)
{
    if (tile.text != kTile) return 0;
    for (const auto& c : tile.children)
        if (c->text == kPlate)
            for (const auto& label : c->children)
                if (label->kind == "Label") return std::atoi(label->text.c_str());
    return 0;
}

const ScreenNode* itemTile(const ScreenNode& list, int n)
{
    return list.find([n](const ScreenNode& node) { return node.kind == "MenuItem" && tileNumber(node) == n; });
}

bool inView(const ScreenNode& list, const ScreenNode& node)
{
    return node.x >= list.x - list.w / 2 + kMargin && node.x <= list.x + list.w / 2 - kMargin &&
           node.y >= list.y - list.h / 2 + kMargin && node.y <= list.y + list.h / 2 - kMargin;
}

std::optional<bool> towards(const ScreenNode& list, int n)
{
    if (const ScreenNode* tile = itemTile(list, n); tile && inView(list, *tile)) return std::nullopt;
    int lowest = 0, highest = 0;
    for (const ScreenNode* tile : list.findAll([](const ScreenNode& node) { return tileNumber(node) > 0; })) {
        if (!inView(list, *tile)) continue;
        const int number = tileNumber(*tile);
        if (lowest == 0 || number < lowest) lowest = number;
        if (number > highest) highest = number;
    }
    if (highest == 0) {
        // Nothing in view: the rows built tell the way.
        const ScreenNode* tile = itemTile(list, n);
        if (!tile) return std::nullopt;
        return tile->y < list.y;
    }
    return n > highest;
}

Move scroll(const ScreenNode& list, bool down, const std::string& why)
{
    const float bottom = list.y - list.h / 2 + kMargin, top = list.y + list.h / 2 - kMargin;
    // Rows further down come into view when the content moves up: drag from low to high.
    return down ? Move::drag(list.x, bottom, list.x, top, why) : Move::drag(list.x, top, list.x, bottom, why);
}

}  // namespace ListScroll
