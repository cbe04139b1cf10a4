// The program's icon for the desktop: a steaming red bowl of five ゆげみ under a navy shop
// curtain, on a warm tile. Drawn in proportion to its size, so every size of the icon theme
// comes from the same drawing.
#include <cmath>

#include "tools/pictures/ArtBook.h"
#include "tools/pictures/items/ItemPicture.h"

namespace {

const Rgba kLine = Rgba::hex(0x3a2414);

void steam(Painter& p, double x, double top, double bottom, double s)
{
    cairo_t* cr = p.cr();
    cairo_move_to(cr, x, bottom);
    cairo_curve_to(cr, x - s * 0.08, bottom - (bottom - top) * 0.35, x + s * 0.08, bottom - (bottom - top) * 0.65, x,
                   top);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    p.stroke({1, 1, 1, 0.85}, std::max(1.0, s * 0.045));
}

void appIcon(Painter& p, const AssetEntry&)
{
    const double s = p.width();
    cairo_t* cr = p.cr();
    const double line = std::max(0.6, s * 0.025);
    // The tile.
    p.roundRect(s * 0.03, s * 0.03, s * 0.94, s * 0.94, s * 0.2);
    p.fillVertical(Rgba::hex(0xffd27a), Rgba::hex(0xf28c28), s * 0.03, s * 0.97, true);
    p.stroke(Rgba::hex(0xb85c12), line);
    // The shop curtain along the top, clipped to the tile's corners.
    cairo_save(cr);
    p.roundRect(s * 0.03, s * 0.03, s * 0.94, s * 0.94, s * 0.2);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, s, s * 0.27);
    p.fill(Rgba::hex(0x2b4a8a));
    for (int i = 1; i < 3; ++i) {
        cairo_rectangle(cr, s * i / 3.0 - s * 0.01, s * 0.08, s * 0.02, s * 0.19);
        p.fill(Rgba::hex(0x1c3366));
    }
    cairo_restore(cr);
    if (s >= 12) p.text("ゆげみ", s / 2, s * 0.165, s * 0.7, s * 0.16, {1, 1, 1, 1}, {}, 0, s * 0.2);
    // Steam above the bowl.
    for (double dx : {-0.16, 0.0, 0.16}) steam(p, s * (0.5 + dx), s * 0.33, s * 0.53, s);
    // The bowl with its five pieces.
    const double bx = s / 2, by = s * 0.6, br = s * 0.34;
    cairo_new_sub_path(cr);
    cairo_arc(cr, bx, by, br, 0, M_PI);
    cairo_close_path(cr);
    p.fillVertical(Rgba::hex(0xd9463b), Rgba::hex(0x8a2018), by, by + br, true);
    p.stroke(kLine, line);
    p.ellipse(bx, by, br, br * 0.22);
    p.fill(Rgba::hex(0xf2c46a), true);
    p.stroke(kLine, line);
    items::drawPiecesInBowl(p, bx, by, br, Rgba::hex(0xf2c46a), kLine, line);
}

}  // namespace

void addAppIconArt(ArtBook& book)
{
    book.add("appicon", appIcon);
}
