// Item pieces shaped after what they are made of: sea creatures, mushrooms and vegetables,
// meat on the bone, dumplings and sweets, a small bowl, a star.
#include <cmath>

#include "tools/pictures/items/PieceForms.h"

namespace items {

namespace {

// Shades the path already built on the painter, from a tint 0.25 lighter than c to one 0.2 darker.
// Callers name one colour and get the same relief on stems, fins and tail segments alike.
void fillShaded(Painter& p, const Place& at, const Rgba& c)
{
    shade(p, at, c.lighter(0.25), c.darker(0.2));
}

}  // namespace

// Every length is a share of r, so the curl keeps its shape at any size. The exception is the
// sucker outline, which has a lower limit on its width.
Top drawTentacle(Painter& p, const Place& at, const ItemLook& look)
{
    const double cx = at.cx, cy = at.cy, r = at.r;
    const Rgba skin = rgb(look.body), sucker = rgb(look.accent);
    // A leg curling inwards from its thick base to a thin tip: discs along a spiral, drawn
    // first in ink, then in colour, make one smooth tapering curl.
    constexpr int kSteps = 48;
    // Gives the centre and radius of the disc at t, from 0 at the base to 1 at the tip. The angle
    // runs from 2.3 to -2.3 radians while the distance shrinks from 0.62r to 0.2r and the disc
    // from 0.3r to 0.08r. Halfway, at t = 0.5, the angle is 0, so the disc sits at cx + 0.46r,
    // level with cy, and is 0.19r in radius.
    auto along = [&](double t, double& x, double& y, double& w) {
        const double a = 2.3 - t * 4.6;
        const double d = r * (0.62 - 0.42 * t);
        x = cx + r * 0.05 + d * std::cos(a);
        y = cy + d * std::sin(a) * 0.95;
        w = r * (0.3 - 0.22 * t);
    };
    // The ink pass must finish before the colour pass starts. If each disc were inked and coloured
    // in turn, its ink rim would cut across the disc before it.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i <= kSteps; ++i) {
            double x, y, w;
            along(static_cast<double>(i) / kSteps, x, y, w);
            p.circle(x, y, pass == 0 ? w + inkWidth(at) : w);
        }
        p.fill(pass == 0 ? kInk : skin);
    }
    // Light on the outer side, suckers on the inner.
    for (int i = 0; i < kSteps; i += 2) {
        double x, y, w;
        along(static_cast<double>(i) / kSteps, x, y, w);
        // The offset and radius are shares of w, so the light stays on the leg as it thins: the
        // centre moves about 0.46w and the radius adds 0.35w, which is 0.81w in all.
        p.circle(x - w * 0.3, y - w * 0.35, w * 0.35);
    }
    // The highlights are gathered into one path and filled together, so the half-transparent tint
    // does not build up where neighbours overlap.
    p.fill(skin.lighter(0.25).withAlpha(0.5));
    // The suckers sit at steps 3, 8 and so on up to 43, leaving the very base and the thin tip
    // bare.
    for (int i = 3; i < kSteps - 4; i += 5) {
        double x, y, w;
        along(static_cast<double>(i) / kSteps, x, y, w);
        // This repeats the angle formula inside along, so the two must be changed together. Moving
        // back against that angle puts the sucker on the side facing the middle of the curl.
        const double a = 2.3 - 4.6 * i / kSteps;
        p.circle(x - std::cos(a) * w * 0.55, y - std::sin(a) * w * 0.55, w * 0.32);
        p.fill(sucker, true);
        // The lower limit of 0.5 keeps the outline visible on small pictures. With r = 20 a disc
        // near the tip is about 1.6 in radius, and a tenth of that would be a line of only 0.16.
        p.stroke(skin.darker(0.35), std::max(0.5, w * 0.1));
    }
    return {cx, cy - r * 0.7, r};
}

// The whelk is drawn upright about the origin and the drawing frame is turned instead. The
// returned Top uses cx and cy after the last restore, so it is in the caller's coordinates.
Top drawShell(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    const Rgba shell = rgb(look.body), band = rgb(look.accent);
    // A tall whelk: a cone from the wide mouth at the lower left up to the spire's tip.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // With y pointing down, a positive angle turns clockwise. The tip at (0, -0.98r) lands near
    // (0.47r, -0.86r), up and to the right of the centre.
    cairo_rotate(cr, 0.5);
    // Helpers that take a Place need one that matches the moved frame. Passing at here would count
    // the centre twice.
    const Place local{0, 0, r};
    // The outline is needed for the fill, for the clip and for the ink. Clipping uses the path up,
    // so it is laid afresh each time.
    auto cone = [&] {
        cairo_move_to(cr, 0, -r * 0.98);
        cairo_curve_to(cr, r * 0.25, -r * 0.5, r * 0.55, r * 0.1, r * 0.45, r * 0.55);
        cairo_curve_to(cr, r * 0.3, r * 0.85, -r * 0.3, r * 0.85, -r * 0.45, r * 0.55);
        cairo_curve_to(cr, -r * 0.55, r * 0.1, -r * 0.25, -r * 0.5, 0, -r * 0.98);
        cairo_close_path(cr);
    };
    cone();
    p.fillVertical(band.lighter(0.2), band.darker(0.1), -r, r * 0.8);
    cairo_save(cr);
    cone();
    cairo_clip(cr);
    // Brown bands and the whorls winding round.
    for (int i = 0; i < 5; ++i) {
        // The bands start at -0.7r and step by 0.3r. The whorl lines below use the same step from
        // -0.55r, half a step on, so they run between the bands.
        const double y = -r * 0.7 + i * r * 0.3;
        cairo_move_to(cr, -r * 0.6, y + r * 0.12);
        cairo_curve_to(cr, -r * 0.2, y - r * 0.02, r * 0.2, y + r * 0.05, r * 0.6, y - r * 0.1);
    }
    p.stroke(shell, r * 0.1);
    for (int i = 0; i < 4; ++i) {
        const double y = -r * 0.55 + i * r * 0.3;
        cairo_move_to(cr, -r * 0.6, y + r * 0.1);
        cairo_curve_to(cr, -r * 0.2, y - r * 0.05, r * 0.2, y + r * 0.05, r * 0.6, y - r * 0.12);
    }
    p.stroke(kInk.withAlpha(0.6), inkWidth(local) * 0.7);
    // This lifts the clip but keeps the turned frame. The outline is inked afterwards, because
    // inside the clip the outer half of its line would be cut off.
    cairo_restore(cr);
    cone();
    ink(p, local);
    // The outline is still the current path after inking, so it has to be dropped or it would join
    // the mouth's ellipse in the next fill.
    cairo_new_path(cr);
    // The mouth, with the snail's dark foot inside.
    p.ellipse(-r * 0.05, r * 0.55, r * 0.32, r * 0.22);
    fillInked(p, local, band.lighter(0.3), 0.8);
    p.ellipse(-r * 0.05, r * 0.58, r * 0.2, r * 0.13);
    p.fill(rgb(0x5a3a22));
    shine(p, -r * 0.15, -r * 0.3, r * 0.08, r * 0.22, 0.5);
    cairo_restore(cr);
    return {cx, cy - r * 0.7, r * 0.8};
}

// The parts go from back to front, and the order decides what hides what: limbs, shell, meat, then
// roe. The centre is lowered by 0.05r once, here, so all parts move together.
Top drawCrabShell(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy + at.r * 0.05, r = at.r;
    const Rgba shell = rgb(look.body), roe = rgb(look.accent), meat = rgb(look.markColor);
    // Legs and claws behind the shell.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 2; ++i) {
            cairo_move_to(cr, cx + side * r * 0.6, cy + r * (0.05 + i * 0.2));
            // The knee is above cy for the first leg and below it for the second: with i = 0 it is
            // at cy - 0.05r, with i = 1 at cy + 0.15r. Multiplying x by side mirrors the pair.
            cairo_line_to(cr, cx + side * r * 0.95, cy - r * (0.05 - i * 0.2));
            cairo_line_to(cr, cx + side * r * 1.0, cy + r * (0.3 + i * 0.2));
            // A wide ink stroke that keeps its path, followed by a narrower coloured one, gives an
            // outlined limb. With widths of 0.17r and 0.09r, 0.04r of ink shows on each side.
            p.stroke(kInk, r * 0.17, true);
            p.stroke(shell.darker(0.05), r * 0.09);
        }
        p.ellipse(cx + side * r * 0.72, cy - r * 0.55, r * 0.2, r * 0.13);
        fillInked(p, at, shell, 0.8);
        cairo_move_to(cr, cx + side * r * 0.72, cy - r * 0.55);
        cairo_line_to(cr, cx + side * r * 0.9, cy - r * 0.6);
        p.stroke(kInk, inkWidth(at) * 0.8);
    }
    // The red shell, its spiny rim and, in front, the white meat with orange roe heaped on it.
    p.ellipse(cx, cy - r * 0.05, r * 0.82, r * 0.6);
    shadeRound(p, cx, cy - r * 0.1, r * 0.82, shell);
    ink(p, at);
    cairo_new_path(cr);
    for (int i = 0; i < 7; ++i) {
        // With y pointing down, angles from 1.1 to 1.88 times pi cover the upper half, so the
        // seven spines follow the back rim and stay clear of the meat in front.
        double a = M_PI * (1.1 + i * 0.13);
        p.circle(cx + r * 0.68 * std::cos(a), cy - r * 0.05 + r * 0.46 * std::sin(a), r * 0.05);
    }
    p.fill(shell.lighter(0.4));
    p.ellipse(cx, cy + r * 0.14, r * 0.6, r * 0.32);
    fillInked(p, at, meat, 0.6);
    dots(p, cx, cy + r * 0.16, r * 0.5, r * 0.24, 10, r * 0.05, meat.darker(0.12), 2);
    p.ellipse(cx, cy + r * 0.1, r * 0.3, r * 0.17);
    fillInked(p, at, roe, 0.5);
    dots(p, cx, cy + r * 0.1, r * 0.24, r * 0.12, 8, r * 0.04, roe.darker(0.25), 4);
    return {cx, cy - r * 0.3, r};
}

// The rippled shell is laid first and the smaller body over it, so the frill shows as an uneven
// border all round.
Top drawOyster(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    const Rgba body = rgb(look.body), frill = rgb(look.accent);
    // With no current point, the first cairo_line_to of the loop acts as a move. Otherwise a line
    // would be drawn in from wherever the last path ended.
    cairo_new_sub_path(cr);
    for (int i = 0; i <= 60; ++i) {
        double a = i * 2 * M_PI / 60;
        // The radius swings between 0.94 and 1.06 of its plain value, eleven times a turn. The
        // count must be whole for the outline to meet itself: step 60 falls on the same point as
        // step 0.
        double k = 1 + 0.06 * std::sin(a * 11);
        cairo_line_to(cr, cx + r * 0.85 * k * std::cos(a), cy + r * 0.62 * k * std::sin(a) + r * 0.05);
    }
    cairo_close_path(cr);
    fillInked(p, at, frill);
    // The plump white-cream body with its dark gill edge.
    p.ellipse(cx - r * 0.05, cy, r * 0.66, r * 0.46);
    shadeRound(p, cx - r * 0.05, cy, r * 0.66, body);
    ink(p, at, 0.7);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.55, cy + r * 0.15);
    cairo_curve_to(cr, cx - r * 0.2, cy + r * 0.45, cx + r * 0.3, cy + r * 0.4, cx + r * 0.55, cy + r * 0.1);
    p.stroke(frill.withAlpha(0.7), r * 0.08);
    shine(p, cx - r * 0.25, cy - r * 0.18, r * 0.22, r * 0.1, 0.7);
    return {cx, cy - r * 0.4, r};
}

Top drawLobster(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    const Rgba shell = rgb(look.body);
    // Long antennae sweeping back.
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, cx - r * 0.55, cy - r * 0.3);
        // Both antennae leave the head at the same point and i spreads them: the first ends at cy
        // - 0.75r, the second at cy - 0.5r.
        cairo_curve_to(cr, cx - r * 0.3, cy - r * 1.0, cx + r * 0.4, cy - r * (1.05 - i * 0.15), cx + r * 1.0,
                       cy - r * (0.75 - i * 0.25));
        p.stroke(kInk, r * 0.1, true);
        p.stroke(shell.lighter(0.2), r * 0.05);
    }
    // The curled tail: segments getting smaller, ending in a fan.
    for (int i = 4; i >= 0; --i) {
        double a = -0.2 + i * 0.42;
        // The segments sit on an arc of radius 0.45r. For i = 4 the angle is 1.48, which puts the
        // centre near cx + 0.29r, cy + 0.5r, with radii of 0.18r and 0.16r.
        double x = cx + r * 0.25 + r * 0.45 * std::cos(a), y = cy + r * 0.05 + r * 0.45 * std::sin(a);
        p.ellipse(x, y, r * (0.26 - i * 0.02), r * (0.22 - i * 0.015));
        fillShaded(p, at, shell);
    }
    p.star(cx + r * 0.05, cy + r * 0.62, r * 0.22, r * 0.12, 3, M_PI);
    fillShaded(p, at, shell);
    // The head with its spines and an eye.
    p.ellipse(cx - r * 0.38, cy - r * 0.12, r * 0.5, r * 0.36);
    shadeRound(p, cx - r * 0.38, cy - r * 0.12, r * 0.5, shell);
    ink(p, at);
    cairo_new_path(cr);
    dots(p, cx - r * 0.38, cy - r * 0.18, r * 0.35, r * 0.2, 9, r * 0.045, shell.lighter(0.45), 1);
    p.circle(cx - r * 0.72, cy - r * 0.25, r * 0.07);
    p.fill(rgb(0x1a1010));
    // Legs under the head.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - r * (0.55 - i * 0.18), cy + r * 0.15);
        // Each foot is 0.1r further left than the top of its leg, so the three lean the same way.
        // They share one path and one stroke.
        cairo_line_to(cr, cx - r * (0.65 - i * 0.18), cy + r * 0.45);
    }
    p.stroke(shell.darker(0.3), r * 0.07);
    return {cx, cy - r * 0.5, r};
}

Top drawFish(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    const Rgba skin = rgb(look.body), eye = rgb(look.accent);
    // Tail fin.
    cairo_move_to(cr, cx + r * 0.55, cy);
    // The fin starts at 0.55r, inside the body, which reaches 0.62r and is drawn later. That
    // overlap hides the join, and the dorsal fin relies on the same order.
    cairo_line_to(cr, cx + r * 0.98, cy - r * 0.42);
    cairo_curve_to(cr, cx + r * 0.88, cy - r * 0.1, cx + r * 0.88, cy + r * 0.1, cx + r * 0.98, cy + r * 0.42);
    cairo_close_path(cr);
    fillShaded(p, at, skin.darker(0.1));
    // Dorsal fin.
    cairo_move_to(cr, cx - r * 0.3, cy - r * 0.38);
    cairo_curve_to(cr, cx - r * 0.1, cy - r * 0.75, cx + r * 0.3, cy - r * 0.6, cx + r * 0.45, cy - r * 0.25);
    cairo_close_path(cr);
    fillShaded(p, at, skin.darker(0.15));
    // The body, red above and paler below.
    cairo_move_to(cr, cx - r * 0.95, cy);
    cairo_curve_to(cr, cx - r * 0.75, cy - r * 0.55, cx + r * 0.3, cy - r * 0.55, cx + r * 0.62, cy);
    cairo_curve_to(cr, cx + r * 0.3, cy + r * 0.5, cx - r * 0.75, cy + r * 0.5, cx - r * 0.95, cy);
    cairo_close_path(cr);
    // The last argument keeps the body's path after the fill. The ink and then the clip both use
    // that same path, so nothing may clear it in between.
    p.fillVertical(skin.lighter(0.15), mix(skin, rgb(0xf8d8c0), 0.6), cy - r * 0.5, cy + r * 0.45, true);
    ink(p, at);
    cairo_save(cr);
    cairo_clip(cr);
    dots(p, cx - r * 0.1, cy - r * 0.1, r * 0.5, r * 0.3, 14, r * 0.03, skin.lighter(0.4).withAlpha(0.6), 2);
    // The clip has to go before the features are drawn, and it is part of the saved state.
    cairo_restore(cr);
    cairo_new_path(cr);
    // Gill line and the big golden eye.
    cairo_move_to(cr, cx - r * 0.45, cy - r * 0.3);
    cairo_curve_to(cr, cx - r * 0.35, cy - r * 0.1, cx - r * 0.35, cy + r * 0.1, cx - r * 0.45, cy + r * 0.3);
    p.stroke(skin.darker(0.4), r * 0.05);
    p.circle(cx - r * 0.65, cy - r * 0.1, r * 0.17);
    fillInked(p, at, eye, 0.7);
    p.circle(cx - r * 0.66, cy - r * 0.1, r * 0.09);
    p.fill(rgb(0x1a1010));
    shine(p, cx - r * 0.7, cy - r * 0.15, r * 0.035, r * 0.035, 0.9);
    return {cx, cy - r * 0.5, r};
}

// Belly, back and spots are painted inside a clip of the round body, so they may run past its
// edge. The outline comes after the clip is lifted.
Top drawPuffer(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy + at.r * 0.05, r = at.r;
    const Rgba back = rgb(look.body), belly = rgb(look.accent);
    // Small fins.
    cairo_move_to(cr, cx + r * 0.65, cy);
    cairo_line_to(cr, cx + r * 0.98, cy - r * 0.28);
    cairo_line_to(cr, cx + r * 0.98, cy + r * 0.28);
    cairo_close_path(cr);
    fillShaded(p, at, back);
    p.circle(cx, cy, r * 0.72);
    cairo_save(cr);
    // The preserving form keeps the circle as the path, so the belly fill below needs no second
    // circle.
    cairo_clip_preserve(cr);
    p.fill(belly, true);
    cairo_new_path(cr);
    // At 0.85r the ellipse is wider than the body's 0.72r, so the clip trims its sides. Its lower
    // edge is at cy + 0.32r, and below that the belly colour remains.
    p.ellipse(cx, cy - r * 0.3, r * 0.85, r * 0.62);
    p.fillVertical(back.lighter(0.15), back.darker(0.1), cy - r * 0.9, cy + r * 0.3);
    // The tiger puffer's black spots, one big behind the fin.
    drawMark(p, look, cx, cy - r * 0.35, r * 0.6, r * 0.35, 3);
    p.circle(cx + r * 0.15, cy + r * 0.08, r * 0.15);
    p.fill(rgb(0x1a1a1a));
    cairo_restore(cr);
    // The circle is laid again because the path has been used for other shapes since. Inked
    // without the clip, its line keeps its full width.
    p.circle(cx, cy, r * 0.72);
    ink(p, at);
    cairo_new_path(cr);
    // Eye and pouting mouth.
    p.circle(cx - r * 0.38, cy - r * 0.2, r * 0.13);
    fillInked(p, at, {1, 1, 1, 1}, 0.6);
    p.circle(cx - r * 0.4, cy - r * 0.2, r * 0.07);
    p.fill(rgb(0x1a1010));
    p.ellipse(cx - r * 0.7, cy + r * 0.08, r * 0.07, r * 0.06);
    fillInked(p, at, rgb(0xe89a8a), 0.5);
    shine(p, cx - r * 0.1, cy - r * 0.5, r * 0.2, r * 0.08, 0.5);
    return {cx, cy - r * 0.6, r};
}

Top drawSquid(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    // The body is moved up and left by 0.1r to leave room for the cut round at the lower right,
    // which is placed from at.cx and at.cy instead.
    const double cx = at.cx - at.r * 0.1, cy = at.cy - at.r * 0.1, r = at.r;
    const Rgba skin = rgb(look.body), rice = rgb(look.accent);
    // Draws in whatever frame is current, so it serves both the turned body and the unturned
    // round. The fill keeps the ellipse, which then becomes the clip that holds the grains inside.
    auto riceFace = [&](double x, double y, double rx, double ry) {
        p.ellipse(x, y, rx, ry);
        p.fill(rice, true);
        cairo_save(cr);
        cairo_clip(cr);
        // Taking the larger radius keeps the grains alike on both faces: 0.14 of 0.26r is about
        // 0.036r on the narrow end, and 0.14 of 0.25r is 0.035r on the round.
        dots(p, x, y, rx * 0.9, ry * 0.9, 12, std::max(rx, ry) * 0.14, rice.darker(0.12), 4);
        cairo_restore(cr);
        cairo_new_path(cr);
    };
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A negative angle turns anticlockwise here, so the open end on the left swings down and the
    // fins on the right swing up.
    cairo_rotate(cr, -0.6);
    const Place local{0, 0, r};
    // The arrowhead fins at the far end, wider than the body.
    cairo_move_to(cr, r * 0.3, -r * 0.5);
    cairo_line_to(cr, r * 0.98, 0);
    cairo_line_to(cr, r * 0.3, r * 0.5);
    // This notch at 0.5r gives the arrowhead shape. It is hidden under the body, which runs to
    // 0.72r, while the fin tip at 0.98r stays in view.
    cairo_line_to(cr, r * 0.5, 0);
    cairo_close_path(cr);
    shade(p, local, skin.lighter(0.15), skin.darker(0.2));
    // The stuffed body, tapering to its tip, open at the near end to show the sticky rice.
    cairo_move_to(cr, -r * 0.72, -r * 0.33);
    cairo_curve_to(cr, -r * 0.1, -r * 0.42, r * 0.45, -r * 0.3, r * 0.72, 0);
    cairo_curve_to(cr, r * 0.45, r * 0.3, -r * 0.1, r * 0.42, -r * 0.72, r * 0.33);
    cairo_close_path(cr);
    p.fillVertical(skin.lighter(0.25), skin.darker(0.2), -r * 0.4, r * 0.4, true);
    ink(p, local);
    cairo_new_path(cr);
    // The rim is centred on the body's flat end and covers that straight edge. The rice is smaller
    // in both directions, so a ring of skin is left around it.
    p.ellipse(-r * 0.72, 0, r * 0.14, r * 0.33);
    fillInked(p, local, skin.darker(0.1), 0.8);
    riceFace(-r * 0.72, 0, r * 0.1, r * 0.26);
    shine(p, 0, -r * 0.2, r * 0.35, r * 0.06, 0.5);
    cairo_restore(cr);
    // A round cut from it in front: a ring of squid around the rice.
    const double sx = at.cx + r * 0.42, sy = at.cy + r * 0.5;
    p.ellipse(sx, sy, r * 0.34, r * 0.24);
    fillInked(p, at, skin);
    riceFace(sx, sy - r * 0.01, r * 0.25, r * 0.16);
    return {cx, cy - r * 0.5, r};
}

// The stem goes first because its top, at cy - 0.05r, has to vanish under the cap, whose lower
// edge sags to about cy + 0.24r in the middle.
Top drawMushroom(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    const Rgba cap = rgb(look.body), stem = rgb(look.accent);
    p.roundRect(cx - r * 0.2, cy - r * 0.05, r * 0.4, r * 0.75, r * 0.16);
    fillShaded(p, at, stem);
    // The thick cap, domed, with the cracks of a winter-grown shiitake.
    cairo_move_to(cr, cx - r * 0.92, cy + r * 0.12);
    cairo_curve_to(cr, cx - r * 0.95, cy - r * 0.85, cx + r * 0.95, cy - r * 0.85, cx + r * 0.92, cy + r * 0.12);
    cairo_curve_to(cr, cx + r * 0.5, cy + r * 0.28, cx - r * 0.5, cy + r * 0.28, cx - r * 0.92, cy + r * 0.12);
    cairo_close_path(cr);
    shadeRound(p, cx, cy - r * 0.2, r * 0.9, cap);
    ink(p, at);
    cairo_save(cr);
    cairo_clip(cr);
    // The pattern is chosen by look, not here. The clip made from the cap's kept path stops it
    // spilling over the edge.
    drawMark(p, look, cx, cy - r * 0.3, r * 0.7, r * 0.4);
    cairo_restore(cr);
    cairo_new_path(cr);
    // The gills under the rim.
    cairo_move_to(cr, cx - r * 0.8, cy + r * 0.13);
    cairo_curve_to(cr, cx - r * 0.4, cy + r * 0.26, cx + r * 0.4, cy + r * 0.26, cx + r * 0.8, cy + r * 0.13);
    p.stroke(stem.darker(0.1), r * 0.08);
    shine(p, cx - r * 0.4, cy - r * 0.45, r * 0.2, r * 0.1, 0.4);
    return {cx, cy - r * 0.6, r};
}

Top drawTallMushroom(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    const Rgba cap = rgb(look.body), stem = rgb(look.accent);
    // A thick stem, wider at the foot, with fibres; the small brown cap on top.
    cairo_move_to(cr, cx - r * 0.22, cy - r * 0.45);
    cairo_curve_to(cr, cx - r * 0.28, cy, cx - r * 0.45, cy + r * 0.6, cx - r * 0.3, cy + r * 0.85);
    cairo_line_to(cr, cx + r * 0.32, cy + r * 0.85);
    cairo_curve_to(cr, cx + r * 0.45, cy + r * 0.6, cx + r * 0.28, cy, cx + r * 0.22, cy - r * 0.45);
    cairo_close_path(cr);
    fillShaded(p, at, stem);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * r * 0.12, cy - r * 0.35);
        // The fibres are 0.12r apart at the top and 0.16r at the foot, so they spread with the
        // widening stem.
        cairo_line_to(cr, cx + i * r * 0.16, cy + r * 0.78);
    }
    p.stroke(stem.darker(0.25).withAlpha(0.7), r * 0.04);
    cairo_move_to(cr, cx - r * 0.5, cy - r * 0.38);
    cairo_curve_to(cr, cx - r * 0.55, cy - r * 1.0, cx + r * 0.55, cy - r * 1.0, cx + r * 0.5, cy - r * 0.38);
    cairo_curve_to(cr, cx + r * 0.2, cy - r * 0.28, cx - r * 0.2, cy - r * 0.28, cx - r * 0.5, cy - r * 0.38);
    cairo_close_path(cr);
    shadeRound(p, cx, cy - r * 0.6, r * 0.5, cap);
    ink(p, at);
    cairo_new_path(cr);
    // Marks of the grill across stem and cap.
    for (int i = 0; i < 3; ++i) {
        // Each bar rises 0.15r from left to right and the next is 0.3r lower. The last one, i = 2,
        // runs from cy + 0.55r to cy + 0.4r.
        cairo_move_to(cr, cx - r * 0.25, cy - r * 0.05 + i * r * 0.3);
        cairo_line_to(cr, cx + r * 0.28, cy - r * 0.2 + i * r * 0.3);
    }
    p.stroke(rgb(look.markColor).withAlpha(0.75), r * 0.08);
    shine(p, cx - r * 0.2, cy - r * 0.72, r * 0.12, r * 0.06, 0.5);
    return {cx, cy - r * 0.8, r * 0.6};
}

Top drawBroccoli(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    const Rgba floret = rgb(look.body), stem = rgb(look.accent);
    cairo_move_to(cr, cx - r * 0.25, cy + r * 0.85);
    cairo_line_to(cr, cx - r * 0.18, cy);
    cairo_line_to(cr, cx + r * 0.18, cy);
    cairo_line_to(cr, cx + r * 0.25, cy + r * 0.85);
    cairo_close_path(cr);
    fillShaded(p, at, stem);
    // A cloud of florets, each a little ball of buds.
    static const double kFlorets[][3] = {
        {-0.5, -0.1, 0.34}, {0.5, -0.1, 0.34}, {-0.25, -0.45, 0.36}, {0.25, -0.45, 0.36}, {0, -0.15, 0.38}};
    // The table holds x, y and radius as shares of r, and its order is the drawing order. The
    // middle floret is last, so it lies over its neighbours.
    for (const auto& f : kFlorets) {
        double x = cx + f[0] * r, y = cy + f[1] * r, fr = f[2] * r;
        p.circle(x, y, fr);
        shadeRound(p, x, y, fr, floret);
        ink(p, at, 0.8);
        cairo_new_path(cr);
        // The last argument differs for each floret: -5, 5, -2, 2 and 0. The cast drops the
        // fraction towards zero, so -2.5 becomes -2. New florets need x values that stay distinct
        // after this.
        dots(p, x, y, fr * 0.7, fr * 0.7, 6, fr * 0.13, floret.darker(0.3), static_cast<int>(f[0] * 10));
    }
    return {cx, cy - r * 0.7, r};
}

Top drawCorn(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    const Rgba kernel = rgb(look.body);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.5);
    const Place local{0, 0, r};
    p.roundRect(-r * 0.8, -r * 0.42, r * 1.6, r * 0.84, r * 0.3);
    // The dark base is what shows between the kernels. Its path is kept for the ink and then for
    // the clip.
    p.fill(kernel.darker(0.35), true);
    ink(p, local);
    cairo_save(cr);
    cairo_clip(cr);
    // Rows of plump kernels.
    for (int row = -2; row <= 2; ++row) {
        for (int col = -4; col <= 4; ++col) {
            // Odd rows move by 0.09r, about half the 0.19r column step, so kernels sit staggered.
            // In C++ -1 % 2 is -1, which still counts as true, so the rows above the middle shift
            // as well.
            double x = col * r * 0.19 + (row % 2 ? r * 0.09 : 0), y = row * r * 0.17;
            // Kernels are 0.17r wide on a 0.19r step, leaving gaps of 0.02r. In shifted rows the
            // last one reaches 0.935r, past the cob's end at 0.8r, and the clip cuts it off.
            p.roundRect(x - r * 0.085, y - r * 0.075, r * 0.17, r * 0.15, r * 0.06);
            p.fillVertical(kernel.lighter(0.35), kernel, y - r * 0.08, y + r * 0.08);
        }
    }
    // This ends the clip and leaves the turned frame in force. The cut end is centred on the cob's
    // left edge, so with the clip still on, its outer half would be lost.
    cairo_restore(cr);
    // The cut end showing the cob.
    p.ellipse(-r * 0.8, 0, r * 0.14, r * 0.4);
    fillInked(p, local, kernel.lighter(0.1), 0.8);
    p.ellipse(-r * 0.8, 0, r * 0.07, r * 0.2);
    p.fill(rgb(0xf2e2b0));
    cairo_restore(cr);
    return {cx, cy - r * 0.5, r};
}

Top drawPepper(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy + at.r * 0.05, r = at.r;
    const Rgba skin = rgb(look.body);
    // Three lobes, shoulders up, narrowing to a bumpy bottom.
    cairo_move_to(cr, cx, cy - r * 0.55);
    // The outline goes down the left side and back up the right with mirrored numbers, so a change
    // to one curve needs the same change in its partner.
    cairo_curve_to(cr, cx - r * 0.4, cy - r * 0.8, cx - r * 0.95, cy - r * 0.6, cx - r * 0.8, cy + r * 0.1);
    cairo_curve_to(cr, cx - r * 0.7, cy + r * 0.65, cx - r * 0.35, cy + r * 0.85, cx - r * 0.15, cy + r * 0.7);
    cairo_curve_to(cr, cx - r * 0.05, cy + r * 0.85, cx + r * 0.05, cy + r * 0.85, cx + r * 0.15, cy + r * 0.7);
    cairo_curve_to(cr, cx + r * 0.35, cy + r * 0.85, cx + r * 0.7, cy + r * 0.65, cx + r * 0.8, cy + r * 0.1);
    cairo_curve_to(cr, cx + r * 0.95, cy - r * 0.6, cx + r * 0.4, cy - r * 0.8, cx, cy - r * 0.55);
    cairo_close_path(cr);
    shadeRound(p, cx, cy, r * 0.9, skin);
    ink(p, at);
    cairo_new_path(cr);
    for (int side : {-1, 1}) {
        // The creases end at 0.15r either side and cy + 0.7r, exactly on the two notches in the
        // bottom outline. Move those and the creases must follow.
        cairo_move_to(cr, cx + side * r * 0.25, cy - r * 0.5);
        cairo_curve_to(cr, cx + side * r * 0.4, cy - r * 0.1, cx + side * r * 0.35, cy + r * 0.4, cx + side * r * 0.15,
                       cy + r * 0.7);
    }
    p.stroke(skin.darker(0.35).withAlpha(0.7), r * 0.06);
    // The green stem.
    cairo_move_to(cr, cx, cy - r * 0.55);
    cairo_curve_to(cr, cx, cy - r * 0.8, cx + r * 0.1, cy - r * 0.9, cx + r * 0.25, cy - r * 0.95);
    // The path is kept for the green stroke on top, which leaves 0.04r of ink on each side.
    p.stroke(kInk, r * 0.22, true);
    p.stroke(rgb(0x4a8a2a), r * 0.14);
    shine(p, cx - r * 0.45, cy - r * 0.25, r * 0.12, r * 0.25, 0.55);
    return {cx, cy - r * 0.7, r};
}

Top drawSpears(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    const Rgba green = rgb(look.body);
    for (int i = 0; i < 3; ++i) {
        // Each spear saves and restores the frame for itself. Without that, the shifts and turns
        // would add up from one spear to the next.
        cairo_save(cr);
        // The centres are 0.32r apart and the middle one stands 0.08r higher. The turn goes 0.38,
        // 0.5, 0.62 radians, so the three fan out slightly.
        cairo_translate(cr, cx + (i - 1) * r * 0.32, cy + r * 0.05 + (i == 1 ? -r * 0.08 : 0));
        cairo_rotate(cr, 0.5 + (i - 1) * 0.12);
        const Place local{0, 0, r};
        // A thick spear with its scaly tip.
        p.roundRect(-r * 0.13, -r * 0.55, r * 0.26, r * 1.45, r * 0.12);
        p.fillVertical(green.lighter(0.2), mix(green, rgb(0xe8e8a0), 0.5), -r * 0.5, r * 0.9, true);
        ink(p, local, 0.9);
        cairo_new_path(cr);
        // The tip reaches down to -0.45r, over the shaft's rounded top at -0.55r, so the two join
        // without a gap.
        cairo_move_to(cr, 0, -r * 0.95);
        cairo_curve_to(cr, r * 0.2, -r * 0.8, r * 0.2, -r * 0.6, r * 0.14, -r * 0.45);
        cairo_line_to(cr, -r * 0.14, -r * 0.45);
        cairo_curve_to(cr, -r * 0.2, -r * 0.6, -r * 0.2, -r * 0.8, 0, -r * 0.95);
        cairo_close_path(cr);
        fillInked(p, local, green.darker(0.2), 0.8);
        for (double y : {-0.2, 0.15, 0.5}) {
            cairo_move_to(cr, -r * 0.13, r * y);
            cairo_line_to(cr, 0, r * (y - 0.1));
        }
        p.stroke(green.darker(0.3), r * 0.05);
        cairo_restore(cr);
    }
    return {cx, cy - r * 0.8, r};
}

// The bone starts inside the meat, and the meat is painted afterwards to cover that end.
Top drawDrumstick(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    const Rgba meat = rgb(look.body), bone = rgb(look.accent);
    // The bone sticking out with its knob.
    cairo_move_to(cr, cx + r * 0.1, cy - r * 0.05);
    cairo_line_to(cr, cx + r * 0.68, cy - r * 0.6);
    p.stroke(kInk, r * 0.32, true);
    p.stroke(bone, r * 0.22);
    for (double dx : {-0.06, 0.1}) {
        // The two knobs overlap at the bone's end. For dx = -0.06 the centre is 0.7r right and
        // 0.53r up, for dx = 0.1 it is 0.86r right and 0.77r up.
        p.circle(cx + r * (0.76 + dx), cy - r * (0.62 + dx * 1.5), r * 0.14);
        fillInked(p, at, bone, 0.8);
    }
    // The plump, glazed meat.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.2, cy + r * 0.2);
    cairo_rotate(cr, -0.75);
    p.ellipse(0, 0, r * 0.72, r * 0.5);
    // Cairo places points with the frame in force when they are added, and the path is not part of
    // the saved state. The ellipse therefore stays tilted after the restore, while shading and ink
    // below work in the caller's plain coordinates.
    cairo_restore(cr);
    shadeRound(p, cx - r * 0.25, cy + r * 0.15, r * 0.7, meat);
    ink(p, at);
    cairo_new_path(cr);
    shine(p, cx - r * 0.4, cy - r * 0.05, r * 0.22, r * 0.1, 0.55);
    return {cx - r * 0.2, cy - r * 0.3, r};
}

Top drawNuggets(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    const Rgba fried = rgb(look.body);
    static const double kPieces[][3] = {{-0.4, 0.25, 0.48}, {0.42, 0.28, 0.46}, {0, -0.25, 0.5}};
    // The upper, middle piece is last in the table, so it lies on top of the other two.
    for (int k = 0; k < 3; ++k) {
        const double px = cx + kPieces[k][0] * r, py = cy + kPieces[k][1] * r, pr = kPieces[k][2] * r;
        // Craggy batter: a lumpy outline.
        cairo_new_sub_path(cr);
        for (int i = 0; i <= 40; ++i) {
            double a = i * 2 * M_PI / 40;
            // Both waves have a whole number of turns, 6 and 11, so the outline closes. Adding k
            // shifts them and gives each piece its own lumps. The radius stays within 0.85 and
            // 1.15 of pr.
            double rr = pr * (1 + 0.09 * std::sin(a * 6 + k) + 0.06 * std::sin(a * 11 + 2 * k));
            cairo_line_to(cr, px + rr * std::cos(a), py + rr * 0.85 * std::sin(a));
        }
        cairo_close_path(cr);
        shadeRound(p, px, py, pr, fried);
        ink(p, at);
        cairo_save(cr);
        cairo_clip(cr);
        dots(p, px, py, pr * 0.8, pr * 0.7, 10, pr * 0.08, fried.lighter(0.4).withAlpha(0.8), k);
        drawMark(p, look, px, py, pr, pr * 0.8, k);
        cairo_restore(cr);
        cairo_new_path(cr);
    }
    return {cx, cy - r * 0.7, r};
}

Top drawDumpling(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    const Rgba skin = rgb(look.body);
    // The mark chooses the shape here rather than a surface pattern. Ridges gives the crescent and
    // returns early; any other mark falls through to the round dumpling.
    if (look.mark == Mark::Ridges) {
        // A crescent dumpling with its pleated edge along the top.
        cairo_move_to(cr, cx - r * 0.95, cy + r * 0.3);
        cairo_curve_to(cr, cx - r * 0.7, cy - r * 0.75, cx + r * 0.7, cy - r * 0.75, cx + r * 0.95, cy + r * 0.3);
        cairo_curve_to(cr, cx + r * 0.5, cy + r * 0.6, cx - r * 0.5, cy + r * 0.6, cx - r * 0.95, cy + r * 0.3);
        cairo_close_path(cr);
        shadeRound(p, cx, cy, r * 0.9, skin);
        ink(p, at);
        cairo_new_path(cr);
        for (int i = 0; i < 6; ++i) {
            // Six angles from 1.15 to 1.85 times pi lie evenly about 1.5 pi, the top, so the
            // pleats follow the upper edge from left to right.
            double a = M_PI * (1.15 + i * 0.14);
            double x = cx + r * 0.7 * std::cos(a), y = cy + r * 0.12 + r * 0.62 * std::sin(a);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + r * 0.1, y + r * 0.28);
        }
        p.stroke(skin.darker(0.35), r * 0.06);
        // Chives show through the skin.
        dots(p, cx, cy + r * 0.05, r * 0.5, r * 0.2, 6, r * 0.05, rgb(look.markColor).withAlpha(0.6), 1);
        return {cx, cy - r * 0.4, r};
    }
    // A round soup dumpling twisted shut at the top.
    cairo_move_to(cr, cx - r * 0.1, cy - r * 0.62);
    cairo_curve_to(cr, cx - r * 0.6, cy - r * 0.4, cx - r * 1.0, cy + r * 0.2, cx - r * 0.8, cy + r * 0.55);
    cairo_curve_to(cr, cx - r * 0.5, cy + r * 0.8, cx + r * 0.5, cy + r * 0.8, cx + r * 0.8, cy + r * 0.55);
    cairo_curve_to(cr, cx + r * 1.0, cy + r * 0.2, cx + r * 0.6, cy - r * 0.4, cx + r * 0.1, cy - r * 0.62);
    cairo_close_path(cr);
    shadeRound(p, cx, cy + r * 0.1, r * 0.9, skin);
    ink(p, at);
    cairo_new_path(cr);
    // Pleats gathering to the top knot.
    for (int i = 0; i < 7; ++i) {
        // Runs from -1 to 1 over the seven pleats. The 3.0 matters: whole-number division would
        // turn -2 / 3 into 0 and pile most pleats on the middle one.
        double f = (i - 3) / 3.0;
        cairo_move_to(cr, cx + f * r * 0.08, cy - r * 0.6);
        cairo_curve_to(cr, cx + f * r * 0.4, cy - r * 0.35, cx + f * r * 0.6, cy, cx + f * r * 0.65, cy + r * 0.25);
    }
    p.stroke(skin.darker(0.28), r * 0.05);
    // The knot is drawn after the pleats so that it covers the place where they start.
    p.circle(cx, cy - r * 0.66, r * 0.1);
    fillInked(p, at, skin.lighter(0.2), 0.7);
    // Soup showing golden through the thin skin.
    p.ellipse(cx, cy + r * 0.45, r * 0.5, r * 0.16);
    p.fill(rgb(0xe8b860).withAlpha(0.35));
    shine(p, cx - r * 0.45, cy + r * 0.05, r * 0.15, r * 0.2, 0.5);
    return {cx, cy - r * 0.6, r * 0.8};
}

// The cut face is built up in layers, each smaller than the last: rice cake, bean paste, then the
// two fruits side by side. The order must stay, as each layer is opaque over the one below.
Top drawDaifuku(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy + at.r * 0.1, r = at.r;
    const Rgba mochi = rgb(look.body), berry = rgb(look.accent), orange = rgb(look.markColor);
    // A soft dome cut in half: white rice cake around red strawberry, orange segment and bean paste.
    cairo_move_to(cr, cx - r * 0.92, cy + r * 0.45);
    cairo_curve_to(cr, cx - r * 0.95, cy - r * 0.7, cx + r * 0.95, cy - r * 0.7, cx + r * 0.92, cy + r * 0.45);
    cairo_curve_to(cr, cx + r * 0.5, cy + r * 0.6, cx - r * 0.5, cy + r * 0.6, cx - r * 0.92, cy + r * 0.45);
    cairo_close_path(cr);
    shadeRound(p, cx, cy, r * 0.9, mochi);
    ink(p, at);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.72, cy + r * 0.35);
    // The paste reaches 0.72r to each side against the cake's 0.92r, so a white rind is left.
    // Closing the path makes its lower edge straight.
    cairo_curve_to(cr, cx - r * 0.72, cy - r * 0.48, cx + r * 0.72, cy - r * 0.48, cx + r * 0.72, cy + r * 0.35);
    cairo_close_path(cr);
    fillInked(p, at, rgb(0x7a3a3a), 0.5);
    // The strawberry's heart shape with seeds.
    cairo_move_to(cr, cx - r * 0.22, cy + r * 0.3);
    cairo_curve_to(cr, cx - r * 0.6, cy - r * 0.05, cx - r * 0.45, cy - r * 0.42, cx - r * 0.18, cy - r * 0.35);
    cairo_curve_to(cr, cx + r * 0.02, cy - r * 0.3, cx + r * 0.05, cy + r * 0.05, cx - r * 0.22, cy + r * 0.3);
    cairo_close_path(cr);
    fillInked(p, at, berry, 0.6);
    dots(p, cx - r * 0.25, cy - r * 0.08, r * 0.15, r * 0.18, 6, r * 0.025, rgb(0xfff0a0), 2);
    // The orange segment.
    cairo_move_to(cr, cx + r * 0.1, cy + r * 0.28);
    cairo_curve_to(cr, cx + r * 0.05, cy - r * 0.25, cx + r * 0.35, cy - r * 0.4, cx + r * 0.55, cy - r * 0.1);
    cairo_curve_to(cr, cx + r * 0.55, cy + r * 0.1, cx + r * 0.35, cy + r * 0.3, cx + r * 0.1, cy + r * 0.28);
    cairo_close_path(cr);
    fillInked(p, at, orange, 0.6);
    shine(p, cx - r * 0.55, cy - r * 0.3, r * 0.12, r * 0.08, 0.7);
    return {cx, cy - r * 0.5, r};
}

Top drawBowl(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy + at.r * 0.1, r = at.r;
    const Rgba sauce = rgb(look.body), bits = rgb(look.accent), dab = rgb(look.markColor);
    // The rim, sauce, pieces and dab are all placed from this height, so the filling moves with
    // the rim.
    const double rimY = cy - r * 0.1;
    // A small earthenware bowl.
    cairo_move_to(cr, cx - r * 0.9, rimY);
    cairo_curve_to(cr, cx - r * 0.85, cy + r * 0.75, cx + r * 0.85, cy + r * 0.75, cx + r * 0.9, rimY);
    cairo_close_path(cr);
    p.fillVertical(rgb(0x5a6a8a), rgb(0x2a3450), rimY, cy + r * 0.7, true);
    ink(p, at);
    cairo_new_path(cr);
    // The bowl's side closes with a straight line at rimY. This ellipse is drawn over it and turns
    // it into a round opening.
    p.ellipse(cx, rimY, r * 0.9, r * 0.3);
    fillInked(p, at, rgb(0xf0ece0));
    // The sauce is smaller than the opening, so a pale ring of the rim shows, widest at the left
    // and right.
    p.ellipse(cx, rimY + r * 0.02, r * 0.78, r * 0.22);
    p.fill(sauce);
    // What is in it: a heap of pieces, and a dab of something on top.
    static const double kBits[][2] = {{-0.4, -0.05}, {0.05, -0.12}, {0.4, 0.0},
                                      {-0.15, 0.08}, {0.2, 0.1},    {-0.05, -0.28}};
    for (const auto& b : kBits) {
        p.roundRect(cx + b[0] * r - r * 0.16, rimY + b[1] * r - r * 0.1, r * 0.32, r * 0.22, r * 0.08);
        // The gradient covers the same span for every piece, not the piece's own height. Higher
        // pieces come out lighter, as if one light fell on the whole heap.
        p.fillVertical(bits.lighter(0.2), bits.darker(0.15), rimY - r * 0.3, rimY + r * 0.2, true);
        ink(p, at, 0.6);
        cairo_new_path(cr);
    }
    // A mark colour of 0 means no dab. Pure black written as 0 can therefore not be used for one.
    if (look.markColor) {
        p.ellipse(cx + r * 0.12, rimY - r * 0.3, r * 0.2, r * 0.12);
        fillInked(p, at, dab, 0.6);
    }
    return {cx, rimY - r * 0.3, r};
}

Top drawStar(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    const Rgba gold = rgb(look.body), night = rgb(look.accent);
    // The night sky behind, with the star shining out of it.
    p.circle(cx, cy, r * 0.95);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.1, cx, cy, r * 0.95);
    // The middle is the night colour raised by 0.3 in each channel. Cairo clamps stops above 1, so
    // a light accent goes towards white instead of failing.
    cairo_pattern_add_color_stop_rgba(g, 0, night.r + 0.3, night.g + 0.3, night.b + 0.3, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, night.r, night.g, night.b, 1);
    cairo_set_source(cr, g);
    // The circle is kept for the ink below. The context holds its own reference to the pattern, so
    // ours can be released straight after the fill.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(p, at);
    cairo_new_path(cr);
    for (int i = 0; i < 7; ++i) {
        double x, y;
        scatter(4, i, x, y);
        twinkle(p, cx + x * r * 0.8, cy + y * r * 0.8, r * 0.07, {1, 1, 0.85, 0.9});
    }
    // A plump star: rounded points.
    double sx[10], sy[10];
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting straight up. Even ones are points at 0.8r and odd
        // ones the hollows at 0.36r, so i = 0 is at cx, cy - 0.75r once the 0.05r shift down is
        // added.
        double a = -M_PI / 2 + i * M_PI / 5, rr = r * (i % 2 ? 0.36 : 0.8);
        sx[i] = cx + rr * std::cos(a);
        sy[i] = cy + r * 0.05 + rr * std::sin(a);
    }
    roundedPolygon(p, sx, sy, 10, r * 0.08);
    shadeRound(p, cx, cy, r * 0.8, gold);
    ink(p, at);
    cairo_new_path(cr);
    shine(p, cx - r * 0.18, cy - r * 0.2, r * 0.14, r * 0.08, 0.8);
    return {cx, cy - r * 0.7, r};
}

}  // namespace items
