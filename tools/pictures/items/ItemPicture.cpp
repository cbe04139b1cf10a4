/*
 * Paints an item as layers laid one over another, so the order of the calls decides what hides
 * what: broth, flames, skewer, pieces, topping, then twinkles. drawForm picks the painting
 * function for the look's form and gets back a Top, the spot and width on the piece where a
 * topping can rest. topping then works from that Top for what lies on the piece and from the Place
 * for what stands beside it. Sizes are fractions of the place's radius or the tile, so a picture
 * scales with the painter apart from a few fixed line widths.
 */
#include "tools/pictures/items/ItemPicture.h"

#include <cmath>

#include "tools/pictures/items/PieceForms.h"

namespace items {

namespace {

const Rgba kBroth = Rgba::hex(0xd99a3c);
const Rgba kGold = Rgba::hex(0xf2c230);
const Rgba kStick = Rgba::hex(0xe2c48a);

void broth(Painter& p, double cx, double cy, double rx, double ry, bool gold)
{
    // The dish goes down before the liquid. It is 1.35 ry high while its gradient ends at ry, so
    // the outermost rim keeps the end colours.
    if (gold) {
        // A lacquered gold dish for what only coins can buy.
        p.ellipse(cx, cy, rx * 1.08, ry * 1.35);
        p.fillVertical(kGold.lighter(0.4), kGold.darker(0.25), cy - ry, cy + ry, true);
        p.stroke(Rgba::hex(0x8a5a10), 1.2);
        p.ellipse(cx, cy - ry * 0.12, rx * 0.88, ry * 0.9);
        p.fill(Rgba::hex(0xb87818).withAlpha(0.55));
    }
    // In a gold dish the liquid shrinks to 0.82 by 0.8 and moves up by 0.12 ry. That is the centre
    // of the 0.88 by 0.9 shade just painted, so a ring of shade and the gold rim stay in sight
    // around it.
    p.ellipse(cx, cy - (gold ? ry * 0.12 : 0), rx * (gold ? 0.82 : 1), ry * (gold ? 0.8 : 1));
    p.fillVertical(kBroth.lighter(0.25).withAlpha(0.75), kBroth.darker(0.2).withAlpha(0.75), cy - ry, cy + ry);
}

void stick(Painter& p, double x0, double y0, double x1, double y1, double width)
{
    cairo_t* cr = p.cr();
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    // The first stroke keeps the path for the second. Being 1.4 wider, it leaves 0.7 of ink
    // showing along each side of the wood.
    p.stroke(kInk, width + 1.4, true);
    p.stroke(kStick, width);
}

void flames(Painter& p, const Place& at)
{
    cairo_t* cr = p.cr();
    for (int i = 0; i < 7; ++i) {
        // The angles run from 1.05 to 1.95 pi, which is the upper half because y grows downwards.
        // For i = 3 the angle is 1.5 pi: the base sits at cy - 0.45 r, the tip at cy - 1.05 r, and
        // the 0.08 taken off the angle leans the tip about 0.09 r to the left.
        double a = M_PI * (1.05 + i * 0.15);
        double bx = at.cx + at.r * 0.7 * std::cos(a), by = at.cy + at.r * 0.55 * std::sin(a) + at.r * 0.1;
        double tx = at.cx + at.r * 1.08 * std::cos(a - 0.08), ty = at.cy + at.r * 1.0 * std::sin(a) - at.r * 0.05;
        cairo_move_to(cr, bx - at.r * 0.16, by);
        cairo_curve_to(cr, bx - at.r * 0.12, by - at.r * 0.2, tx - at.r * 0.05, ty + at.r * 0.1, tx, ty);
        cairo_curve_to(cr, tx + at.r * 0.05, ty + at.r * 0.15, bx + at.r * 0.15, by - at.r * 0.2, bx + at.r * 0.16, by);
        cairo_close_path(cr);
    }
    // The seven tongues are closed shapes in one path, so a single gradient runs through them
    // together, from yellow at cy - r to red at cy.
    p.fillVertical(Rgba::hex(0xffd23a), Rgba::hex(0xe8361a), at.cy - at.r, at.cy, true);
    p.stroke(Rgba::hex(0xa8200e), 1);
}

void chili(Painter& p, double x, double y, double size, double turn)
{
    cairo_t* cr = p.cr();
    cairo_save(cr);
    // The pod is drawn around the origin, from -size to size, so it turns about its own middle.
    // The restore at the end puts the caller's coordinates back.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_move_to(cr, -size * 0.2, -size);
    cairo_curve_to(cr, size * 0.5, -size * 0.8, size * 0.4, size * 0.3, 0, size);
    cairo_curve_to(cr, size * 0.05, size * 0.2, -size * 0.45, -size * 0.5, -size * 0.2, -size);
    cairo_close_path(cr);
    p.fillVertical(Rgba::hex(0xf03a22), Rgba::hex(0xa8140c), -size, size, true);
    p.stroke(kInk, 0.9);
    cairo_move_to(cr, -size * 0.2, -size);
    cairo_line_to(cr, -size * 0.05, -size * 1.35);
    p.stroke(Rgba::hex(0x3a7a22), size * 0.3);
    cairo_restore(cr);
}

void drip(Painter& p, const Top& top, const Rgba& c, double depth)
{
    cairo_t* cr = p.cr();
    const double x0 = top.x - top.w * 0.45, x1 = top.x + top.w * 0.45, y = top.y;
    cairo_move_to(cr, x0, y);
    // Both control points lie half a depth above y, and a cubic reaches three quarters of that, so
    // the top of the puddle swells by 0.375 depth. The curves after it come back from right to
    // left as uneven hanging lobes.
    cairo_curve_to(cr, x0, y - depth * 0.5, x1, y - depth * 0.5, x1, y);
    cairo_curve_to(cr, x1, y + depth * 0.8, x1 - top.w * 0.1, y + depth * 1.3, x1 - top.w * 0.16, y + depth * 0.5);
    cairo_curve_to(cr, top.x, y + depth * 0.7, top.x - top.w * 0.1, y + depth * 1.6, top.x - top.w * 0.2,
                   y + depth * 0.6);
    cairo_curve_to(cr, x0 + top.w * 0.1, y + depth * 0.5, x0, y + depth * 0.9, x0, y);
    cairo_close_path(cr);
    p.fillVertical(c.lighter(0.25), c.darker(0.15), y - depth, y + depth * 1.5, true);
    p.stroke(kInk, 1);
    p.ellipse(top.x - top.w * 0.15, y - depth * 0.15, top.w * 0.12, depth * 0.12);
    p.fill({1, 1, 1, 0.55});
}

void topping(Painter& p, const Place& at, const ItemLook& look, const Top& top)
{
    cairo_t* cr = p.cr();
    // The flake and crumb sizes below are written for a radius of 24. At a radius of 48, s is 2
    // and a 4 becomes 8 units.
    const double s = at.r / 24.0;
    switch (look.topping) {
        case Topping::GoldLeaf:
            for (int i = 0; i < 9; ++i) {
                double x, y;
                scatter(look.number, i, x, y);
                // The flakes are centred half a radius below the top, which spreads them over the
                // front of the piece and not just along its upper edge.
                double fx = top.x + x * top.w * 0.42, fy = top.y + at.r * 0.5 + y * at.r * 0.6;
                cairo_move_to(cr, fx - 4 * s, fy - 1 * s);
                cairo_line_to(cr, fx + 1 * s, fy - 4 * s);
                cairo_line_to(cr, fx + 4.5 * s, fy + 0.5 * s);
                cairo_line_to(cr, fx - 0.5 * s, fy + 3.5 * s);
                cairo_close_path(cr);
            }
            p.fillVertical(Rgba::hex(0xfff2a0), Rgba::hex(0xd8a010), top.y, top.y + at.r, true);
            p.stroke(Rgba::hex(0x9a6a08), 0.6);
            break;
        case Topping::Truffle:
            for (int i = 0; i < 5; ++i) {
                double x, y;
                scatter(look.number + 2, i, x, y);
                double fx = top.x + x * top.w * 0.4, fy = top.y + at.r * 0.3 + y * at.r * 0.4;
                // The crumbs gather in one path, which is filled and outlined once after the loop.
                p.star(fx, fy, 3.2 * s, 2 * s, 6, i);
            }
            p.fill(Rgba::hex(0x1e1612), true);
            p.stroke(Rgba::hex(0x5a4a3a), 0.5);
            break;
        case Topping::Chili:
            chili(p, at.cx + at.r * 0.6, at.cy - at.r * 0.55, at.r * 0.28, 0.5);
            chili(p, at.cx - at.r * 0.72, at.cy - at.r * 0.4, at.r * 0.22, -0.4);
            break;
        // Tubes and sausages get nothing here because drawTube and drawSausage paint their own
        // cheese; a drip would be laid over it.
        case Topping::Cheese:
            if (look.form == Form::Slice) {
                // Sandwiched in the slice: it runs out over the near rim and down the side.
                drip(p, {top.x, top.y + at.r * 0.32, top.w * 0.5}, Rgba::hex(0xf8d448), at.r * 0.2);
            } else if (look.form != Form::Tube && look.form != Form::Sausage) {
                drip(p, top, Rgba::hex(0xf8d448), at.r * 0.22);
            }
            break;
        case Topping::Miso:
            // drawTube and drawPouch already paint miso along their own skin, so both forms are
            // left out.
            if (look.form != Form::Tube && look.form != Form::Pouch) drip(p, top, Rgba::hex(0x7a2a12), at.r * 0.2);
            break;
        case Topping::Sauce:
            drip(p, top, Rgba::hex(look.accent), at.r * 0.3);
            break;
        case Topping::Uni:
            for (int i = 0; i < 5; ++i) {
                // The lobes run from -0.28 to 0.28 of the width in steps of 0.14, less than their
                // 0.2 diameter, and the odd ones sit a little higher. Each is filled and inked
                // before the next, so every lobe overlaps the one to its left.
                p.ellipse(top.x - top.w * 0.28 + i * top.w * 0.14, top.y - at.r * 0.05 - (i % 2) * at.r * 0.05,
                          top.w * 0.1, at.r * 0.1);
                p.fillVertical(Rgba::hex(0xffb030), Rgba::hex(0xe07010), top.y - at.r * 0.2, top.y + at.r * 0.1, true);
                p.stroke(kInk, 0.7);
            }
            break;
        case Topping::FoieGras: {
            // A seared slice of foie gras on the daikon.
            const double y = top.y - at.r * 0.2, half = top.w * 0.4;
            p.roundRect(top.x - half, y - at.r * 0.22, half * 2, at.r * 0.42, at.r * 0.18);
            p.fillVertical(Rgba::hex(0xf4dcb4), Rgba::hex(0xc89456), y - at.r * 0.22, y + at.r * 0.2, true);
            p.stroke(kInk, inkWidth(at));
            // The seared crust on top.
            p.roundRect(top.x - half * 0.9, y - at.r * 0.2, half * 1.8, at.r * 0.13, at.r * 0.06);
            p.fill(Rgba::hex(0x8a4a1a).withAlpha(0.85));
            p.ellipse(top.x - half * 0.4, y + at.r * 0.02, half * 0.25, at.r * 0.05);
            p.fill({1, 1, 1, 0.5});
            break;
        }
        case Topping::Calyx:
            p.star(top.x, top.y + at.r * 0.05, at.r * 0.26, at.r * 0.08, 5, 0.3);
            p.fill(Rgba::hex(0x3e8a2a), true);
            p.stroke(kInk, 0.8);
            break;
        case Topping::Sparkles:
            twinkle(p, at.cx + at.r * 0.85, at.cy - at.r * 0.8, at.r * 0.2, {1, 1, 0.8, 1});
            twinkle(p, at.cx - at.r * 0.9, at.cy + at.r * 0.5, at.r * 0.15, {1, 1, 0.8, 1});
            break;
        default:
            break;  // the form draws its own (tie, wrap, toast, roe, filling, tail)
    }
}

}  // namespace

// A form needs a case here to be drawn. Without one nothing is painted, and topping is handed the
// empty Top from the last line. Slice and Roll share drawCylinder, which looks at the form again
// to tell them apart.
Top drawForm(Painter& p, const Place& at, const ItemLook& look)
{
    switch (look.form) {
        case Form::Knot:
            return drawKnot(p, at, look);
        case Form::Noodles:
            return drawNoodles(p, at, look);
        case Form::Slice:
        case Form::Roll:
            return drawCylinder(p, at, look);
        case Form::Block:
            return drawBlock(p, at, look);
        case Form::Wedge:
            return drawWedge(p, at, look);
        case Form::Ball:
            return drawBall(p, at, look);
        case Form::Egg:
            return drawEgg(p, at, look);
        case Form::HalfEgg:
            return drawHalfEgg(p, at, look);
        case Form::Tube:
            return drawTube(p, at, look);
        case Form::Sausage:
            return drawSausage(p, at, look);
        case Form::Pouch:
            return drawPouch(p, at, look);
        case Form::Patty:
            return drawPatty(p, at, look);
        case Form::Chunk:
            return drawChunk(p, at, look);
        case Form::Tentacle:
            return drawTentacle(p, at, look);
        case Form::Shell:
            return drawShell(p, at, look);
        case Form::CrabShell:
            return drawCrabShell(p, at, look);
        case Form::Oyster:
            return drawOyster(p, at, look);
        case Form::Lobster:
            return drawLobster(p, at, look);
        case Form::Fish:
            return drawFish(p, at, look);
        case Form::Puffer:
            return drawPuffer(p, at, look);
        case Form::Squid:
            return drawSquid(p, at, look);
        case Form::Mushroom:
            return drawMushroom(p, at, look);
        case Form::TallMushroom:
            return drawTallMushroom(p, at, look);
        case Form::Broccoli:
            return drawBroccoli(p, at, look);
        case Form::Corn:
            return drawCorn(p, at, look);
        case Form::Pepper:
            return drawPepper(p, at, look);
        case Form::Spears:
            return drawSpears(p, at, look);
        case Form::Drumstick:
            return drawDrumstick(p, at, look);
        case Form::Nuggets:
            return drawNuggets(p, at, look);
        case Form::Dumpling:
            return drawDumpling(p, at, look);
        case Form::Daifuku:
            return drawDaifuku(p, at, look);
        case Form::Bowl:
            return drawBowl(p, at, look);
        case Form::Star:
            return drawStar(p, at, look);
    }
    return {};
}

void drawItemPiece(Painter& p, const Place& at, const ItemLook& look)
{
    // The flames come first so that the piece covers their roots.
    if (look.topping == Topping::Flames) flames(p, at);
    if (look.skewered <= 0) {
        Top top = drawForm(p, at, look);
        topping(p, at, look, top);
        return;
    }
    // Pieces threaded down a bamboo skewer that pokes out at both ends.
    const int n = look.skewered;
    // The stick leans: its upper end is 0.18 r right of the centre and its lower end as far to the
    // left. It is painted before the pieces, so they look threaded on it.
    const double x0 = at.cx + at.r * 0.18, y0 = at.cy - at.r * 1.08;
    const double x1 = at.cx - at.r * 0.18, y1 = at.cy + at.r * 1.14;
    stick(p, x0, y0, x1, y1, std::max(1.2, at.r * 0.09));
    // The pieces shrink as their number grows so that they fit along the stick; four or more share
    // the 0.38 size.
    const double size = n == 1 ? 0.85 : n == 2 ? 0.64 : n == 3 ? 0.47 : 0.38;
    Top top;
    for (int i = 0; i < n; ++i) {
        // Three pieces sit at 0.22, 0.5 and 0.78 of the way down the stick. A single piece takes
        // the middle, which also avoids dividing by n - 1 = 0.
        const double t = n == 1 ? 0.5 : 0.22 + 0.56 * i / (n - 1);
        Place piece{x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, at.r * size};
        ItemLook one = look;
        // The colour is changed on a copy, so the caller's look and the next piece keep the
        // original body colour.
        if (look.alternate && i % 2 == 1) one.body = look.accent;
        Top t2 = drawForm(p, piece, one);
        // The topping goes on the uppermost piece only. It is still given the full place, so sizes
        // taken from at.r follow the whole skewer, while those taken from top.w follow the small
        // piece.
        if (i == 0) top = t2;
    }
    topping(p, at, look, top);
}

void drawItemPicture(Painter& p, const ItemLook& look)
{
    const double w = p.width(), h = p.height();
    // On a 100 by 100 tile the centre is (50, 46) and the radius 41. A skewer then runs from about
    // y = 1.7 to 92.7, which just stays on the tile.
    const Place at{w / 2, h * 0.46, std::min(w, h) * 0.41};
    broth(p, w / 2, h * 0.8, w * 0.42, h * 0.085, look.coinOnly);
    drawItemPiece(p, at, look);
    if (look.premium || look.coinOnly) {
        // The coin-only colour wins when an item is premium as well.
        const Rgba sparkle = look.coinOnly ? Rgba::hex(0xffe25a) : Rgba{1, 1, 0.9, 1};
        twinkle(p, w * 0.14, h * 0.16, w * 0.075, sparkle);
        p.star(w * 0.14, h * 0.16, w * 0.075, w * 0.021, 4);
        p.stroke(Rgba::hex(0xb8860b), 0.8);
        twinkle(p, w * 0.86, h * 0.1, w * 0.05, sparkle);
        p.star(w * 0.86, h * 0.1, w * 0.05, w * 0.014, 4);
        p.stroke(Rgba::hex(0xb8860b), 0.6);
    }
}

}  // namespace items

namespace items {

void drawPiecesInBowl(Painter& p, double cx, double cy, double rx, const Rgba& brothColor, const Rgba& line,
                      double lineWidth)
{
    // Back row first, then the front row overlapping it.
    static const struct {
        int number;
        // Positions and sizes are fractions of rx. With rx = 100 the last entry stands at (cx +
        // 58, cy - 12) with a radius of 26.
        double x, y, size;
    } kHeap[] = {{4, -0.28, -0.3, 0.3},
                 {5, 0.3, -0.3, 0.3},
                 {9, -0.56, -0.1, 0.27},
                 {2, 0.02, -0.08, 0.3},
                 {1, 0.58, -0.12, 0.26}};
    for (const auto& piece : kHeap) {
        const ItemLook* look = findItemLook(piece.number);
        // A number without a look leaves a gap in the heap; the other pieces are still drawn.
        if (!look) continue;
        const double r = rx * piece.size;
        drawItemPiece(p, {cx + piece.x * rx, cy + piece.y * rx, r}, *look);
    }
    // The near half of the broth covers the pieces' feet.
    cairo_t* cr = p.cr();
    const double ry = rx * 0.22;
    cairo_move_to(cr, cx - rx, cy);
    // Going from pi down to 0 passes through pi / 2, which is the lower, near half because y grows
    // downwards.
    ellipseArc(p, cx, cy, rx, ry, M_PI, 0, false);
    cairo_curve_to(cr, cx + rx * 0.5, cy - ry * 0.1, cx - rx * 0.5, cy - ry * 0.1, cx - rx, cy);
    cairo_close_path(cr);
    p.fill(brothColor);
    // The fill used up its path. Only the near arc is built again, so no line is drawn across the
    // surface where the broth meets the pieces.
    cairo_move_to(cr, cx - rx, cy);
    ellipseArc(p, cx, cy, rx, ry, M_PI, 0, false);
    p.stroke(line, lineWidth);
}

}  // namespace items
