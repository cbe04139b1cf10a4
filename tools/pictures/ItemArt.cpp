// The hundred pieces of ゆげみ, each drawn from its row of the item table, with its number on
// a tag so that every picture can be told apart at a glance.
#include <cstdio>

#include "tools/pictures/ArtBook.h"
#include "tools/pictures/items/ItemPicture.h"

namespace {

void numberTag(Painter& p, int number)
{
    const double w = p.width(), h = p.height();
    const Rgba ink = Rgba::hex(0x5a3a1e);
    char label[8];
    std::snprintf(label, sizeof label, "%d", number);
    p.roundRect(w - 22, h - 15, 20, 13, 4);
    p.fill(Rgba::hex(0xfff8e6), true);
    p.stroke(ink, 1);
    p.text(label, w - 12, h - 8.5, 18, 11, ink, {}, 0, 10);
}

void item(Painter& p, const AssetEntry& e)
{
    auto numbers = ArtBook::numbers(e.param);
    const int number = numbers.empty() ? 1 : numbers[0];
    const items::ItemLook* look = items::findItemLook(number);
    if (!look) {
        // The item table lacks this number: say so, and draw the first item's look so the sheet
        // stays whole (the asset tests hold every catalogue item to a row of its own).
        std::fprintf(stderr, "assets.manifest:%d: item %d has no row in the item table\n", e.line, number);
        look = &items::itemLooks().front();
    }
    items::drawItemPicture(p, *look);
    // The small copies elsewhere (the recipe-book header) carry no tag.
    if (e.width >= 48) numberTag(p, number);
}

}  // namespace

void addItemArt(ArtBook& book)
{
    // draw() in PictureMain.cpp finds this function by the manifest entry's role, so the string
    // must match the role used there.
    book.add("item", item);
}
