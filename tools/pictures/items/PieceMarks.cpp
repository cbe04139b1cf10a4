// The surface marks of the item pieces: speckles, bits, holes, spirals, layers and the rest.
#include <cmath>

#include "tools/pictures/items/PieceForms.h"

namespace items {

namespace {

// Walks outwards in 90 straight segments of about 10 degrees each. The distance grows from 0.08 to
// 0.88 of the radii, so the line starts just off the centre and ends inside the rim.
void spiral(Painter& p, double cx, double cy, double rx, double ry, const Rgba& c)
{
    cairo_t* cr = p.cr();
    const double turns = 2.6;
    for (int i = 0; i <= 90; ++i) {
        double t = i / 90.0;
        double a = t * turns * 2 * M_PI;
        double d = 0.08 + t * 0.8;
        double x = cx + rx * d * std::cos(a), y = cy + ry * d * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    p.stroke(c, std::max(0.8, rx * 0.14));
}

// One hole sits in the middle and seven stand around it, the first straight up. The ring holes
// reach 0.58 + 0.19 = 0.77 of the radii, so they stay inside the rim, and their centres lie about
// 0.50 apart against a width of 0.38, so they don't touch.
void holes(Painter& p, double cx, double cy, double rx, double ry, const Rgba& c)
{
    auto hole = [&](double x, double y, double s) {
        // A dark bore with its far wall lit.
        p.ellipse(x, y, rx * s, ry * s * 0.95);
        p.fill(c.darker(0.45), true);
        // The fill above keeps the path, so this stroke rims the same ellipse.
        p.stroke(c.darker(0.6), std::max(0.6, rx * 0.035));
        p.ellipse(x, y + ry * s * 0.35, rx * s * 0.8, ry * s * 0.5);
        p.fill(c.withAlpha(0.8));
    };
    hole(cx, cy, 0.16);
    for (int i = 0; i < 7; ++i) {
        double a = i * 2 * M_PI / 7 - M_PI / 2;
        hole(cx + rx * 0.58 * std::cos(a), cy + ry * 0.58 * std::sin(a), 0.19);
    }
}

// Draws count - 1 lines, bunched at the top and bottom and bulging sideways in between. A count of
// 5 puts f at -0.6, -0.2, 0.2 and 0.6; an even count also gives a straight line down the middle.
void meridians(Painter& p, double cx, double cy, double rx, double ry, int count, const Rgba& c, double width)
{
    cairo_t* cr = p.cr();
    for (int i = 1; i < count; ++i) {
        double f = -1 + 2.0 * i / count;
        cairo_move_to(cr, cx + f * rx * 0.2, cy - ry);
        cairo_curve_to(cr, cx + f * rx * 1.1, cy - ry * 0.4, cx + f * rx * 1.1, cy + ry * 0.4, cx + f * rx * 0.2,
                       cy + ry);
    }
    p.stroke(c, width);
}

void lattice(Painter& p, double cx, double cy, double rx, double ry, const Rgba& c, double width)
{
    cairo_t* cr = p.cr();
    const double step = std::max(rx, ry) * 0.42;
    // The half steps are exact in a double, so the loop reaches 2.5 and runs six times, giving six
    // lines in each direction. They lie on both sides of the centre, with none through it, and run
    // past the ellipse, so the caller's clip has to trim them.
    for (double o = -2.5; o <= 2.5; o += 1) {
        cairo_move_to(cr, cx + o * step - rx, cy - ry);
        cairo_line_to(cr, cx + o * step + rx, cy + ry);
        cairo_move_to(cr, cx + o * step + rx, cy - ry);
        cairo_line_to(cr, cx + o * step - rx, cy + ry);
    }
    p.stroke(c, width);
}

}  // namespace

void drawMark(Painter& p, const ItemLook& look, double cx, double cy, double rx, double ry, int seed)
{
    cairo_t* cr = p.cr();
    const Rgba c = rgb(look.markColor), accent = rgb(look.accent);
    // Taking the larger radius keeps small details from vanishing on a flattened surface.
    const double size = std::max(rx, ry);
    switch (look.mark) {
        case Mark::None:
            break;
        case Mark::Speckles:
            // Adding the look's number gives items with the same mark different patterns. Most
            // other scattered marks use only the seed and a constant, so they repeat from item to
            // item.
            dots(p, cx, cy, rx * 0.95, ry * 0.95, 24, size * 0.045, c.withAlpha(0.85), seed + look.number);
            break;
        case Mark::Bits:
            for (int i = 0; i < 12; ++i) {
                double x, y;
                scatter(seed + look.number, i, x, y);
                p.roundRect(cx + x * rx * 0.85 - size * 0.06, cy + y * ry * 0.85 - size * 0.035, size * 0.13,
                            size * 0.07, size * 0.03);
                // Each bit is filled on its own because the two colours alternate.
                p.fill(i % 2 ? c : accent);
            }
            break;
        case Mark::Holes:
            holes(p, cx, cy, rx, ry, c);
            break;
        case Mark::Pores:
            dots(p, cx, cy, rx, ry, 40, size * 0.03, c.withAlpha(0.7), seed + 11);
            // The second seed offset differs from the first so that the coarse pores don't land on
            // the fine ones: the same seed and index would give the same point.
            dots(p, cx, cy, rx, ry, 16, size * 0.05, c.darker(0.2).withAlpha(0.6), seed + 23);
            break;
        case Mark::Chamfer:
            // The bevelled rim catches the light; a shallow cross lets the broth in.
            p.ellipse(cx, cy, rx * 0.84, ry * 0.82);
            p.stroke({1, 1, 1, 0.55}, size * 0.06);
            cairo_move_to(cr, cx - rx * 0.35, cy);
            cairo_line_to(cr, cx + rx * 0.35, cy);
            cairo_move_to(cr, cx, cy - ry * 0.35);
            cairo_line_to(cr, cx, cy + ry * 0.35);
            p.stroke(c.withAlpha(0.7), size * 0.045);
            break;
        case Mark::Spiral:
            spiral(p, cx, cy, rx, ry, c);
            break;
        case Mark::Core:
            p.ellipse(cx, cy, rx * 0.56, ry * 0.56);
            p.fill(accent, true);
            p.stroke(kInk.withAlpha(0.6), size * 0.04);
            p.ellipse(cx - rx * 0.1, cy - ry * 0.12, rx * 0.2, ry * 0.14);
            p.fill(accent.lighter(0.3).withAlpha(0.7));
            // A mark colour of 0 means a plain core without dots, so pure black can't be used for
            // them.
            if (look.markColor) {
                dots(p, cx, cy, rx * 0.4, ry * 0.4, 5, size * 0.06, c, seed + 2);
            }
            break;
        case Mark::Ridges:
            meridians(p, cx, cy, rx, ry, 5, c.withAlpha(0.7), size * 0.05);
            break;
        case Mark::Sesame:
            for (int i = 0; i < 34; ++i) {
                double x, y;
                scatter(seed + 5, i, x, y);
                // The translation comes first so that each seed turns about its own centre, by 1.1
                // radians more than the one before. Restoring undoes the transform but not the
                // path already laid, so the single fill after the loop paints every seed.
                cairo_save(cr);
                cairo_translate(cr, cx + x * rx, cy + y * ry);
                cairo_rotate(cr, i * 1.1);
                p.ellipse(0, 0, size * 0.07, size * 0.032);
                cairo_restore(cr);
            }
            p.fill(c);
            break;
        case Mark::Crosscut:
            lattice(p, cx, cy, rx, ry, c.withAlpha(0.7), size * 0.05);
            break;
        case Mark::Layers:
            // A ball gets curved lines that follow its roundness; every other form gets two wavy
            // bands across.
            if (look.form == Form::Ball) {
                meridians(p, cx, cy, rx, ry, 6, c.withAlpha(0.7), size * 0.04);
            } else {
                // Bands of fat between the meat.
                for (double f : {-0.45, 0.2}) {
                    cairo_move_to(cr, cx - rx * 1.2, cy + ry * f);
                    cairo_curve_to(cr, cx - rx * 0.4, cy + ry * (f + 0.1), cx + rx * 0.4, cy + ry * (f - 0.1),
                                   cx + rx * 1.2, cy + ry * f);
                }
                // The band centres are 0.65 ry apart and each band is 0.28 ry thick, which leaves
                // 0.37 ry of the base colour between them. Their ends overshoot to 1.2 rx, beyond
                // the ellipse.
                p.stroke(c, ry * 0.28);
            }
            break;
        case Mark::Browned:
            // The patches are shifted up and squeezed, so their centres fall between 0.9 ry above
            // the middle and 0.5 ry below it, leaving the underside paler.
            dots(p, cx, cy - ry * 0.2, rx, ry * 0.7, 10, size * 0.12, c.withAlpha(0.45), seed + 9);
            break;
        case Mark::Veins:
            cairo_move_to(cr, cx - rx * 0.8, cy + ry * 0.2);
            cairo_curve_to(cr, cx - rx * 0.2, cy - ry * 0.3, cx + rx * 0.3, cy - ry * 0.2, cx + rx * 0.8,
                           cy - ry * 0.5);
            for (double f : {-0.4, 0.1, 0.5}) {
                // The starting points climb to the right along with the main vein, from 0.02 ry
                // above the centre at f = -0.4 to 0.2 ry at f = 0.5.
                cairo_move_to(cr, cx + rx * f, cy - ry * 0.1 - f * ry * 0.2);
                cairo_line_to(cr, cx + rx * (f + 0.25), cy + ry * 0.6);
            }
            // The main vein and its branches share one stroke, so the translucent colour doesn't
            // build up where they meet.
            p.stroke(c.withAlpha(0.8), size * 0.05);
            break;
        case Mark::Eyes:
            for (int i = 0; i < 5; ++i) {
                double x, y;
                scatter(seed + 3, i, x, y);
                p.ellipse(cx + x * rx * 0.75, cy + y * ry * 0.75, size * 0.085, size * 0.05);
            }
            p.fill(c);
            break;
        case Mark::Marbling:
            for (int i = 0; i < 4; ++i) {
                // The four lines start at -0.6, -0.2, 0.2 and 0.6 of ry, evenly spaced about the
                // centre.
                double y = cy - ry * 0.6 + i * ry * 0.4;
                cairo_move_to(cr, cx - rx, y);
                cairo_curve_to(cr, cx - rx * 0.3, y - ry * 0.25, cx + rx * 0.2, y + ry * 0.25, cx + rx, y - ry * 0.1);
            }
            p.stroke(c.withAlpha(0.75), size * 0.07);
            break;
        case Mark::Wheel:
            for (double f : {0.82, 0.62}) {
                p.ellipse(cx, cy, rx * f, ry * f);
                p.stroke(c.withAlpha(0.75), size * 0.06);
            }
            p.ellipse(cx, cy, rx * 0.3, ry * 0.3);
            p.fill(c.darker(0.45), true);
            p.stroke(c.darker(0.6), size * 0.04);
            // This lit patch reaches down to 0.1 + 0.15 = 0.25 of ry, so it stays within the 0.3
            // bore and leaves a dark edge below.
            p.ellipse(cx, cy + ry * 0.1, rx * 0.22, ry * 0.15);
            p.fill(c.withAlpha(0.8));
            break;
        case Mark::Stripes:
            for (int i = 0; i < 9; ++i) {
                double x, y;
                scatter(seed + 8, i, x, y);
                // Lays nine flat blotches instead of lines. Their centres keep between 0.8 ry
                // above the middle and 0.4 ry below it, so the colour gathers on the upper side.
                p.ellipse(cx + x * rx * 0.8, cy + y * ry * 0.6 - ry * 0.2, size * 0.11, size * 0.08);
            }
            p.fill(c);
            break;
    }
}

}  // namespace items
