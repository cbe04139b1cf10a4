// Buttons, icons, panels, rows, signs and the other pieces of the game's screens.
#include <cmath>

#include "tools/pictures/ArtBook.h"

namespace {

const Rgba kWhite{1, 1, 1, 1};
const Rgba kInk = Rgba::hex(0x4a2a14);
// Rgba::named runs here while the program's globals are still being set up, so it must not depend
// on a global of another source file that may not be built yet.
const Rgba kCream = Rgba::named("cream");

// Reads the entry's param as a colour name, with the fallback only for an empty param. Drawers
// that use param as a style word or a number must handle it before calling this, or the word is
// looked up as a colour.
Rgba paramColor(const AssetEntry& e, const std::string& fallback = "orange")
{
    return Rgba::named(e.param.empty() ? fallback : e.param);
}

// Draws back to front. The shadow reaches down to h while the panel stops at h - 2, so a strip of
// two pixels shows below it. The caption is centred on the panel, not on the whole picture, hence
// (h - 2) / 2.
void button(Painter& p, const AssetEntry& e)
{
    Rgba base = paramColor(e);
    double w = p.width(), h = p.height();
    p.roundRect(1, 3, w - 2, h - 3, h * 0.35);
    p.fill(base.darker(0.5).withAlpha(0.6));  // drop shadow
    p.glossyPanel(0, 0, w, h - 2, h * 0.35, base);
    // The outline grows with the button but stays at least one pixel: a height of 40 gives 2, a
    // height of 12 would give 0.6 and is raised to 1.
    p.text(e.caption, w / 2, (h - 2) / 2, w * 0.86, h * 0.7, kWhite, base.darker(0.55), std::max(1.0, h * 0.05),
           h * 0.55);
}

// Takes every measure from the width, so the picture has to be square. With the radius w / 2 - 2,
// the shadow, moved down by 1.5, ends at w - 0.5, and the 3-pixel rim reaches half a pixel from
// the edge: both just fit.
void roundButton(Painter& p, const AssetEntry& e)
{
    Rgba base = paramColor(e);
    double w = p.width(), r = w / 2 - 2;
    p.circle(w / 2, w / 2 + 1.5, r);
    p.fill(base.darker(0.5).withAlpha(0.6));
    p.circle(w / 2, w / 2, r);
    p.fillVertical(base.lighter(0.3), base.darker(0.1), 0, w, true);
    p.stroke(base.darker(0.45), 3);
    p.ellipse(w / 2, w * 0.32, r * 0.7, r * 0.35);
    p.fill({1, 1, 1, 0.3});
    // A small emblem above the word: a pot for investment, a person for staff.
    if (e.name == "shop_up.png") {
        p.star(w / 2, w * 0.3, w * 0.13, w * 0.06);
        p.fill(Rgba::named("gold"));
    } else {
        // Any name other than shop_up.png gets this head and shoulders. The head ends at 0.34 w
        // and the shoulders start at 0.35 w, so the two translucent shapes do not overlap into a
        // brighter patch.
        p.circle(w / 2, w * 0.26, w * 0.08);
        p.fill(kWhite.withAlpha(0.9));
        p.ellipse(w / 2, w * 0.42, w * 0.14, w * 0.07);
        p.fill(kWhite.withAlpha(0.9));
    }
    p.text(e.caption, w / 2, w * 0.66, w * 0.8, w * 0.34, kWhite, base.darker(0.55), 1.5, w * 0.26);
}

// Puts a coin at the left end and leaves the rest of the face blank; the entry's caption is not
// drawn. At a height of 40 the coin is centred at x = 22 with radius 12, so it covers 10 to 34.
void coinButton(Painter& p, const AssetEntry& e)
{
    Rgba base = paramColor(e, "gold");
    double w = p.width(), h = p.height();
    p.glossyPanel(0, 0, w, h, h * 0.35, base);
    double r = h * 0.3;
    p.circle(h * 0.55, h / 2, r);
    p.fill(Rgba::hex(0xffe066), true);
    p.stroke(Rgba::hex(0xa4760a), 1.5);
    p.text("ゆ", h * 0.55, h / 2, r * 1.4, r * 1.4, Rgba::hex(0xa4760a), {}, 0, r * 1.3);
}

// Draws both states of a tab: the flag changes the shades, the rim and the glyph's strength but no
// position, so the pictures can replace each other without a jump. The glyph is set in fixed
// pixels and ends at y = 28, while the caption's box starts at 0.55 h, so a tab lower than about
// 51 pixels would have them overlap.
void tab(Painter& p, const AssetEntry& e, bool on)
{
    Rgba base = paramColor(e);
    if (!on) base = base.lighter(0.15).darker(0.25);
    double w = p.width(), h = p.height();
    p.roundRect(2, 2, w - 4, h - 4, 10);
    p.fillVertical(base.lighter(on ? 0.35 : 0.1), base.darker(on ? 0.05 : 0.25), 0, h, true);
    p.stroke(on ? Rgba::hex(0xfff2b0) : base.darker(0.5), on ? 3 : 2);
    // A simple glyph per tab above the caption.
    cairo_t* cr = p.cr();
    Rgba g = kWhite.withAlpha(on ? 1 : 0.75);
    // The glyph is picked by a piece of the file name, and the first match wins, in the order
    // shop, study, recipe. Renaming a picture can therefore change its drawing; a name with none
    // of these words gets the star.
    if (e.name.find("shop") != std::string::npos) {
        p.roundRect(w / 2 - 12, 10, 24, 6, 2);
        p.fill(g);
        p.roundRect(w / 2 - 9, 16, 18, 12, 1);
        // Scales the alpha already in g instead of setting a fixed one, so the paler half stays in
        // proportion on a tab that is off: 0.75 * 0.7 = 0.525.
        p.fill(g.withAlpha(g.a * 0.7));
    } else if (e.name.find("study") != std::string::npos) {
        // A flask: a straight neck 8 pixels wide from y = 8 to 15, then sides that spread to a
        // base 22 pixels wide at y = 28.
        cairo_move_to(cr, w / 2 - 4, 8);
        cairo_line_to(cr, w / 2 + 4, 8);
        cairo_line_to(cr, w / 2 + 4, 15);
        cairo_line_to(cr, w / 2 + 11, 28);
        cairo_line_to(cr, w / 2 - 11, 28);
        cairo_line_to(cr, w / 2 - 4, 15);
        cairo_close_path(cr);
        p.fill(g);
    } else if (e.name.find("recipe") != std::string::npos) {
        p.roundRect(w / 2 - 12, 8, 11, 20, 2);
        p.fill(g);
        p.roundRect(w / 2 + 1, 8, 11, 20, 2);
        p.fill(g.withAlpha(g.a * 0.8));
    } else {
        p.star(w / 2, 18, 10, 4.5);
        p.fill(on ? Rgba::named("gold").lighter(0.3) : g);
    }
    p.text(e.caption, w / 2, h * 0.72, w * 0.9, h * 0.34, kWhite, base.darker(0.6), 1.5, 15);
}

// The caption serves as the icon's picture. The red bar is drawn last so that it crosses over the
// caption, and only for names containing "speaker_off"; another "_off" name gets no bar here,
// unlike in bellIcon.
void icon(Painter& p, const AssetEntry& e)
{
    Rgba base = paramColor(e);
    double w = p.width();
    p.roundRect(1, 1, w - 2, w - 2, w * 0.25);
    p.fillVertical(base.lighter(0.3), base.darker(0.15), 0, w, true);
    p.stroke(kWhite, 2.5);
    p.text(e.caption, w / 2, w / 2, w * 0.75, w * 0.75, kWhite, base.darker(0.5), 1.5, w * 0.6);
    if (e.name.find("speaker_off") != std::string::npos) {
        cairo_move_to(p.cr(), w * 0.22, w * 0.22);
        cairo_line_to(p.cr(), w * 0.78, w * 0.78);
        p.stroke(Rgba::named("red"), 4);
    }
}

// A switch icon with a bell (notifications) instead of a word; "_off" in the name crosses it out.
void bellIcon(Painter& p, const AssetEntry& e)
{
    Rgba base = paramColor(e);
    double w = p.width();
    cairo_t* cr = p.cr();
    p.roundRect(1, 1, w - 2, w - 2, w * 0.25);
    p.fillVertical(base.lighter(0.3), base.darker(0.15), 0, w, true);
    p.stroke(kWhite, 2.5);
    // The bell: a dome that flares into its rim, the knob on top and the clapper below.
    cairo_move_to(cr, w * 0.22, w * 0.68);
    // Three curves run from the left end of the rim over the dome to the right end, mirrored about
    // the middle (0.22 and 0.78, 0.32 and 0.68). Closing the path draws the flat rim, so a changed
    // point needs its mirror changed too.
    cairo_curve_to(cr, w * 0.3, w * 0.6, w * 0.3, w * 0.5, w * 0.32, w * 0.42);
    cairo_curve_to(cr, w * 0.35, w * 0.22, w * 0.65, w * 0.22, w * 0.68, w * 0.42);
    cairo_curve_to(cr, w * 0.7, w * 0.5, w * 0.7, w * 0.6, w * 0.78, w * 0.68);
    cairo_close_path(cr);
    p.fill(kWhite, true);
    p.stroke(base.darker(0.5), 1.5);
    // The dome's highest point lies at 0.27 w, halfway along the middle curve, and the knob spans
    // 0.17 w to 0.27 w, so it just rests on top.
    p.circle(w / 2, w * 0.22, w * 0.05);
    p.fill(kWhite, true);
    p.stroke(base.darker(0.5), 1.2);
    // Centred below the rim at 0.68 w and drawn after the dome. It spans 0.67 w to 0.81 w, so
    // nearly all of it hangs out underneath.
    p.circle(w / 2, w * 0.74, w * 0.07);
    p.fill(kWhite, true);
    p.stroke(base.darker(0.5), 1.2);
    if (e.name.find("_off") != std::string::npos) {
        cairo_move_to(cr, w * 0.22, w * 0.22);
        cairo_line_to(cr, w * 0.78, w * 0.78);
        p.stroke(Rgba::named("red"), 4);
    }
}

// Draws a padlock from the width alone. In cairo's coordinates y grows downwards, so the arc from
// pi to 2 pi is the upper half of the circle. Its ends stop at 0.42 w, just inside the body that
// starts at 0.4 w, and the body is painted afterwards to hide them.
void key(Painter& p, const AssetEntry&)
{
    double w = p.width();
    Rgba gold = Rgba::named("gold");
    cairo_t* cr = p.cr();
    // Padlock: shackle and body.
    cairo_arc(cr, w / 2, w * 0.42, w * 0.22, M_PI, 2 * M_PI);
    p.stroke(Rgba::hex(0x9a9a9a), w * 0.1);
    p.roundRect(w * 0.18, w * 0.4, w * 0.64, w * 0.5, w * 0.1);
    p.fillVertical(gold.lighter(0.3), gold.darker(0.2), w * 0.4, w * 0.9, true);
    p.stroke(gold.darker(0.5), std::max(1.0, w * 0.05));
    // The keyhole is a disc with a slot that starts at the disc's centre, so the two shapes merge
    // into one.
    p.circle(w / 2, w * 0.6, w * 0.07);
    p.fill(kInk);
    p.roundRect(w / 2 - w * 0.03, w * 0.6, w * 0.06, w * 0.16, 1);
    p.fill(kInk);
}

// Dims whatever lies beneath with a translucent disc and sets a small padlock on it. The padlock
// repeats the proportions of key(), scaled by s and moved to x0, y0, but without keyhole or body
// outline; a change of shape has to be made in both, and in rowLock().
void lockCover(Painter& p, const AssetEntry&)
{
    double w = p.width();
    p.circle(w / 2, w / 2, w / 2 - 1);
    p.fill({0.1, 0.1, 0.1, 0.55});
    // The padlock in the middle half of the cover.
    double s = w * 0.5, x0 = w * 0.25, y0 = w * 0.22;
    Rgba gold = Rgba::named("gold");
    // For a width of 80, s is 40, x0 is 20 and y0 is 17.6, which puts the shackle's centre at 40,
    // 34.4 with radius 8.8. The lock fills 0.2 s to 0.9 s of its square, so y0 at 0.22 w brings
    // its middle to 0.495 w, almost the disc's centre.
    cairo_arc(p.cr(), x0 + s / 2, y0 + s * 0.42, s * 0.22, M_PI, 2 * M_PI);
    p.stroke(Rgba::hex(0xc0c0c0), s * 0.1);
    p.roundRect(x0 + s * 0.18, y0 + s * 0.4, s * 0.64, s * 0.5, s * 0.1);
    p.fillVertical(gold.lighter(0.3), gold.darker(0.2), y0 + s * 0.4, y0 + s * 0.9);
}

void cancelBadge(Painter& p, const AssetEntry&)
{
    double w = p.width();
    p.circle(w / 2, w / 2, w / 2 - 1);
    p.fill(Rgba::named("red"), true);
    p.stroke(kWhite, 1.5);
    cairo_move_to(p.cr(), w * 0.32, w * 0.32);
    cairo_line_to(p.cr(), w * 0.68, w * 0.68);
    // The second move starts a new subpath, so one stroke draws both bars of the cross without a
    // line joining them.
    cairo_move_to(p.cr(), w * 0.68, w * 0.32);
    cairo_line_to(p.cr(), w * 0.32, w * 0.68);
    p.stroke(kWhite, 2.2);
}

void topBar(Painter& p, const AssetEntry&)
{
    double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fillVertical(Rgba::hex(0x7a4a2a), Rgba::hex(0x5a3218), 0, h);
    cairo_rectangle(p.cr(), 0, h - 3, w, 3);
    p.fill(Rgba::hex(0xe7b416));
    // Faint plank seams every 16 pixels, starting half a step in. They run from y = 3 to h - 5 and
    // so stop two pixels short of the gold line at the bottom.
    for (double x = 8; x < w; x += 16) {
        cairo_rectangle(p.cr(), x, 3, 1, h - 8);
        p.fill({0, 0, 0, 0.12});
    }
}

// A pill with a coin at its left end; the space to the right is left empty and no caption is
// drawn. The param "coin" selects the ゆ coin, anything else the 両 coin.
void counterBox(Painter& p, const AssetEntry& e)
{
    double w = p.width(), h = p.height();
    p.roundRect(1, 1, w - 2, h - 2, h / 2);
    p.fill(kCream, true);
    p.stroke(Rgba::hex(0x3a2010), 2);
    double r = h * 0.36;
    // This path is started before the branch and painted inside it. Both branches have to fill and
    // stroke it, or the circle would carry over into the next shape.
    p.circle(h / 2, h / 2, r);
    if (e.param == "coin") {
        p.fill(Rgba::hex(0xffd23f), true);
        p.stroke(Rgba::hex(0xa4760a), 1.5);
        p.text("ゆ", h / 2, h / 2, r * 1.5, r * 1.5, Rgba::hex(0x8a5a00), {}, 0, r * 1.4);
    } else {
        p.fill(Rgba::hex(0xf2b33d), true);
        p.stroke(Rgba::hex(0x8a5a00), 1.5);
        p.text("両", h / 2, h / 2, r * 1.5, r * 1.5, Rgba::hex(0x6a3a00), {}, 0, r * 1.3);
    }
}

void tabBar(Painter& p, const AssetEntry&)
{
    double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fillVertical(Rgba::hex(0x5a3218), Rgba::hex(0x3a1e0c), 0, h);
    cairo_rectangle(p.cr(), 0, 0, w, 3);
    p.fill(Rgba::hex(0xe7b416));
}

// The strip under the tab bar: the tab bar's dark wood with a cream board where the footer's
// texts stand.
void footer(Painter& p, const AssetEntry&)
{
    double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fillVertical(Rgba::hex(0x3a1e0c), Rgba::hex(0x2a1406), 0, h);
    // The seams cover the full width, but the cream board painted next hides their middle, so they
    // show only in the margin around it.
    for (double x = 8; x < w; x += 16) {
        cairo_rectangle(p.cr(), x, 0, 1, h);
        p.fill({0, 0, 0, 0.12});
    }
    p.roundRect(10, 6, w - 20, h - 12, 8);
    p.fillVertical(kCream.lighter(0.1), kCream.darker(0.06), 6, h - 6, true);
    p.stroke(Rgba::hex(0xe7b416), 2);
}

void levelSign(Painter& p, const AssetEntry& e)
{
    // Only the first number in param counts; a param without numbers means level 1.
    int level = ArtBook::numbers(e.param).empty() ? 1 : ArtBook::numbers(e.param)[0];
    // Each level moves the hue on by 0.07: level 1 gives 0.15, level 5 gives 0.43. Level 13, at
    // 0.99, is the last one below a full turn.
    Rgba base = Rgba::hsv(0.08 + level * 0.07, 0.7, 0.85);
    double w = p.width(), h = p.height();
    p.glossyPanel(0, 0, w, h, h / 2, base);
    p.text(e.caption, w / 2, h / 2, w * 0.85, h * 0.8, kWhite, base.darker(0.6), 1.5, h * 0.7);
}

// The board grows richer with the level, read as in levelSign(). The wood is darkened by 0.05 per
// level, gold studs appear from level 4, and from level 7 the rim turns gold and thicker as well,
// so a level 7 board has both.
void nameSign(Painter& p, const AssetEntry& e)
{
    int level = ArtBook::numbers(e.param).empty() ? 1 : ArtBook::numbers(e.param)[0];
    double w = p.width(), h = p.height();
    Rgba wood = Rgba::named("wood").darker(0.05 * level);
    p.roundRect(1, 1, w - 2, h - 2, 4);
    p.fillVertical(wood.lighter(0.2), wood.darker(0.2), 0, h, true);
    p.stroke(level >= 7 ? Rgba::named("gold") : wood.darker(0.5), level >= 7 ? 3 : 2);
    // Richer shops get gold studs at the ends of the board.
    if (level >= 4) {
        // Both values must be double: with a plain 7 the braces would mix int and double, and the
        // loop would not compile.
        for (double x : {7.0, w - 7}) {
            p.circle(x, h / 2, 2.5);
            p.fill(Rgba::named("gold"));
        }
    }
    p.text(e.caption, w / 2, h / 2, w * 0.85, h * 0.85, Rgba::hex(0xfff4dc), kInk, 1.5, h * 0.72);
}

void header(Painter& p, const AssetEntry& e)
{
    Rgba base = paramColor(e);
    double w = p.width(), h = p.height();
    cairo_t* cr = p.cr();
    // A ribbon banner with folded ends.
    cairo_move_to(cr, 0, h * 0.2);
    cairo_line_to(cr, w * 0.1, h * 0.2);
    cairo_line_to(cr, w * 0.1, h * 0.95);
    cairo_line_to(cr, 0, h * 0.95);
    cairo_line_to(cr, w * 0.04, h * 0.58);
    cairo_close_path(cr);
    // The right fold mirrors the left one and joins the same path, so one fill colours both. The
    // folds reach inwards to 0.1 w while the band starts at 0.06 w; painting the band afterwards
    // covers their inner ends and makes them seem to pass behind it.
    cairo_move_to(cr, w, h * 0.2);
    cairo_line_to(cr, w * 0.9, h * 0.2);
    cairo_line_to(cr, w * 0.9, h * 0.95);
    cairo_line_to(cr, w, h * 0.95);
    cairo_line_to(cr, w * 0.96, h * 0.58);
    cairo_close_path(cr);
    p.fill(base.darker(0.35));
    p.roundRect(w * 0.06, 1, w * 0.88, h * 0.85, 6);
    p.fillVertical(base.lighter(0.25), base.darker(0.1), 0, h, true);
    p.stroke(base.darker(0.5), 2);
    p.text(e.caption, w / 2, h * 0.43, w * 0.78, h * 0.7, kWhite, base.darker(0.6), 1.8, h * 0.55);
}

// A full-width title bar; the screens put their back button on its left end.
void titleBar(Painter& p, const AssetEntry& e)
{
    Rgba base = paramColor(e);
    double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h - 4);
    p.fillVertical(base.lighter(0.2), base.darker(0.2), 0, h - 4);
    cairo_rectangle(p.cr(), 0, h - 4, w, 4);
    p.fill(Rgba::named("gold"));
    // A translucent sheen over the upper part of the bar, laid down before the caption so that the
    // letters are not whitened.
    cairo_rectangle(p.cr(), 0, h * 0.08, w, (h - 4) * 0.35);
    p.fill({1, 1, 1, 0.18});
    // The caption is centred above the 4-pixel gold line and limited to 0.55 w. On a bar 640 wide
    // that leaves 144 pixels free at each end, the left one for the back button.
    p.text(e.caption, w / 2, (h - 4) / 2, w * 0.55, h * 0.7, kWhite, base.darker(0.6), 2, h * 0.55);
}

// The white is slightly translucent, so the goods beneath still show faintly. Two red frames, a
// thick one and a thin one inside it, give the look of a stamped sign.
void soldOut(Painter& p, const AssetEntry& e)
{
    double w = p.width(), h = p.height();
    Rgba red = Rgba::named("red");
    p.roundRect(3, 3, w - 6, h - 6, 8);
    p.fill(kWhite.withAlpha(0.92), true);
    p.stroke(red, 4);
    p.roundRect(8, 8, w - 16, h - 16, 5);
    p.stroke(red, 1.5);
    p.text(e.caption, w / 2, h / 2, w * 0.8, h * 0.75, red, {}, 0, h * 0.7);
}

void tagSign(Painter& p, const AssetEntry& e)
{
    double w = p.width(), h = p.height();
    p.roundRect(1, 1, w - 2, h - 2, 4);
    p.fill(Rgba::hex(0xfff8e8), true);
    p.stroke(Rgba::named("red"), 2);
    p.text(e.caption, w / 2, h / 2, w * 0.85, h * 0.8, Rgba::named("red"), {}, 0, h * 0.7);
}

void panel(Painter& p, const AssetEntry& e)
{
    double w = p.width(), h = p.height();
    // "tile" and "lab" are styles, not colours, so they are dealt with and returned from before
    // paramColor could look them up as colour names.
    if (e.param == "tile") {
        p.roundRect(1, 1, w - 2, h - 2, 6);
        p.fill(Rgba::hex(0xfffaf0), true);
        p.stroke(Rgba::hex(0xc8955a), 2);
        return;
    }
    if (e.param == "lab") {
        p.roundRect(1, 1, w - 2, h - 2, 10);
        p.fillVertical(Rgba::hex(0x2f7d78), Rgba::hex(0x1d5753), 0, h, true);
        p.stroke(Rgba::hex(0xbfe9e4), 2);
        return;
    }
    Rgba base = paramColor(e, "cream");
    // The corner radius follows the shorter side, so a long low panel keeps its corners in
    // proportion. The inner line uses a smaller factor, 0.09, because it lies further in.
    p.roundRect(1.5, 1.5, w - 3, h - 3, std::min(w, h) * 0.12);
    p.fillVertical(base.lighter(0.3), base.darker(0.05), 0, h, true);
    p.stroke(Rgba::hex(0xa0683a), 3);
    p.roundRect(5, 5, w - 10, h - 10, std::min(w, h) * 0.09);
    p.stroke(Rgba::hex(0xd9b07a), 1);
}

void rankBadge(Painter& p, const AssetEntry& e)
{
    static const unsigned colours[] = {0x3aa856, 0xe7a016, 0xe06a1e, 0x8e8e8e};
    int rank = ArtBook::numbers(e.param).empty() ? 1 : ArtBook::numbers(e.param)[0];
    // The rank counts from 1 and the table from 0. Clamping keeps the index inside the four
    // colours: 0 gives the first, 9 gives the last. A fifth colour needs the upper bound raised
    // too.
    Rgba base = Rgba::hex(colours[std::clamp(rank, 1, 4) - 1]);
    double w = p.width(), h = p.height();
    p.glossyPanel(0, 0, w, h, h / 2, base);
    // Condensed, so that the longest mark (できない) keeps the full height the badge allows: it
    // is shown at half its size, and must still read as large as the tab bar's labels.
    constexpr double kCondensed = 0.8;
    cairo_save(p.cr());
    // The origin moves to the middle before the scaling, so the text, drawn at x = 0, is squeezed
    // evenly from both sides.
    cairo_translate(p.cr(), w / 2, 0);
    cairo_scale(p.cr(), kCondensed, 1);
    // The width limit is divided by the squeeze because it is measured in the scaled coordinates:
    // on a badge 100 wide it is 112.5 units, which come out as 90 pixels.
    p.text(e.caption, 0, h / 2, w * 0.9 / kCondensed, h * 0.8, kWhite, base.darker(0.65), h * 0.05, h * 0.68);
    cairo_restore(p.cr());
}

void balloonTop(Painter& p, const AssetEntry&)
{
    double w = p.width(), h = p.height();
    // Clip first: cairo_clip consumes the current path, which must then be the rounded top alone.
    cairo_save(p.cr());
    cairo_rectangle(p.cr(), 0, 0, w, h);
    cairo_clip(p.cr());
    // Twice as high as the picture, so the lower corners and bottom edge fall outside the clip.
    // The outline thus stays open at the bottom, where balloonMid() continues it.
    p.roundRect(1.5, 1.5, w - 3, h * 2, std::min(12.0, h));
    p.fill(kWhite, true);
    p.stroke(Rgba::hex(0x7a4a2a), 2.5);
    cairo_restore(p.cr());
}

// Strokes the two sides only, since a line along the top or bottom would show as a seam between
// the pieces. The inset of 1.5, the line width and the colour have to match balloonTop() and
// balloonBottom(), or the outline breaks at the joints.
void balloonMid(Painter& p, const AssetEntry&)
{
    double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 1.5, 0, w - 3, h);
    p.fill(kWhite);
    cairo_move_to(p.cr(), 1.5, 0);
    cairo_line_to(p.cr(), 1.5, h);
    cairo_move_to(p.cr(), w - 1.5, 0);
    cairo_line_to(p.cr(), w - 1.5, h);
    p.stroke(Rgba::hex(0x7a4a2a), 2.5);
}

void balloonBottom(Painter& p, const AssetEntry&)
{
    double w = p.width(), h = p.height();
    double body = h * 0.55;
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, body);
    cairo_clip(cr);
    // The mirror case of balloonTop(): the shape starts above the picture, so its upper corners
    // are clipped away. At a height of 40, body is 22 and the shape runs from -22 to 20.5, leaving
    // room for half of the outline.
    p.roundRect(1.5, -body, w - 3, body * 2 - 1.5, std::min(12.0, body));
    p.fill(kWhite, true);
    p.stroke(Rgba::hex(0x7a4a2a), 2.5);
    cairo_restore(cr);
    // The tail, pointing down towards the speaker at the right.
    cairo_move_to(cr, w * 0.72, body - 2);
    // The clip has been lifted by now, as the tail hangs below body. Its path is left open at the
    // top, so the stroke draws the two slanting sides and no line across the mouth.
    cairo_line_to(cr, w * 0.86, h - 1);
    cairo_line_to(cr, w * 0.8, body - 2);
    p.fill(kWhite, true);
    p.stroke(Rgba::hex(0x7a4a2a), 2.5);
    // Wipes out the balloon's bottom outline between the tail's sides so that the two run
    // together. At a height of 40 the patch covers y = 18 to 21.5 over an outline centred on 20.5.
    // It must come after both strokes.
    cairo_rectangle(cr, w * 0.72 + 1.5, body - 4, w * 0.08 - 3, 3.5);
    p.fill(kWhite);
}

void numPlate(Painter& p, const AssetEntry&)
{
    double w = p.width(), h = p.height();
    p.roundRect(0.5, 0.5, w - 1, h - 1, h * 0.35);
    p.fill(Rgba::hex(0x7a4a2a), true);
    p.stroke(Rgba::hex(0xe7b416), 1);
}

// The caption sits left of the middle: its box runs from 0.06 w to 0.66 w, and the right third of
// the plate stays blank.
void plate(Painter& p, const AssetEntry& e)
{
    double w = p.width(), h = p.height();
    p.roundRect(1, 1, w - 2, h - 2, h / 2);
    p.fill(kCream, true);
    p.stroke(Rgba::named("green").darker(0.3), 2);
    p.text(e.caption, w * 0.36, h / 2, w * 0.6, h * 0.7, Rgba::named("green").darker(0.4), {}, 0, h * 0.5);
}

void question(Painter& p, const AssetEntry& e)
{
    bool gold = e.param == "gold";
    // Taken from the shorter side, so the disc stays round and inside a picture that is not
    // square.
    double w = p.width(), h = p.height(), r = std::min(w, h) * 0.44;
    Rgba base = gold ? Rgba::named("gold") : Rgba::hex(0xb0b0b8);
    p.circle(w / 2, h / 2, r);
    p.fillVertical(base.lighter(0.45), base.darker(0.2), h / 2 - r, h / 2 + r, true);
    p.stroke(base.darker(0.45), 3);
    if (gold) {
        p.star(w * 0.78, h * 0.2, r * 0.22, r * 0.09);
        p.fill(kWhite);
    }
    p.text(e.caption, w / 2, h / 2, r * 1.4, r * 1.4, kWhite, base.darker(0.55), 2, r * 1.4);
}

void window(Painter& p, const AssetEntry& e)
{
    double w = p.width(), h = p.height();
    p.roundRect(3, 5, w - 6, h - 7, 16);
    p.fill({0, 0, 0, 0.3});
    p.roundRect(2, 2, w - 4, h - 6, 16);
    p.fillVertical(Rgba::hex(0xfff8e6), Rgba::hex(0xf6e2b8), 0, h, true);
    p.stroke(Rgba::hex(0x8d5a3b), 4);
    p.roundRect(9, 9, w - 18, h - 20, 11);
    p.stroke(Rgba::hex(0xe0a84e), 1.5);
    // Corner knots in a colour per style.
    Rgba knot = e.param == "3" ? Rgba::named("red") : e.param == "2" ? Rgba::named("teal") : Rgba::named("orange");
    // Only the two top corners get a knot. Its colour is all that param changes in this window:
    // "3" is red, "2" teal, anything else orange.
    for (double x : {16.0, w - 16}) {
        p.circle(x, 16, 4);
        p.fill(knot);
    }
}

void pointer(Painter& p, const AssetEntry& e)
{
    double w = p.width(), h = p.height();
    bool second = e.param == "2";
    // The second picture is the pressed pose, with the finger 4 pixels lower.
    double dy = second ? 4 : 0;
    cairo_t* cr = p.cr();
    // A hand pointing up: finger, then the fist.
    p.roundRect(w * 0.38, 2 + dy, w * 0.24, h * 0.5, w * 0.12);
    p.fill(Rgba::hex(0xffe2c4), true);
    p.stroke(Rgba::hex(0x7a4a2a), 2);
    // Subtracting dy from the height cancels the shift at the lower edge, so the fist's bottom
    // stays at 0.92 h in both poses and only the upper parts move. The fist is painted over the
    // finger's lower end to join them.
    p.roundRect(w * 0.2, h * 0.42 + dy, w * 0.6, h * 0.5 - dy, w * 0.16);
    p.fill(Rgba::hex(0xffe2c4), true);
    p.stroke(Rgba::hex(0x7a4a2a), 2);
    cairo_move_to(cr, w * 0.36, h * 0.6 + dy);
    cairo_line_to(cr, w * 0.64, h * 0.6 + dy);
    p.stroke(Rgba::hex(0xc08a6a), 1.2);
}

// Both variants share one outline and differ only in the shade of blue, so swapping them makes the
// arrow blink in place.
void arrow(Painter& p, const AssetEntry& e)
{
    double w = p.width(), h = p.height();
    bool second = e.param == "2";
    Rgba blue = second ? Rgba::named("sky") : Rgba::named("blue");
    cairo_t* cr = p.cr();
    // An arrow pointing down.
    cairo_move_to(cr, w * 0.32, 2);
    cairo_line_to(cr, w * 0.68, 2);
    cairo_line_to(cr, w * 0.68, h * 0.5);
    cairo_line_to(cr, w * 0.94, h * 0.5);
    cairo_line_to(cr, w * 0.5, h - 2);
    cairo_line_to(cr, w * 0.06, h * 0.5);
    cairo_line_to(cr, w * 0.32, h * 0.5);
    cairo_close_path(cr);
    p.fillVertical(blue.lighter(0.4), blue.darker(0.1), 0, h, true);
    p.stroke(kWhite, 2.5);
}

// A translucent sheet over the whole picture: black for the param "black", white for any other.
void veil(Painter& p, const AssetEntry& e)
{
    cairo_rectangle(p.cr(), 0, 0, p.width(), p.height());
    p.fill(e.param == "black" ? Rgba{0, 0, 0, 0.7} : Rgba{1, 1, 1, 0.72});
}

void strip(Painter& p, const AssetEntry&)
{
    double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fillVertical(Rgba::hex(0xffb347), Rgba::hex(0xe07b10), 0, h);
    // Slanted stripes, one every 12 pixels. Each one stays within its own step, from x to x + 10,
    // so a strip whose width is a multiple of 12 can be repeated sideways without a broken stripe.
    for (double x = 0; x < w; x += 12) {
        cairo_move_to(p.cr(), x, h);
        cairo_line_to(p.cr(), x + 6, 0);
        cairo_line_to(p.cr(), x + 10, 0);
        cairo_line_to(p.cr(), x + 4, h);
        cairo_close_path(p.cr());
        p.fill({1, 1, 1, 0.25});
    }
}

// The params "brown" and "wood" name styles and return early; anything else, an empty param
// included, falls through to the cream row at the end.
void row(Painter& p, const AssetEntry& e)
{
    double w = p.width(), h = p.height();
    if (e.param == "brown") {
        p.roundRect(4, 3, w - 8, h - 6, 10);
        p.fillVertical(Rgba::hex(0x8d5a3b), Rgba::hex(0x5a3218), 0, h, true);
        p.stroke(Rgba::hex(0xe7b416), 2);
        return;
    }
    if (e.param == "wood") {
        cairo_rectangle(p.cr(), 0, 0, w, h);
        p.fillVertical(Rgba::hex(0xf3d9a8), Rgba::hex(0xe4bf80), 0, h);
        // Grain lines at y = 14, 40, 66 and so on. Each begins and ends at the same height, so
        // rows placed side by side keep their grain connected.
        for (double y = 14; y < h; y += 26) {
            cairo_move_to(p.cr(), 0, y);
            cairo_curve_to(p.cr(), w * 0.3, y - 3, w * 0.6, y + 3, w, y);
            p.stroke({0.6, 0.4, 0.2, 0.15}, 1);
        }
        return;
    }
    p.roundRect(4, 3, w - 8, h - 6, 10);
    p.fillVertical(Rgba::hex(0xfffaf0), Rgba::hex(0xf3e2bf), 0, h, true);
    p.stroke(Rgba::hex(0xb9824f), 2);
}

// A dark cover with the same inset and corner radius as the rounded rows of row(), so it lies
// exactly over one of them. The two have to be changed together.
void rowLock(Painter& p, const AssetEntry&)
{
    double w = p.width(), h = p.height();
    p.roundRect(4, 3, w - 8, h - 6, 10);
    p.fill({0.15, 0.12, 0.1, 0.6});
    // The lock takes 0.6 of the height but at most 40 pixels, 16 from the right edge and centred
    // vertically. A row 80 high would give 48, is held to 40, and gets y0 = 20.
    double s = std::min(h * 0.6, 40.0), x0 = w - s - 16, y0 = (h - s) / 2;
    Rgba gold = Rgba::named("gold");
    cairo_arc(p.cr(), x0 + s / 2, y0 + s * 0.42, s * 0.22, M_PI, 2 * M_PI);
    p.stroke(Rgba::hex(0xc0c0c0), s * 0.1);
    p.roundRect(x0 + s * 0.18, y0 + s * 0.4, s * 0.64, s * 0.5, s * 0.1);
    p.fillVertical(gold.lighter(0.3), gold.darker(0.2), y0 + s * 0.4, y0 + s * 0.9);
}

void roller(Painter& p, const AssetEntry&)
{
    double w = p.width(), h = p.height();
    p.roundRect(6, 2, w - 12, h - 4, (h - 4) / 2);
    p.fillVertical(Rgba::hex(0xc7834a), Rgba::hex(0x6e3e1c), 2, h - 2, true);
    p.stroke(Rgba::hex(0x4a2a14), 1.5);
    // The caps take 2 to 12 on the left and w - 12 to w - 2 on the right. Painted last, they cover
    // the rounded ends of the rod, which starts at 6.
    for (double x : {2.0, w - 12}) {
        p.roundRect(x, 0, 10, h, 4);
        p.fill(Rgba::named("red").darker(0.2));
    }
}

void paper(Painter& p, const AssetEntry&)
{
    double w = p.width(), h = p.height();
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fillVertical(Rgba::hex(0xfffbef), Rgba::hex(0xf7ebcf), 0, h);
    // The second x is w - 10 because the line is 2 wide: both lines then stand 8 pixels from their
    // edge.
    for (double x : {8.0, w - 10}) {
        cairo_rectangle(p.cr(), x, 0, 2, h);
        p.fill(Rgba::hex(0xd8b98a));
    }
}

void coin(Painter& p, const AssetEntry&)
{
    double w = p.width(), r = w / 2 - 1.5;
    p.circle(w / 2, w / 2, r);
    p.fillVertical(Rgba::hex(0xfff08a), Rgba::hex(0xe0a010), 0, w, true);
    p.stroke(Rgba::hex(0x9a6a00), 2);
    p.circle(w / 2, w / 2, r * 0.72);
    p.stroke(Rgba::hex(0xc08a10), 1);
    p.text("ゆ", w / 2, w / 2, r * 1.3, r * 1.3, Rgba::hex(0x8a5a00), {}, 0, r * 1.2);
}

// Five stars in a strip; the filled strip is drawn over the empty one by a progress bar.
void stars(Painter& p, const AssetEntry& e)
{
    // Every param uses the same cells and radius, so strips of equal size match star for star when
    // one is laid over the other. At 100 by 20 a cell is 20 wide, the centres are at 10, 30, 50,
    // 70 and 90, and the radius is 9.5.
    double w = p.width(), h = p.height(), cell = w / 5;
    for (int i = 0; i < 5; ++i) {
        double cx = cell * (i + 0.5), r = std::min(cell, h) * 0.5 - 0.5;
        p.star(cx, h / 2 + r * 0.08, r, r * 0.45);
        if (e.param == "full") {
            p.fillVertical(Rgba::hex(0xffe45c), Rgba::hex(0xf0a000), 0, h, true);
            p.stroke(Rgba::hex(0xa86a00), std::max(0.6, h * 0.06));
        } else if (e.param == "question") {
            p.fill(Rgba::hex(0xd0d0d0), true);
            p.stroke(Rgba::hex(0x909090), std::max(0.6, h * 0.06));
            p.text("?", cx, h / 2 + r * 0.1, r, r, Rgba::hex(0x707070), {}, 0, r * 1.1);
        } else {
            p.fill(Rgba::hex(0x6e5a48).withAlpha(0.45), true);
            p.stroke(Rgba::hex(0x6e5a48), std::max(0.6, h * 0.06));
        }
    }
}

void singleStar(Painter& p, const AssetEntry&)
{
    double w = p.width();
    p.star(w / 2, w * 0.54, w * 0.48, w * 0.22);
    p.fillVertical(Rgba::hex(0xfff27a), Rgba::hex(0xf0a000), 0, w, true);
    p.stroke(Rgba::hex(0xa86a00), 2);
}

void stamp(Painter& p, const AssetEntry& e)
{
    double w = p.width();
    Rgba red = Rgba::named("red");
    cairo_save(p.cr());
    // With the origin at the centre, the tilt turns the stamp about its own middle and the shapes
    // are placed at 0, 0. The angle is in radians, about 17 degrees anticlockwise on screen. The
    // restore at the end keeps the tilt from later drawing.
    cairo_translate(p.cr(), w / 2, w / 2);
    cairo_rotate(p.cr(), -0.3);
    p.circle(0, 0, w * 0.45);
    p.fill(kWhite.withAlpha(0.9), true);
    p.stroke(red, 3);
    p.circle(0, 0, w * 0.37);
    p.stroke(red, 1);
    p.text(e.caption, 0, 0, w * 0.62, w * 0.5, red, {}, 0, w * 0.34);
    cairo_restore(p.cr());
}

void adPage(Painter& p, const AssetEntry& e)
{
    double w = p.width(), h = p.height();
    p.roundRect(2, 2, w - 4, h - 4, 14);
    p.fillVertical(Rgba::hex(0xfff8e6), Rgba::hex(0xffe0b0), 0, h, true);
    p.stroke(Rgba::named("orange").darker(0.3), 3);
    p.text(e.caption, w / 2, h * 0.42, w * 0.85, h * 0.6, kInk, {}, 0, 20);
}

// Letters alone, on a background left untouched. Here param colours the outline, brown when it is
// empty, while the letters stay white.
void textPicture(Painter& p, const AssetEntry& e)
{
    p.text(e.caption, p.width() / 2, p.height() / 2, p.width() - 4, p.height() - 2, kWhite, paramColor(e, "brown"), 2.5,
           p.height() * 0.8);
}

void helpCard(Painter& p, const AssetEntry& e)
{
    double w = p.width(), h = p.height();
    p.roundRect(2, 2, w - 4, h - 4, 16);
    p.fill(Rgba::hex(0xfff8e6), true);
    p.stroke(Rgba::hex(0x8d5a3b), 4);
    p.text(e.caption, w / 2, h / 2, w * 0.86, h * 0.8, kInk, {}, 0, 20);
}

// A blank white disc with a coloured ring; the caption is not drawn.
void levelBadge(Painter& p, const AssetEntry& e)
{
    double w = p.width();
    Rgba base = paramColor(e);
    p.circle(w / 2, w / 2, w / 2 - 1.5);
    p.fill(kWhite, true);
    p.stroke(base.darker(0.2), 3);
}

// The loading gauge: an empty frame, and a bar of the same size drawn inside the frame's rim
// (the bar is laid over the frame's lower-left corner and revealed from the left).
void gaugeFrame(Painter& p, const AssetEntry&)
{
    double w = p.width(), h = p.height();
    p.roundRect(1, 1, w - 2, h - 2, h / 2 - 1);
    p.fill(Rgba::hex(0x5a3218).withAlpha(0.85), true);
    p.stroke(Rgba::hex(0xfff4dc), 2.5);
}

void gaugeBar(Painter& p, const AssetEntry&)
{
    double w = p.width(), h = p.height();
    // The inset of 4 keeps the bar clear of the frame: the frame's rim ends 2.25 pixels in and the
    // bar's own outline starts at 3.5. This holds only while both pictures have the same size.
    p.roundRect(4, 4, w - 8, h - 8, h / 2 - 4);
    p.fillVertical(Rgba::hex(0xffd54a), Rgba::hex(0xf08a24), 4, h - 4, true);
    p.stroke(Rgba::hex(0xb05a10), 1);
    p.roundRect(7, 5.5, w - 14, (h - 8) * 0.35, 3);
    p.fill({1, 1, 1, 0.4});
}

}  // namespace

// Registers each drawer under the kind name that selects it. The drawers are local to this source
// file, so this function is the only way for the rest of the program to reach them, and a new
// drawer does nothing until it has a line here. Changing a kind name means changing the entries
// that use it.
void addUiArt(ArtBook& book)
{
    book.add("button", button);
    book.add("roundbutton", roundButton);
    book.add("coinbutton", coinButton);
    // tab() takes a third argument that the other drawers lack, so a small lambda fixes it for
    // each of the two kinds.
    book.add("tab", [](Painter& p, const AssetEntry& e) { tab(p, e, false); });
    book.add("tab-on", [](Painter& p, const AssetEntry& e) { tab(p, e, true); });
    book.add("icon", icon);
    book.add("bell", bellIcon);
    book.add("key", key);
    book.add("lock", lockCover);
    book.add("cancel", cancelBadge);
    book.add("topbar", topBar);
    book.add("counterbox", counterBox);
    book.add("tabbar", tabBar);
    book.add("footer", footer);
    book.add("levelsign", levelSign);
    book.add("namesign", nameSign);
    book.add("header", header);
    book.add("titlebar", titleBar);
    book.add("soldout", soldOut);
    book.add("tag", tagSign);
    book.add("panel", panel);
    book.add("rank", rankBadge);
    book.add("balloon-top", balloonTop);
    book.add("balloon-mid", balloonMid);
    book.add("balloon-bottom", balloonBottom);
    book.add("numplate", numPlate);
    book.add("plate", plate);
    book.add("question", question);
    book.add("window", window);
    book.add("pointer", pointer);
    book.add("arrow", arrow);
    book.add("veil", veil);
    book.add("strip", strip);
    book.add("row", row);
    book.add("rowlock", rowLock);
    book.add("roller", roller);
    book.add("paper", paper);
    book.add("coin", coin);
    book.add("stars", stars);
    book.add("star", singleStar);
    book.add("stamp", stamp);
    book.add("adpage", adPage);
    book.add("text", textPicture);
    book.add("helpcard", helpCard);
    book.add("lvbadge", levelBadge);
    book.add("gaugeframe", gaugeFrame);
    book.add("gaugebar", gaugeBar);
}
