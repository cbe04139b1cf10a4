// The hundred pieces of ゆげみ: every item number gets its own shape, colour, pattern and mark.
#include <cmath>
#include <cstdio>

#include "tools/pictures/ArtBook.h"

namespace {

// item() picks the shape and pattern by remainders against these counts, so each must equal the
// number of branches in its switch, default included. A lower count leaves the last drawings
// unused; a higher one repeats the default drawing.
constexpr int kShapes = 10;
constexpr int kPatterns = 10;

// Lays the outline of shape `kind` centred on (cx, cy) with radius r as the current path.
void shapePath(Painter& p, int kind, double cx, double cy, double r)
{
    cairo_t* cr = p.cr();
    switch (kind) {
        case 0:
            p.circle(cx, cy, r);
            break;
        case 1:
            p.roundRect(cx - r * 0.9, cy - r * 0.9, r * 1.8, r * 1.8, r * 0.45);
            break;
        case 2:  // rice-ball triangle with soft corners
            cairo_new_sub_path(cr);
            cairo_move_to(cr, cx, cy - r);
            cairo_curve_to(cr, cx + r * 0.5, cy - r * 0.9, cx + r * 1.15, cy + r * 0.55, cx + r * 0.85, cy + r * 0.8);
            cairo_curve_to(cr, cx + r * 0.5, cy + r * 1.05, cx - r * 0.5, cy + r * 1.05, cx - r * 0.85, cy + r * 0.8);
            cairo_curve_to(cr, cx - r * 1.15, cy + r * 0.55, cx - r * 0.5, cy - r * 0.9, cx, cy - r);
            cairo_close_path(cr);
            break;
        case 3:
            p.star(cx, cy + r * 0.08, r, r * 0.6, 5);
            break;
        case 4:  // hexagon
            cairo_new_sub_path(cr);
            for (int i = 0; i < 6; ++i) {
                // Starting at 30 degrees puts corners at 90 and 270, so the hexagon stands on a
                // point. The first cairo_line_to acts as a move because the new sub-path has no
                // current point.
                double a = M_PI / 6 + i * M_PI / 3;
                cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
            }
            cairo_close_path(cr);
            break;
        case 5:
            p.ellipse(cx, cy, r, r * 0.68);
            break;
        case 6:  // heart
            cairo_new_sub_path(cr);
            cairo_move_to(cr, cx, cy + r * 0.9);
            cairo_curve_to(cr, cx - r * 1.3, cy, cx - r * 0.7, cy - r * 1.1, cx, cy - r * 0.45);
            cairo_curve_to(cr, cx + r * 0.7, cy - r * 1.1, cx + r * 1.3, cy, cx, cy + r * 0.9);
            cairo_close_path(cr);
            break;
        case 7:  // flower of five petals
            cairo_new_sub_path(cr);
            for (int i = 0; i <= 60; ++i) {
                double a = i * 2 * M_PI / 60;
                // The radius swings five times per turn between 0.56r in the dips and r at the
                // tips. Sine for x and minus cosine for y put the first tip at the top.
                double rr = r * (0.78 + 0.22 * std::cos(5 * a));
                cairo_line_to(cr, cx + rr * std::sin(a), cy - rr * std::cos(a));
            }
            cairo_close_path(cr);
            break;
        case 8:  // drop
            cairo_new_sub_path(cr);
            cairo_move_to(cr, cx, cy - r);
            cairo_curve_to(cr, cx + r * 0.4, cy - r * 0.4, cx + r * 0.85, cy, cx + r * 0.85, cy + r * 0.3);
            cairo_arc(cr, cx, cy + r * 0.3, r * 0.85, 0, M_PI);
            cairo_curve_to(cr, cx - r * 0.85, cy, cx - r * 0.4, cy - r * 0.4, cx, cy - r);
            cairo_close_path(cr);
            break;
        default:  // stacked skewer balls
            p.circle(cx, cy - r * 0.52, r * 0.5);
            p.circle(cx, cy + r * 0.42, r * 0.58);
            break;
    }
}

// Draws over the body without regard to its outline: stripes and bands run out to the square
// around it or past it, and rely on the clip set in item(). No branch leaves a path behind, which
// would otherwise join the next outline.
void pattern(Painter& p, int kind, double cx, double cy, double r, const Rgba& ink)
{
    cairo_t* cr = p.cr();
    p.setColor(ink);
    cairo_set_line_width(cr, r * 0.1);
    switch (kind) {
        case 0:
            break;  // plain
        case 1:     // stripes
            for (double x = cx - r; x <= cx + r; x += r * 0.35) {
                cairo_move_to(cr, x, cy - r);
                cairo_line_to(cr, x + r * 0.3, cy + r);
            }
            cairo_stroke(cr);
            break;
        case 2:  // dots
            for (int i = 0; i < 7; ++i) {
                // The angle grows by 2.4 radians, close to the golden angle, and the distance by a
                // square root, which spreads the dots evenly. The last one, i = 6, lies at about
                // 0.64r.
                double a = i * 2.4, d = r * 0.25 * std::sqrt(i + 0.5);
                p.circle(cx + d * std::cos(a), cy + d * std::sin(a), r * 0.09);
            }
            cairo_fill(cr);
            break;
        case 3:  // rings
            for (double rr = r * 0.25; rr < r; rr += r * 0.25) p.circle(cx, cy, rr);
            cairo_stroke(cr);
            break;
        case 4:  // cross
            cairo_move_to(cr, cx - r, cy);
            cairo_line_to(cr, cx + r, cy);
            cairo_move_to(cr, cx, cy - r);
            cairo_line_to(cr, cx, cy + r);
            // Cairo reads the line width when it strokes, so this replaces the 0.1r set above for
            // both bars.
            cairo_set_line_width(cr, r * 0.2);
            cairo_stroke(cr);
            break;
        case 5:  // waves
            for (double y = cy - r * 0.6; y <= cy + r * 0.7; y += r * 0.4) {
                cairo_move_to(cr, cx - r, y);
                for (double x = cx - r; x <= cx + r; x += r * 0.25)
                    cairo_line_to(cr, x, y + std::sin((x - cx) / r * 6) * r * 0.08);
            }
            cairo_stroke(cr);
            break;
        case 6:  // seaweed band
            cairo_rectangle(cr, cx - r, cy + r * 0.1, r * 2, r * 0.45);
            cairo_fill(cr);
            break;
        case 7:  // sesame speckles
            for (int i = 0; i < 14; ++i) {
                double a = i * 2.1, d = r * 0.8 * std::fmod(i * 0.37, 1.0);
                p.ellipse(cx + d * std::cos(a), cy + d * std::sin(a), r * 0.07, r * 0.035);
            }
            cairo_fill(cr);
            break;
        case 8:  // checks
            for (double y = cy - r; y < cy + r; y += r * 0.4)
                for (double x = cx - r + (std::fmod((y - cy + r) / (r * 0.4), 2.0) < 1 ? 0 : r * 0.4); x < cx + r;
                     x += r * 0.8)
                    cairo_rectangle(cr, x, y, r * 0.4, r * 0.4);
            cairo_fill(cr);
            break;
        default:  // zigzag
            cairo_move_to(cr, cx - r, cy);
            for (int i = 0; i <= 8; ++i) cairo_line_to(cr, cx - r + i * r / 4, cy + (i % 2 ? -r * 0.2 : r * 0.2));
            cairo_stroke(cr);
            break;
    }
}

void item(Painter& p, const AssetEntry& e)
{
    auto numbers = ArtBook::numbers(e.param);
    int number = numbers.empty() ? 1 : numbers[0];
    int k = number - 1;
    int shape = k % kShapes;
    // The pattern moves on one extra step after each ten numbers, so 1 to 100 give a hundred
    // different pairs. Number 37 has k = 36: shape 6, the heart, with pattern (3 + 36) % 10 = 9,
    // the zigzag. Number 101 repeats the pair of number 1.
    int patternKind = (k / kShapes + k) % kPatterns;  // every (shape, tens) pair differs
    double w = p.width(), h = p.height();
    double cx = w / 2, cy = h * 0.46, r = std::min(w, h) * 0.36;
    // Stepping the hue by the golden ratio's fraction keeps neighbouring numbers far apart in
    // colour, while the saturation switches between 0.45 and 0.75 every seven numbers. For k = 36
    // the hue is 0.319 and the saturation 0.75.
    Rgba base = Rgba::hsv(std::fmod(0.07 + k * 0.618034, 1.0), 0.45 + 0.3 * ((k / 7) % 2), 0.92);
    Rgba ink = base.darker(0.45).withAlpha(0.55);

    // A bowl-coloured dish under the piece.
    p.ellipse(cx, h * 0.86, w * 0.42, h * 0.08);
    p.fill(Rgba::hex(0x5a3218).withAlpha(0.35));
    shapePath(p, shape, cx, cy, r);
    p.fillVertical(base.lighter(0.35), base.darker(0.1), cy - r, cy + r);
    // Filling and clipping both use up the path, so the outline is laid three times. The save and
    // restore pair confines the clip to the pattern; without it the line around the shape would
    // lose its outer half and the tag would be cut.
    cairo_save(p.cr());
    shapePath(p, shape, cx, cy, r);
    cairo_clip(p.cr());
    pattern(p, patternKind, cx, cy, r, ink);
    cairo_restore(p.cr());
    shapePath(p, shape, cx, cy, r);
    p.stroke(base.darker(0.55), 2);
    // Gloss.
    p.ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.22, r * 0.12);
    p.fill({1, 1, 1, 0.55});
    // The item's number on a tag, so every picture can be told apart at a glance.
    char label[8];
    // snprintf cuts the label to seven characters and the closing zero, so a long number cannot
    // overrun the buffer.
    std::snprintf(label, sizeof label, "%d", number);
    p.roundRect(w - 22, h - 15, 20, 13, 4);
    p.fill(Rgba::hex(0xfff8e6), true);
    p.stroke(base.darker(0.5), 1);
    p.text(label, w - 12, h - 8.5, 18, 11, base.darker(0.6), {}, 0, 10);
}

}  // namespace

void addItemArt(ArtBook& book)
{
    // draw() in PictureMain.cpp finds this function by the manifest entry's role, so the string
    // must match the role used there.
    book.add("item", item);
}
