// The geometric family of item pieces: knots, slices and rolls, blocks and wedges, balls and
// eggs, tubes and capsules, pouches, flat cakes and chunks of meat.
#include "tools/pictures/items/PieceForms.h"

#include <cmath>

namespace items {

namespace {

// A linear gradient across x (light band left of the middle) filling the current path.
void fillAcross(Painter& p, double x0, double x1, const Rgba& c)
{
    cairo_t* cr = p.cr();
    // Both ends have y = 0, so the colour changes only with x and the shading stays the same at
    // every height.
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    Rgba edge = c.darker(0.28), light = c.lighter(0.22), far = c.darker(0.38);
    cairo_pattern_add_color_stop_rgba(g, 0, edge.r, edge.g, edge.b, edge.a);
    cairo_pattern_add_color_stop_rgba(g, 0.32, light.r, light.g, light.b, light.a);
    cairo_pattern_add_color_stop_rgba(g, 1, far.r, far.g, far.b, far.a);
    cairo_set_source(cr, g);
    // The path is kept because the callers clip to it or ink it next.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the gradient after cairo_set_source, so this releases
    // only the one taken at creation.
    cairo_pattern_destroy(g);
}

// A gradient down y from `top` to `bottom` filling the current path, keeping it.
void fillDown(Painter& p, double y0, double y1, const Rgba& top, const Rgba& bottom)
{
    p.fillVertical(top, bottom, y0, y1, true);
}

// A radial gradient over an ellipse's face, keeping the path.
void fillFace(Painter& p, double cx, double cy, double rx, double ry, const Rgba& centre, const Rgba& edge)
{
    cairo_t* cr = p.cr();
    // The gradient is laid out on the unit circle and stretched over the ellipse.
    cairo_pattern_t* g = cairo_pattern_create_radial(-0.2, -0.25, 0.05, 0, 0, 1.05);
    cairo_pattern_add_color_stop_rgba(g, 0, centre.r, centre.g, centre.b, centre.a);
    cairo_pattern_add_color_stop_rgba(g, 1, edge.r, edge.g, edge.b, edge.a);
    cairo_matrix_t m;
    // A pattern matrix maps from the page to the pattern, hence the inverse scale. The translation
    // added next is applied first: with rx = 50, the point cx + 50 becomes 50 and then 1, close to
    // the outer circle at 1.05. Neither radius may be zero.
    cairo_matrix_init_scale(&m, 1 / rx, 1 / ry);
    cairo_matrix_translate(&m, -cx, -cy);
    cairo_pattern_set_matrix(g, &m);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

// The outline of a standing cylinder's side: down the left, round the near half of the bottom
// ellipse, up the right and back along the near half of the top one.
void cylinderSide(Painter& p, double cx, double top, double bottom, double rx, double ry)
{
    cairo_t* cr = p.cr();
    cairo_move_to(cr, cx - rx, top);
    cairo_line_to(cr, cx - rx, bottom);
    ellipseArc(p, cx, bottom, rx, ry, M_PI, 0, false);
    cairo_line_to(cr, cx + rx, top);
    // The way back follows the near curve of the upper ellipse, not its far one, so the top face
    // stays outside this outline. drawCylinder and drawPatty paint that face separately, after the
    // side.
    ellipseArc(p, cx, top, rx, ry, 0, M_PI);
    cairo_close_path(cr);
}

// The clip narrows whatever clip is already set and stays until the state is restored, so the
// caller must put a save and restore around it. Clipping also uses up the path.
void clipEllipse(Painter& p, double cx, double cy, double rx, double ry)
{
    p.ellipse(cx, cy, rx, ry);
    cairo_clip(p.cr());
}

// A thick ribbon along the current path: ink, colour, then a light streak.
void ribbon(Painter& p, const Place& at, double width, const Rgba& c)
{
    cairo_t* cr = p.cr();
    // The ink is wider by two ink widths, so one shows on each side once the colour is stroked
    // over it. Both strokes keep the path for the streak that follows.
    p.stroke(kInk, width + inkWidth(at) * 2, true);
    p.stroke(c, width, true);
    p.stroke(c.lighter(0.3).withAlpha(0.7), width * 0.22);
    cairo_new_path(cr);
}

}  // namespace

// Adds an arc to the current path by drawing a unit circle in a moved and stretched space. The
// points stay where they are after the restore, and a later stroke keeps an even width because the
// stretch is gone by then. If there is a current point, cairo joins it to the start of the arc
// with a straight line. Angles grow clockwise on the page, and neither radius may be zero.
void ellipseArc(Painter& p, double cx, double cy, double rx, double ry, double a0, double a1, bool clockwise)
{
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    if (clockwise)
        cairo_arc(cr, 0, 0, 1, a0, a1);
    else
        cairo_arc_negative(cr, 0, 0, 1, a0, a1);
    cairo_restore(cr);
}

namespace {

// The three strokes of a knot, in drawing order: the lower tail, the loop over the top, and
// the upper tail crossing in front, each offset by (dx, dy).
void knotStroke(cairo_t* cr, int part, double cx, double cy, double r, double dx, double dy)
{
    cx += dx;
    cy += dy;
    // Only the path is added here; the caller strokes it. Part 0 ends at (0.05, -0.05) r, exactly
    // where part 1 starts, and part 2 starts within 0.06 r of the end of part 1, so the separately
    // stroked parts read as one band.
    if (part == 0) {
        cairo_move_to(cr, cx - r * 0.82, cy + r * 0.7);
        cairo_curve_to(cr, cx - r * 0.4, cy + r * 0.45, cx - r * 0.15, cy + r * 0.2, cx + r * 0.05, cy - r * 0.05);
    } else if (part == 1) {
        cairo_move_to(cr, cx + r * 0.05, cy - r * 0.05);
        cairo_curve_to(cr, cx + r * 0.75, cy - r * 0.75, cx - r * 0.1, cy - r * 1.1, cx - r * 0.45, cy - r * 0.55);
        cairo_curve_to(cr, cx - r * 0.7, cy - r * 0.15, cx - r * 0.25, cy + r * 0.15, cx + r * 0.15, cy + r * 0.2);
    } else {
        cairo_move_to(cr, cx + r * 0.1, cy + r * 0.18);
        cairo_curve_to(cr, cx + r * 0.4, cy + r * 0.3, cx + r * 0.6, cy + r * 0.5, cx + r * 0.85, cy + r * 0.72);
    }
}

}  // namespace

// Each part gets its ink, colour and streak before the next begins, so the ink of a later part
// cuts across the earlier one and shows which lies in front. The small ellipse painted last covers
// the place where the three parts meet.
Top drawKnot(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    const Rgba kelp = rgb(look.body);
    const double band = r * 0.4;
    const Rgba shades[] = {kelp.darker(0.12), kelp, kelp.lighter(0.05)};
    for (int part = 0; part < 3; ++part) {
        knotStroke(cr, part, cx, cy, r, 0, 0);
        ribbon(p, at, band, shades[part]);
    }
    // The knot where the band is pulled tight.
    p.ellipse(cx + r * 0.05, cy + r * 0.08, r * 0.26, r * 0.2);
    fillInked(p, at, kelp.darker(0.05));
    shine(p, cx - r * 0.05, cy + r * 0.02, r * 0.1, r * 0.05, 0.5);
    return {cx, cy - r * 0.7, r};
}

Top drawNoodles(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    const Rgba strand = rgb(look.body);
    // The same knot as the kelp's, tied in a bundle of thin glassy strands.
    constexpr int kStrands = 6;
    for (int part = 0; part < 3; ++part) {
        // Within a part, all strands are inked before any is coloured. Done strand by strand, the
        // 0.15 r ink of each would cover most of the 0.085 r colour of its neighbour.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < kStrands; ++i) {
                // f runs from -2.5 to 2.5, which centres the bundle on the knot's line. Strand 0
                // is shifted by (-0.15, 0.1125) r, and neighbours lie 0.075 r apart.
                const double f = i - (kStrands - 1) / 2.0;
                knotStroke(cr, part, cx, cy, r, f * r * 0.06, -f * r * 0.045);
                if (pass == 0)
                    p.stroke(kInk.withAlpha(0.8), r * 0.15);
                else
                    p.stroke(i % 2 ? strand : strand.darker(0.12), r * 0.085);
            }
        }
    }
    p.ellipse(cx + r * 0.05, cy + r * 0.08, r * 0.22, r * 0.17);
    fillInked(p, at, strand.darker(0.05), 0.8);
    shine(p, cx - r * 0.3, cy - r * 0.5, r * 0.1, r * 0.05, 0.8);
    return {cx, cy - r * 0.8, r};
}

// Draws slices and rolls as a standing cylinder: the side with its details, then the face laid
// over the side's upper edge, then the mark on the face. A slice with ridges is drawn by three
// calls to this same function.
Top drawCylinder(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const bool roll = look.form == Form::Roll;
    const bool wrinkled = look.mark == Mark::Ridges || look.mark == Mark::Veins;
    if (!roll && look.mark == Mark::Ridges) {
        // Wrinkled pickles come sliced thin: three slices fanned out, the back one first.
        ItemLook slice = look;
        // Changing the mark to Veins stops the recursion, since only Ridges leads into this
        // branch. Veins still counts as wrinkled, so the slices stay thin and keep the lines down
        // their sides.
        slice.mark = Mark::Veins;
        Top top;
        // The back slice, i = 2, lies 0.36 r to the right and 0.2 r above the centre; the front
        // one, i = 0, lies 0.36 r to the left and 0.4 r below. The front slice is drawn last, so
        // its Top is the one returned and the topping lands there.
        for (int i = 2; i >= 0; --i)
            top = drawCylinder(
                p, {at.cx + (i - 1) * at.r * 0.36, at.cy + (1 - i) * at.r * 0.3 + at.r * 0.1, at.r * 0.66}, slice);
        return top;
    }
    const double cx = at.cx, r = at.r;
    const double rx = r * (roll ? 0.66 : 0.9), ry = rx * (roll ? 0.42 : 0.46);
    const double height = r * (roll ? 1.0 : wrinkled ? 0.38 : 0.58);
    // top and bottom are the centres of the two ellipses, not the outer edges. For a plain slice
    // with r = 100, ry is 41.4 and the height 58, so top is about cy - 37.3 and bottom cy + 20.7.
    const double top = at.cy - height / 2 - ry * 0.2, bottom = top + height;
    // A slice shows its face in body colour and its side in accent; a roll is wrapped in body.
    const Rgba side = rgb(roll ? look.body : look.accent);
    Rgba face = rgb(look.body);
    // Toasting recolours the face only; the side keeps its own colour.
    if (look.topping == Topping::Toasted) face = rgb(0xc8843c);

    cylinderSide(p, cx, top, bottom, rx, ry);
    fillAcross(p, cx - rx, cx + rx, side);
    cairo_save(cr);
    cairo_clip(cr);
    if (look.mark == Mark::Ridges || look.mark == Mark::Veins) {
        // Wrinkles or leaf veins down the side.
        for (int i = 0; i < 7; ++i) {
            // Seven lines run from 0.8 rx left of the centre to 0.82 rx right of it. They start at
            // top + ry, level with the lowest point of the face.
            double x = cx - rx + rx * (0.2 + i * 0.27);
            cairo_move_to(cr, x, top + ry);
            cairo_curve_to(cr, x + r * 0.06, top + height * 0.5, x - r * 0.06, bottom, x + r * 0.02, bottom + ry);
        }
        p.stroke(rgb(look.markColor).withAlpha(0.7), r * 0.05);
    }
    if (roll && look.topping == Topping::Tie) {
        // A strip of dried gourd tied around the middle.
        double y = (top + bottom) / 2 + ry * 0.4;
        // The strip reaches one unit past each side so that its short ends fall outside the clip
        // and only its long edges show.
        cairo_rectangle(cr, cx - rx - 1, y - r * 0.09, rx * 2 + 2, r * 0.18);
        p.fill(rgb(0xd9b66e), true);
        p.stroke(kInk.withAlpha(0.6), inkWidth(at) * 0.6);
    }
    cairo_restore(cr);
    // Clipping used up the path, so the outline is built again. It is inked after the restore
    // because the clip would cut away the outer half of the line.
    cylinderSide(p, cx, top, bottom, rx, ry);
    ink(p, at);
    // ink keeps the path, as drawBlock relies on when it clips straight after it. Without this
    // reset the side outline would be filled again together with the toasted patch.
    cairo_new_path(cr);
    if (look.topping == Topping::Toasted) {
        // The toasted top runs a little down the side.
        cairo_move_to(cr, cx - rx, top);
        cairo_curve_to(cr, cx - rx * 0.5, top + ry + r * 0.2, cx + rx * 0.5, top + ry + r * 0.05, cx + rx, top);
        cairo_close_path(cr);
        p.fill(rgb(0xd8a060).withAlpha(0.8));
    }

    p.ellipse(cx, top, rx, ry);
    fillFace(p, cx, top, rx, ry, face.lighter(0.2), mix(face, side, 0.45));
    ink(p, at);
    cairo_new_path(cr);
    if (!wrinkled || roll) {
        // A leaf roll keeps its veins on the side and shows its filling on the face.
        ItemLook face = look;
        // This face is a copy of the look and hides the colour of the same name declared above.
        // The side has been painted by now, so swapping the mark affects the end only.
        if (wrinkled) face.mark = Mark::Core, face.markColor = 0;
        cairo_save(cr);
        clipEllipse(p, cx, top, rx, ry);
        drawMark(p, face, cx, top, rx * 0.96, ry * 0.96);
        cairo_restore(cr);
    }
    shine(p, cx - rx * 0.45, top - ry * 0.35, rx * 0.2, ry * 0.16, 0.45);
    // The topping rests on the centre of the face and is given 1.6 rx, less than the full 2 rx, so
    // that it stays inside the rim.
    return {cx, top, rx * 1.6};
}

Top drawBlock(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double r = at.r;
    const double w = r * 1.3, h = r * (look.mark == Mark::Crosscut ? 0.62 : 0.88), dx = r * 0.5, dy = -r * 0.4;
    // The whole drawing is centred, depth included. With r = 100 and h = 88, x0 is cx - 90 and y0
    // is cy - 24; the back edge is then at cy - 64 and the bottom at cy + 64. dy is negative
    // because the depth goes up and to the right.
    const double x0 = at.cx - (w + dx) / 2, y0 = at.cy - (h + dy) / 2;
    const Rgba front = rgb(look.body), topFace = rgb(look.accent), side = front.darker(0.22);
    const double soft = r * 0.14;

    // The six corners trace the silhouette of all three visible faces. It is filled with the side
    // colour, so the side needs no fill of its own once the top and the front are painted over it.
    const double ox[] = {x0, x0 + dx, x0 + w + dx, x0 + w + dx, x0 + w, x0};
    const double oy[] = {y0, y0 + dy, y0 + dy, y0 + dy + h, y0 + h, y0 + h};
    roundedPolygon(p, ox, oy, 6, soft);
    p.fill(side, true);
    ink(p, at);
    cairo_save(cr);
    // The faces below have sharp corners. Clipping to the rounded silhouette keeps them from
    // sticking out past it.
    cairo_clip(cr);
    // The top face.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + dx, y0 + dy);
    cairo_line_to(cr, x0 + w + dx, y0 + dy);
    cairo_line_to(cr, x0 + w, y0);
    cairo_close_path(cr);
    fillDown(p, y0 + dy, y0, topFace.lighter(0.25), topFace);
    cairo_save(cr);
    // Each face sets a second clip inside the first so that its mark cannot spill onto the next
    // face. fillDown has kept the path for this.
    cairo_clip(cr);
    // dy is negative, so the height passed to drawMark uses -dy to stay positive.
    if (look.mark == Mark::Crosscut || look.mark == Mark::Pores || look.mark == Mark::Speckles)
        drawMark(p, look, x0 + w / 2 + dx / 2, y0 + dy / 2, w * 0.7, -dy * 0.7, 1);
    cairo_restore(cr);
    // The front face.
    cairo_rectangle(cr, x0, y0, w, h);
    fillDown(p, y0, y0 + h, front.lighter(0.1), front.darker(0.12));
    cairo_save(cr);
    cairo_clip(cr);
    // A crosscut belongs to the top face alone, so the front is left plain.
    if (look.mark != Mark::Crosscut) drawMark(p, look, x0 + w / 2, y0 + h / 2, w * 0.55, h * 0.55, 2);
    cairo_restore(cr);
    // The side face keeps the layers going round the corner.
    if (look.mark == Mark::Layers || look.mark == Mark::Pores || look.mark == Mark::Speckles) {
        cairo_move_to(cr, x0 + w, y0);
        cairo_line_to(cr, x0 + w + dx, y0 + dy);
        cairo_line_to(cr, x0 + w + dx, y0 + dy + h);
        cairo_line_to(cr, x0 + w, y0 + h);
        cairo_close_path(cr);
        cairo_save(cr);
        cairo_clip(cr);
        if (look.mark == Mark::Layers) {
            // The lines start on the front's right edge at 0.28 and 0.62 of the height and follow
            // the slant of the side, rising by 0.4 r over its width.
            for (double f : {0.28, 0.62}) {
                cairo_move_to(cr, x0 + w, y0 + h * f);
                cairo_line_to(cr, x0 + w + dx, y0 + dy + h * f);
            }
            p.stroke(rgb(look.markColor).darker(0.15), h * 0.14);
        } else {
            drawMark(p, look, x0 + w + dx / 2, y0 + h / 2 + dy / 2, dx, h * 0.6, 3);
        }
        cairo_restore(cr);
    }
    cairo_restore(cr);
    // Inner edges.
    cairo_move_to(cr, x0 + soft * 0.5, y0);
    cairo_line_to(cr, x0 + w, y0);
    cairo_line_to(cr, x0 + w + dx - soft * 0.3, y0 + dy + soft * 0.3);
    cairo_move_to(cr, x0 + w, y0);
    cairo_line_to(cr, x0 + w, y0 + h - soft * 0.5);
    p.stroke(kInk.withAlpha(0.55), inkWidth(at) * 0.7);
    if (look.topping == Topping::Roe) {
        // A slab of dried mullet roe pressed into a cut along the top.
        const double sx = x0 + w * 0.5, sy = y0 + dy * 0.5;
        // rx and ry hold the slab's corner points here, not radii.
        const double rx[] = {sx - w * 0.42, sx - w * 0.42 + dx * 0.8, sx + w * 0.42 + dx * 0.3, sx + w * 0.42};
        const double ry[] = {sy + r * 0.12, sy + r * 0.12 + dy * 0.5 - r * 0.25, sy + dy * 0.2 - r * 0.25, sy};
        roundedPolygon(p, rx, ry, 4, r * 0.05);
        p.fillVertical(rgb(look.accent).lighter(0.2), rgb(0xc8601a), sy - r * 0.4, sy + r * 0.1, true);
        ink(p, at, 0.8);
        cairo_new_path(cr);
        shine(p, sx - w * 0.1, sy - r * 0.18, w * 0.18, r * 0.04, 0.6);
    }
    shine(p, x0 + w * 0.3, y0 + h * 0.2, w * 0.14, h * 0.07, 0.35);
    // The Top is the middle of the upper face, half of the depth to the right of the front's
    // middle.
    return {x0 + w / 2 + dx / 2, y0 + dy / 2, w};
}

Top drawWedge(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    // A wedge without a mark is the fluffy kind: it gets rounder corners here and the blush at its
    // edges further down.
    const bool fluffy = look.mark == Mark::None;
    const double soft = r * (fluffy ? 0.3 : 0.16);
    const double ax = cx - r * 0.12, ay = cy - r * 0.78, bx = cx - r * 0.92, by = cy + r * 0.62, qx = cx + r * 0.66,
                 qy = cy + r * 0.62;
    const double dx = r * 0.3, dy = -r * 0.2;
    const Rgba front = rgb(look.body), side = rgb(look.accent);

    // The five-cornered outline is the front triangle joined with its copy moved by (dx, dy). The
    // front is painted over it next, leaving the strip of side colour along the right that gives
    // the wedge its thickness.
    const double ox[] = {ax, ax + dx, qx + dx, qx, bx};
    const double oy[] = {ay, ay + dy, qy + dy, qy, by};
    roundedPolygon(p, ox, oy, 5, soft);
    fillInked(p, at, side);
    const double fx[] = {ax, qx, bx}, fy[] = {ay, qy, by};
    roundedPolygon(p, fx, fy, 3, soft);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - r * 0.5, ay, cx + r * 0.3, by);
    Rgba light = front.lighter(0.22), dark = front.darker(0.1);
    cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(p, at, 0.8);
    // ink has kept the rounded triangle as the path, so it can serve as the clip for everything
    // drawn on the front.
    cairo_save(cr);
    cairo_clip(cr);
    // The mean of the corners is the triangle's centre of mass, about (-0.13, 0.15) r from the
    // place's centre. Marks centred there sit in the wide lower part and not up in the tip.
    const double mx = (ax + bx + qx) / 3, my = (ay + by + qy) / 3;
    if (look.mark == Mark::Crosscut) {
        // Konnyaku: speckled, with the shallow knife cuts that let the broth in.
        ItemLook speckled = look;
        speckled.mark = Mark::Speckles;
        drawMark(p, speckled, mx, my + r * 0.05, r * 0.8, r * 0.7);
        // Three crosses stand 0.3 r apart and each is 0.5 r wide, so neighbours overlap and read
        // as a lattice.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, mx + i * r * 0.3 - r * 0.25, my - r * 0.25);
            cairo_line_to(cr, mx + i * r * 0.3 + r * 0.25, my + r * 0.35);
            cairo_move_to(cr, mx + i * r * 0.3 + r * 0.25, my - r * 0.25);
            cairo_line_to(cr, mx + i * r * 0.3 - r * 0.25, my + r * 0.35);
        }
        p.stroke(front.darker(0.35).withAlpha(0.7), r * 0.05);
    } else {
        drawMark(p, look, mx, my, r * 0.75, r * 0.65);
    }
    if (fluffy) {
        // A soft brown blush where the broth touches the edges.
        roundedPolygon(p, fx, fy, 3, soft);
        // The stroke runs along the edge of the clip, so only its inner half shows: 0.09 r of
        // blush inside the outline.
        p.stroke(side.withAlpha(0.6), r * 0.18);
    }
    cairo_restore(cr);
    shine(p, ax - r * 0.1, ay + r * 0.5, r * 0.12, r * 0.2, 0.5);
    // The Top lies 0.35 r below the tip and is only 0.6 r wide because the wedge is narrow there.
    return {mx, ay + r * 0.35, r * 0.6};
}

Top drawBall(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy + at.r * 0.04, r = at.r;
    // The mark also decides the outline: Ridges gives the peeled, six-sided shape, Speckles a
    // bumpy circle and the others a smooth one.
    const bool oval = look.mark == Mark::Ridges;
    const double rx = r * (oval ? 0.7 : 0.8), ry = r * (oval ? 0.86 : 0.8);
    const bool bumpy = look.mark == Mark::Speckles;
    if (oval) {
        // Peeled on six sides, as taro is for simmering.
        const double hx[] = {cx - rx * 0.6, cx + rx * 0.6, cx + rx, cx + rx * 0.6, cx - rx * 0.6, cx - rx};
        const double hy[] = {cy - ry, cy - ry, cy, cy + ry, cy + ry, cy};
        roundedPolygon(p, hx, hy, 6, r * 0.3);
    } else {
        // The new sub-path drops the current point, so the first cairo_line_to acts as a move and
        // no stray line leads into the outline.
        cairo_new_sub_path(cr);
        for (int i = 0; i <= 64; ++i) {
            double a = i * 2 * M_PI / 64;
            // The two waves change the radius by at most 0.075 either way. They make 9 and 5 whole
            // turns, so the last point meets the first without a step.
            double k = bumpy ? 1 + 0.045 * std::sin(a * 9) + 0.03 * std::sin(a * 5 + 1) : 1;
            cairo_line_to(cr, cx + rx * k * std::cos(a), cy + ry * k * std::sin(a));
        }
        cairo_close_path(cr);
    }
    shadeRound(p, cx, cy, std::max(rx, ry), rgb(look.body));
    ink(p, at);
    cairo_save(cr);
    cairo_clip(cr);
    drawMark(p, look, cx, cy, rx, ry);
    // The broth's shade under the ball.
    p.ellipse(cx + rx * 0.1, cy + ry * 1.05, rx * 1.1, ry * 0.45);
    p.fill(rgb(0x8a4a1a).withAlpha(0.25));
    cairo_restore(cr);
    // The tip rises to 1.3 ry above the centre, so it has to be drawn after the ball's clip is
    // lifted.
    if (look.mark == Mark::Layers) {
        // An onion's tip.
        cairo_move_to(cr, cx - r * 0.12, cy - ry * 0.92);
        cairo_curve_to(cr, cx - r * 0.05, cy - ry * 1.1, cx, cy - ry * 1.2, cx + r * 0.08, cy - ry * 1.3);
        cairo_curve_to(cr, cx + r * 0.06, cy - ry * 1.1, cx + r * 0.1, cy - ry * 1.0, cx + r * 0.12, cy - ry * 0.92);
        fillInked(p, at, rgb(look.markColor), 0.7);
    }
    shine(p, cx - rx * 0.38, cy - ry * 0.45, rx * 0.22, ry * 0.13, 0.55);
    // The Top lies a little below the crown, at 0.85 ry, so that a topping wraps over the curve
    // and does not balance on its highest point.
    return {cx, cy - ry * 0.85, rx * 1.4};
}

namespace {

void eggPath(Painter& p, double cx, double cy, double rx, double ry)
{
    cairo_t* cr = p.cr();
    cairo_new_sub_path(cr);
    for (int i = 0; i <= 72; ++i) {
        double a = i * 2 * M_PI / 72;
        // The angle starts at the top. The cosine narrows the upper half and widens the lower one:
        // 60 degrees from the top the half width is about 0.81 rx, and 60 degrees from the bottom
        // about 0.93 rx.
        cairo_line_to(cr, cx + rx * std::sin(a) * (1 - 0.14 * std::cos(a)), cy - ry * std::cos(a));
    }
    cairo_close_path(cr);
}

}  // namespace

Top drawEgg(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    const double rx = r * 0.64, ry = r * 0.86;
    eggPath(p, cx, cy, rx, ry);
    shadeRound(p, cx, cy + ry * 0.1, ry, rgb(look.body));
    ink(p, at);
    cairo_save(cr);
    // The clip takes the outline that ink kept and uses it up; the full outline is already inked,
    // so only the mark is cut to the shell.
    cairo_clip(cr);
    drawMark(p, look, cx, cy, rx, ry);
    cairo_restore(cr);
    cairo_new_path(cr);
    shine(p, cx - rx * 0.35, cy - ry * 0.45, rx * 0.2, ry * 0.16, 0.6);
    return {cx, cy - ry * 0.55, rx * 1.3};
}

Top drawHalfEgg(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy + at.r * 0.12, r = at.r;
    const double rx = r * 0.92, ry = r * 0.58;
    const Rgba white = rgb(look.body), yolk = rgb(look.accent);
    // The cut white, browned by the broth at its rim.
    p.ellipse(cx, cy, rx, ry);
    fillFace(p, cx, cy, rx, ry, white.lighter(0.3), mix(white, rgb(0xc88a3a), 0.55));
    ink(p, at);
    cairo_new_path(cr);
    const double yx = cx - r * 0.06, yy = cy - r * 0.04, yr = r * 0.38;
    // The run of yolk is painted before the round yolk, which then covers the place where it
    // starts.
    if (look.topping == Topping::Filling) {
        // The soft yolk runs over the white.
        cairo_move_to(cr, yx + yr * 0.5, yy + yr * 0.7);
        cairo_curve_to(cr, yx + yr * 1.1, yy + yr * 1.1, yx + yr * 1.6, yy + yr * 0.9, yx + yr * 1.9, yy + yr * 1.3);
        cairo_curve_to(cr, yx + yr * 2.1, yy + yr * 1.7, yx + yr * 1.5, yy + yr * 1.8, yx + yr * 1.1, yy + yr * 1.5);
        cairo_curve_to(cr, yx + yr * 0.7, yy + yr * 1.3, yx, yy + yr * 1.2, yx + yr * 0.5, yy + yr * 0.7);
        fillInked(p, at, yolk, 0.7);
    }
    p.circle(yx, yy, yr);
    fillFace(p, yx, yy, yr, yr, yolk.lighter(0.35), yolk.darker(0.15));
    ink(p, at, 0.8);
    cairo_new_path(cr);
    if (look.mark != Mark::None) {
        // The mark is clipped to the whole cut face and comes after the yolk, so it may lie on
        // both yolk and white.
        cairo_save(cr);
        p.ellipse(cx, cy, rx, ry);
        cairo_clip(cr);
        drawMark(p, look, cx, cy, rx, ry);
        cairo_restore(cr);
    }
    shine(p, yx - yr * 0.35, yy - yr * 0.4, yr * 0.3, yr * 0.18, 0.7);
    shine(p, cx - rx * 0.6, cy - ry * 0.3, rx * 0.14, ry * 0.1, 0.5);
    // The Top follows the yolk, which sits slightly left of the centre, so a topping rests on the
    // yolk and not in the middle of the white.
    return {yx, yy - yr * 0.3, yr * 2.2};
}

Top drawTube(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double r = at.r;
    // half is half the tube's length, R its radius, and ex the half width of its round ends, which
    // look narrow because they are seen aslant.
    const double half = r * 0.86, R = r * 0.5, ex = R * 0.42;
    const Rgba pale = rgb(look.body), browned = rgb(look.accent);
    cairo_save(cr);
    cairo_translate(cr, at.cx, at.cy);
    cairo_rotate(cr, -0.4);
    // Everything up to the last restore uses coordinates with the origin at the tube's centre and
    // x along its length. local carries the same radius into them, so the helpers that take a
    // Place get the same size to work from.
    const Place local{0, 0, r};

    // The body is needed twice, because clipping uses up the first path before the outline is
    // inked. The right end is rounded, while the left is left straight because the end ellipse is
    // painted over it.
    auto bodyPath = [&] {
        cairo_move_to(cr, -half, -R);
        cairo_line_to(cr, half, -R);
        ellipseArc(p, half, 0, ex, R, -M_PI / 2, M_PI / 2);
        cairo_line_to(cr, -half, R);
        cairo_close_path(cr);
    };
    bodyPath();
    fillDown(p, -R, R, pale.lighter(0.15), pale.darker(0.15));
    cairo_save(cr);
    cairo_clip(cr);
    if (look.mark == Mark::Browned) {
        // The grilled skin: brown over the top, fading at the ends.
        cairo_move_to(cr, -half + ex * 0.6, -R);
        cairo_line_to(cr, half + ex, -R);
        cairo_line_to(cr, half + ex, R * 0.35);
        for (int i = 8; i >= 0; --i) {
            // The lower edge of the browning goes back from right to left in nine points,
            // alternating between 0.45 R for odd i and 0.05 R for even i. It stops 0.6 ex short of
            // the left end, so a pale band stays there.
            double x = -half + ex * 0.6 + (half * 2 + ex * 0.4) * i / 8;
            cairo_line_to(cr, x, R * (0.25 + 0.2 * ((i % 2) ? 1 : -1)));
        }
        cairo_close_path(cr);
        fillDown(p, -R, R * 0.4, browned.lighter(0.1), browned.darker(0.1));
        cairo_new_path(cr);
        dots(p, 0, -R * 0.3, half, R * 0.5, 14, R * 0.12, browned.darker(0.3).withAlpha(0.5), 3);
    } else if (look.mark == Mark::Ridges) {
        for (double f : {-0.55, -0.1, 0.35, 0.75}) {
            cairo_move_to(cr, -half, R * f);
            cairo_line_to(cr, half + ex, R * f);
        }
        p.stroke(rgb(look.markColor), R * 0.14);
    } else if (look.mark != Mark::Core) {
        // A Core mark is left out here because it is painted at the near end further down.
        drawMark(p, look, 0, 0, half, R);
    }
    if (look.topping == Topping::Miso) {
        // Thick red miso over the top, dripping down the side.
        cairo_move_to(cr, -half, -R * 1.1);
        cairo_line_to(cr, half + ex, -R * 1.1);
        cairo_line_to(cr, half + ex, -R * 0.1);
        for (int i = 6; i >= 0; --i) {
            double x = -half + (half * 2 + ex) * i / 6;
            // The drips alternate between 0.25 R and -0.15 R. The miso begins at -1.1 R, above the
            // body, and the clip trims it to the skin.
            cairo_line_to(cr, x, (i % 2) ? R * 0.25 : -R * 0.15);
        }
        cairo_close_path(cr);
        p.fillVertical(rgb(0x8a3418), rgb(0x5a1e0c), -R, R * 0.3, true);
        cairo_new_path(cr);
        shine(p, 0, -R * 0.6, half * 0.6, R * 0.1, 0.4);
    }
    cairo_restore(cr);
    bodyPath();
    ink(p, local);
    cairo_new_path(cr);

    // The end towards the viewer with its hole, or what fills it.
    p.ellipse(-half, 0, ex, R);
    fillFace(p, -half, 0, ex, R, pale.lighter(0.3), pale.darker(0.05));
    ink(p, local);
    cairo_new_path(cr);
    if (look.mark == Mark::Ridges) {
        // The star-shaped bore of chikuwabu, seen aslant.
        cairo_save(cr);
        cairo_translate(cr, -half, 0);
        // The star is squeezed to 0.45 of its width to match the slanted end. The state is
        // restored before it is filled and inked, so the line itself is not squeezed.
        cairo_scale(cr, 0.45, 1);
        p.star(0, 0, R * 0.5, R * 0.26, 6);
        cairo_restore(cr);
        fillInked(p, local, pale.darker(0.4), 0.6);
    } else {
        // Cheese wins over a core, both for the colour of the hole and for what comes out of it
        // below. With neither, the hole is just a dark shade of the skin.
        Rgba inside = look.topping == Topping::Cheese ? rgb(0xf6cc3c)
                      : look.mark == Mark::Core       ? browned
                                                      : pale.darker(0.55);
        p.ellipse(-half, 0, ex * 0.52, R * 0.48);
        fillInked(p, local, inside, 0.6);
        if (look.topping == Topping::Cheese) {
            // The cheese bulges out of the hole.
            p.ellipse(-half - ex * 0.4, R * 0.05, ex * 0.55, R * 0.42);
            fillInked(p, local, rgb(0xf8d850), 0.6);
            shine(p, -half - ex * 0.5, -R * 0.1, ex * 0.2, R * 0.12, 0.7);
        } else if (look.mark == Mark::Core) {
            // The rolled-in core pokes out of the end: burdock, a sausage.
            const double rc = R * 0.4, out = ex * 1.3;
            cairo_rectangle(cr, -half - out, -rc, out, rc * 2);
            fillDown(p, -rc, rc, browned.lighter(0.2), browned.darker(0.2));
            cairo_new_path(cr);
            // Only the two long edges of the rod are inked. A full outline would draw a line
            // across the hole where the rod comes out; the far end gets its ink from the cap
            // painted next.
            cairo_move_to(cr, -half - out, -rc);
            cairo_line_to(cr, -half, -rc);
            cairo_move_to(cr, -half - out, rc);
            cairo_line_to(cr, -half, rc);
            p.stroke(kInk, inkWidth(local) * 0.8);
            p.ellipse(-half - out, 0, ex * 0.5, rc);
            fillFace(p, -half - out, 0, ex * 0.5, rc, browned.lighter(0.35), browned);
            ink(p, local, 0.8);
            cairo_new_path(cr);
        }
    }
    shine(p, 0, -R * 0.55, half * 0.55, R * 0.1, 0.45);
    cairo_restore(cr);
    // The rotation has been undone, so this Top is in the caller's coordinates: level, and above
    // the middle of the slanted tube.
    return {at.cx, at.cy - R * 1.3, half * 1.6};
}

Top drawSausage(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double r = at.r;
    // half covers the straight part only, and the rounded ends add R on each side. With r = 100 a
    // loose sausage is 212 long and 80 thick; on a skewer it is 172 by 72.
    const double half = r * (look.skewered ? 0.5 : 0.66), R = r * (look.skewered ? 0.36 : 0.4);
    const Rgba skin = rgb(look.body);
    cairo_save(cr);
    cairo_translate(cr, at.cx, at.cy);
    // On a skewer the sausage is turned nearly upright to follow the stick; otherwise it lies at a
    // slant.
    cairo_rotate(cr, look.skewered ? -M_PI / 2 + 0.15 : -0.42);
    const Place local{0, 0, r};
    p.roundRect(-half - R, -R, (half + R) * 2, R * 2, R);
    fillDown(p, -R, R, skin.lighter(0.25), skin.darker(0.25));
    ink(p, local);
    cairo_save(cr);
    cairo_clip(cr);
    if (look.mark == Mark::Crosscut) {
        // The three cuts stop just above the middle line, so they stay on the lit upper half of
        // the skin.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, i * half * 0.55 - R * 0.25, -R * 0.8);
            cairo_line_to(cr, i * half * 0.55 + R * 0.25, -R * 0.05);
        }
        p.stroke(skin.darker(0.45), R * 0.16);
    } else if (look.mark == Mark::Layers) {
        // The wrapper's folds and blisters.
        cairo_move_to(cr, -half * 0.6, -R);
        cairo_curve_to(cr, -half * 0.4, -R * 0.2, -half * 0.7, R * 0.4, -half * 0.5, R);
        cairo_move_to(cr, half * 0.7, -R);
        cairo_curve_to(cr, half * 0.5, 0, half * 0.8, R * 0.4, half * 0.6, R);
        p.stroke(skin.darker(0.3), R * 0.1);
        dots(p, 0, 0, half, R * 0.8, 16, R * 0.08, skin.lighter(0.35).withAlpha(0.8), 5);
    } else {
        drawMark(p, look, 0, 0, half, R * 0.8);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // The cheese hangs out past the rounded end, so it is drawn after the skin's clip has been
    // lifted.
    if (look.topping == Topping::Cheese) {
        // Cheese melting out of the end.
        cairo_move_to(cr, half + R * 0.3, -R * 0.6);
        cairo_curve_to(cr, half + R * 1.4, -R * 0.6, half + R * 1.5, R * 0.2, half + R * 1.3, R * 1.1);
        cairo_curve_to(cr, half + R * 1.1, R * 1.5, half + R * 0.7, R * 0.9, half + R * 0.5, R * 0.6);
        cairo_close_path(cr);
        fillInked(p, local, rgb(0xf8d44a), 0.7);
    }
    shine(p, -half * 0.1, -R * 0.55, half * 0.7, R * 0.14, 0.55);
    cairo_restore(cr);
    return {at.cx, at.cy - R * 1.4, half * 1.4};
}

// Paints from back to front: frill, dark opening, heaped filling, bag, then the tie. The frill and
// the bag start and end at the same two neck points, and the strip drawn last hides the seam
// between them.
Top drawPouch(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy + at.r * 0.06, r = at.r;
    const Rgba skin = rgb(look.body), filling = rgb(look.accent);
    const double neckY = cy - r * 0.26, neck = r * 0.24;
    // The frill above the tie.
    cairo_move_to(cr, cx - neck, neckY);
    cairo_curve_to(cr, cx - r * 0.45, neckY - r * 0.15, cx - r * 0.68, cy - r * 0.6, cx - r * 0.62, cy - r * 0.74);
    for (int i = 0; i < 4; ++i) {
        // Four scallops of 0.31 r each lead from -0.62 r to 0.62 r, where the right side of the
        // frill takes over.
        double x0 = cx - r * 0.62 + i * r * 0.31;
        cairo_curve_to(cr, x0 + r * 0.05, cy - r * 0.92, x0 + r * 0.26, cy - r * 0.92, x0 + r * 0.31, cy - r * 0.74);
    }
    cairo_curve_to(cr, cx + r * 0.68, cy - r * 0.6, cx + r * 0.45, neckY - r * 0.15, cx + neck, neckY);
    cairo_close_path(cr);
    shade(p, at, skin.lighter(0.25), skin.darker(0.1));
    // The opening, and the filling heaped up out of it so it shows at a glance.
    p.ellipse(cx, cy - r * 0.73, r * 0.46, r * 0.12);
    fillInked(p, at, skin.darker(0.4), 0.7);
    // The heap is 0.42 r wide to each side and the opening 0.46 r, so a dark rim stays visible
    // around the filling.
    cairo_move_to(cr, cx - r * 0.42, cy - r * 0.72);
    cairo_curve_to(cr, cx - r * 0.4, cy - r * 1.02, cx + r * 0.4, cy - r * 1.02, cx + r * 0.42, cy - r * 0.72);
    ellipseArc(p, cx, cy - r * 0.72, r * 0.42, r * 0.1, 0, M_PI);
    cairo_close_path(cr);
    fillFace(p, cx, cy - r * 0.8, r * 0.42, r * 0.22, filling.lighter(0.3), filling.darker(0.12));
    ink(p, at, 0.7);
    // The filling's outline is still the path after ink and becomes the clip, which keeps the mark
    // off the frill.
    cairo_save(cr);
    cairo_clip(cr);
    drawMark(p, look, cx, cy - r * 0.82, r * 0.4, r * 0.16, 4);
    cairo_restore(cr);
    cairo_new_path(cr);
    shine(p, cx - r * 0.15, cy - r * 0.88, r * 0.1, r * 0.04, 0.6);
    // The plump bag.
    cairo_move_to(cr, cx - neck, neckY);
    cairo_curve_to(cr, cx - r * 0.55, neckY + r * 0.12, cx - r * 0.95, cy + r * 0.25, cx - r * 0.72, cy + r * 0.6);
    cairo_curve_to(cr, cx - r * 0.45, cy + r * 0.86, cx + r * 0.45, cy + r * 0.86, cx + r * 0.72, cy + r * 0.6);
    cairo_curve_to(cr, cx + r * 0.95, cy + r * 0.25, cx + r * 0.55, neckY + r * 0.12, cx + neck, neckY);
    cairo_close_path(cr);
    shadeRound(p, cx, cy + r * 0.2, r * 0.8, skin);
    ink(p, at);
    cairo_save(cr);
    cairo_clip(cr);
    // The fried skin's little pits.
    dots(p, cx, cy + r * 0.25, r * 0.7, r * 0.5, 22, r * 0.035, skin.darker(0.35).withAlpha(0.6), 7);
    if (look.topping == Topping::Miso) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r, neckY);
        cairo_line_to(cr, cx + r, neckY);
        cairo_line_to(cr, cx + r, cy + r * 0.1);
        // Seven points run back from cx + r to cx - r in steps of r / 3, alternating between drips
        // at 0.35 r and gaps at 0.02 r below cy. The bag's clip cuts off what lies beyond its
        // sides.
        for (int i = 6; i >= 0; --i) cairo_line_to(cr, cx - r + i * r / 3, cy + ((i % 2) ? r * 0.35 : r * 0.02));
        cairo_close_path(cr);
        p.fillVertical(rgb(0x8a3418), rgb(0x5a1e0c), neckY, cy + r * 0.4);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    shine(p, cx - r * 0.35, cy + r * 0.05, r * 0.16, r * 0.1, 0.45);
    // The gourd-strip tie with its knot.
    p.roundRect(cx - neck * 1.5, neckY - r * 0.08, neck * 3, r * 0.16, r * 0.07);
    fillInked(p, at, rgb(0xdcbc78), 0.7);
    p.ellipse(cx + neck * 1.6, neckY, r * 0.12, r * 0.09);
    fillInked(p, at, rgb(0xdcbc78), 0.7);
    // The Top is at the mouth of the pouch, so a topping lands on the filling and not on the bag.
    return {cx, cy - r * 0.75, r * 0.9};
}

Top drawPatty(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, r = at.r;
    // The Bits mark chooses a thicker, rounder cake; the others are wider and flatter.
    const bool round = look.mark == Mark::Bits;
    const double rx = r * (round ? 0.82 : 0.9), ry = r * (round ? 0.52 : 0.44), t = r * (round ? 0.34 : 0.26);
    // The cake is centred on its thickness and then lowered by 0.05 r. A round one with r = 100 is
    // 34 thick, with top at cy - 12 and bottom at cy + 22.
    const double top = at.cy - t / 2 + r * 0.05, bottom = top + t;
    const Rgba fried = rgb(look.body);
    // The tail is painted first so that the cake drawn next covers its root.
    if (look.topping == Topping::ShrimpTail) {
        // The tail of the whole shrimp inside sticks out at the end.
        const double tx = cx + rx * 0.85, ty = top - r * 0.05;
        cairo_move_to(cr, tx - r * 0.1, ty + r * 0.05);
        cairo_curve_to(cr, tx + r * 0.2, ty - r * 0.2, tx + r * 0.35, ty - r * 0.45, tx + r * 0.3, ty - r * 0.62);
        cairo_line_to(cr, tx + r * 0.15, ty - r * 0.48);
        cairo_line_to(cr, tx + r * 0.02, ty - r * 0.62);
        cairo_curve_to(cr, tx + r * 0.02, ty - r * 0.35, tx - r * 0.1, ty - r * 0.2, tx - r * 0.25, ty - r * 0.1);
        cairo_close_path(cr);
        p.fillVertical(rgb(0xf05a2a), rgb(0xc83a1a), ty - r * 0.6, ty, true);
        ink(p, at, 0.8);
        cairo_new_path(cr);
    }
    cylinderSide(p, cx, top, bottom, rx, ry);
    fillAcross(p, cx - rx, cx + rx, fried.darker(0.12));
    ink(p, at);
    cairo_new_path(cr);
    cairo_new_sub_path(cr);
    for (int i = 0; i <= 48; ++i) {
        double a = i * 2 * M_PI / 48;
        // Seven waves of 3 percent make the rim uneven. Seven is a whole number, so the outline
        // closes smoothly.
        double k = 1 + 0.03 * std::sin(a * 7);
        cairo_line_to(cr, cx + rx * k * std::cos(a), top + ry * k * std::sin(a));
    }
    cairo_close_path(cr);
    fillFace(p, cx, top, rx, ry, fried.lighter(0.25), fried.darker(0.05));
    ink(p, at);
    cairo_save(cr);
    cairo_clip(cr);
    // The clip is set from the wavy face, so the mark can reach the edge without running down the
    // side.
    cairo_new_path(cr);
    drawMark(p, look, cx, top, rx * 0.85, ry * 0.8, 6);
    cairo_restore(cr);
    shine(p, cx - rx * 0.4, top - ry * 0.4, rx * 0.22, ry * 0.14, 0.45);
    return {cx, top, rx * 1.4};
}

Top drawChunk(Painter& p, const Place& at, const ItemLook& look)
{
    cairo_t* cr = p.cr();
    const double cx = at.cx, cy = at.cy, r = at.r;
    // The fixed, uneven radii give the chunk its rough shape, the same one each time it is drawn.
    static const double kRadius[] = {1.0, 0.84, 0.96, 0.8, 1.0, 0.9, 0.78, 0.95};
    // On a skewer the pieces are cut wide, so they show beside the stick.
    const double wide = look.skewered ? 1.0 : 0.8;
    double x[8], y[8];
    for (int i = 0; i < 8; ++i) {
        // The corners are 45 degrees apart, turned by 0.3 so that none points straight sideways.
        // Off a skewer, corner 0 lies about 0.76 r to the right of the centre and 0.19 r below it.
        double a = i * 2 * M_PI / 8 + 0.3;
        x[i] = cx + r * wide * kRadius[i] * std::cos(a);
        y[i] = cy + r * 0.64 * kRadius[i] * std::sin(a);
    }
    roundedPolygon(p, x, y, 8, r * 0.32);
    const Rgba meat = rgb(look.body);
    shade(p, at, meat.lighter(0.25), meat.darker(0.2));
    // The clip needs the outline as the current path, so it is built a second time after the
    // shading.
    roundedPolygon(p, x, y, 8, r * 0.32);
    cairo_save(cr);
    cairo_clip(cr);
    drawMark(p, look, cx, cy, r * 0.8, r * 0.64);
    cairo_restore(cr);
    cairo_new_path(cr);
    shine(p, cx - r * 0.3, cy - r * 0.3, r * 0.22, r * 0.1, 0.5);
    return {cx, cy - r * 0.6, r * 1.2};
}

}  // namespace items
