// People and animals: the shopkeeper and staff, lab assistants, guests, the loading crew, the cat.
#include <cmath>

#include "tools/pictures/ArtBook.h"

namespace {

enum class View { Front, Back, Side };
enum class Arms { Down, Wave, Up, Stir };
// The order counts: person() casts level % 6 straight to a Hat for the loading crew, so moving,
// adding or removing a value changes who wears what, and the 6 there has to match the number of
// hats.
enum class Hat { None, Bandana, Cap, Chef, Bun, Ribbon };

// Everything drawFigure needs to know about one person. The defaults give a plain figure standing
// still and facing the viewer, so the callers set only what differs.
struct Figure {
    Rgba body = Rgba::named("orange");
    Rgba apron{1, 1, 1, 0};  // alpha 0: no apron
    Rgba hair = Rgba::hex(0x3a2a1a);
    Rgba skin = Rgba::hex(0xffdcbc);
    Hat hat = Hat::None;
    Rgba hatColor = Rgba::named("red");
    View view = View::Front;
    Arms arms = Arms::Down;
    int step = 0;        // -1, 0, 1: which leg is forward
    bool blink = false;  // eyes closed in the second frame of idle animations
    bool smile = true;
    bool badge = false;  // a gold star on the chest (the best staff)
};

// Draws from back to front: shadow, legs, hanging arms, robe, apron, collar, badge, raised arms,
// head, face, hat. Later parts hide the joints of earlier ones, so the order of the blocks is part
// of the picture. Proportions come from the painter's size, and the figure always fills the whole
// painter; a smaller figure needs a smaller painter, as in researcher().
void drawFigure(Painter& p, const Figure& f)
{
    cairo_t* cr = p.cr();
    double w = p.width(), h = p.height();
    // The tighter side decides: at 60 by 100 points the width gives 18 and the height 20, so the
    // radius is 18. Body, legs, arms and hats are measured from it or from values derived from it.
    double headR = std::min(w * 0.3, h * 0.2);
    // Tall hats need room above the head.
    double hatRoom = f.hat == Hat::Chef ? headR * 0.65 : f.hat == Hat::Bun ? headR * 0.4 : 0;
    // The room for the hat pushes the head, and with it the shoulders, downwards. The hem stays at
    // 82 percent of the height, so a tall hat shortens the body and not the legs.
    double cx = w / 2, headY = headR + h * 0.04 + hatRoom;
    double bodyTop = headY + headR * 0.8, bodyBottom = h * 0.82;
    double bodyW = headR * 1.5;
    Rgba line = Rgba::hex(0x3a2414);

    // Shadow and legs.
    p.ellipse(cx, h - 3, bodyW * 0.8, 2.5);
    p.fill({0, 0, 0, 0.2});
    double legW = bodyW * 0.28;
    for (int side : {-1, 1}) {
        // The leg whose side equals step is drawn 5 points shorter and looks lifted. With step 0
        // neither side matches and both feet stay on the ground.
        double lift = (f.step == side) ? -5 : 0;
        double x =
            cx + side * bodyW * 0.25 - legW / 2 + (f.view == View::Side ? side * -bodyW * 0.15 + f.step * side * 3 : 0);
        // The leg starts 4 points above the hem, where the robe painted later covers its top. The
        // two fours in the height cancel out, so a standing foot ends at h - 4 and a lifted one at
        // h - 9.
        p.roundRect(x, bodyBottom - 4, legW, h - 4 - bodyBottom + 4 + lift, legW / 2);
        // Fills pass true where a stroke of the same outline follows.
        p.fill(Rgba::hex(0x4a3a5a), true);
        p.stroke(line, 1);
    }
    // Arms behind the body when down.
    auto arm = [&](int side, double angle) {
        // The angle is measured from straight down and opens outwards on either side, since y
        // grows downwards: 0 hangs, about 1.57 points sideways, and 3.14 would point straight up.
        // So 0.25 hangs slightly away from the body and 2.6 is raised steeply.
        double sx = cx + side * bodyW * 0.45, sy = bodyTop + 6;
        double len = (bodyBottom - bodyTop) * 0.7;
        double ex = sx + side * std::sin(angle) * len, ey = sy + std::cos(angle) * len;
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, ex, ey);
        p.stroke(f.body.darker(0.25), legW * 0.9);
        p.circle(ex, ey, legW * 0.45);
        p.fill(f.skin);
    };
    double down = 0.25, up = 2.6;
    // Only hanging arms are drawn before the robe, which then covers the shoulders. The other
    // poses follow after the robe, so that those arms lie in front of it.
    if (f.arms == Arms::Down) {
        arm(-1, down);
        arm(1, down);
    }
    // Body (kimono-like robe) with an optional apron.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - bodyW * 0.42, bodyTop);
    cairo_line_to(cr, cx + bodyW * 0.42, bodyTop);
    cairo_line_to(cr, cx + bodyW * 0.55, bodyBottom);
    cairo_line_to(cr, cx - bodyW * 0.55, bodyBottom);
    cairo_close_path(cr);
    p.fillVertical(f.body.lighter(0.2), f.body.darker(0.15), bodyTop, bodyBottom, true);
    p.stroke(line, 1.5);
    // Alpha 0 is the mark for no apron. From behind it is left out as well, as are the collar and
    // the badge.
    if (f.apron.a > 0 && f.view != View::Back) {
        p.roundRect(cx - bodyW * 0.32, bodyTop + (bodyBottom - bodyTop) * 0.3, bodyW * 0.64,
                    (bodyBottom - bodyTop) * 0.68, 3);
        p.fill(f.apron, true);
        p.stroke(line.withAlpha(0.6), 1);
    }
    if (f.view == View::Front) {  // collar
        cairo_move_to(cr, cx - bodyW * 0.2, bodyTop);
        cairo_line_to(cr, cx, bodyTop + bodyW * 0.3);
        cairo_line_to(cr, cx + bodyW * 0.2, bodyTop);
        p.stroke(Rgba::hex(0xffffff), 2);
    }
    if (f.badge && f.view != View::Back) {
        p.star(cx + bodyW * 0.22, bodyTop + 8, 4, 1.8);
        p.fill(Rgba::named("gold"));
    }
    if (f.arms == Arms::Wave) {
        arm(-1, down);
        arm(1, 2.2);
    } else if (f.arms == Arms::Up) {
        arm(-1, up);
        arm(1, up);
    } else if (f.arms == Arms::Stir) {
        // The left arm stays still and the right one moves between 1.5 and 0.9. The blink flag
        // serves as the frame number here, so a stirring figure closes its eyes in the same frame
        // in which its arm drops.
        arm(-1, 1.2);
        arm(1, f.blink ? 0.9 : 1.5);
    }

    // Head.
    p.circle(cx, headY, headR);
    // Seen from behind, the head is one disc of hair, and the whole face block below is skipped.
    p.fill(f.view == View::Back ? f.hair : f.skin, true);
    p.stroke(line, 1.5);
    if (f.view != View::Back) {
        // Hair fringe.
        cairo_new_sub_path(cr);
        // With y growing downwards, angles between pi and 2 pi run over the top of the head, here
        // from left to right. The curve then returns beneath it to the left end, which leaves a
        // band of hair above the eyes.
        cairo_arc(cr, cx, headY, headR, M_PI * 1.05, M_PI * 1.95);
        cairo_curve_to(cr, cx + headR * 0.4, headY - headR * 0.35, cx - headR * 0.4, headY - headR * 0.35,
                       cx - headR * 0.99, headY - headR * 0.2);
        cairo_close_path(cr);
        p.fill(f.hair);
        double eyeY = headY + headR * 0.1;
        // In side view the figure looks to the right: the centre moves 0.35 radii and the eye
        // another 0.15, which puts it at 0.5, straight above the mouth. The loop skips the left
        // eye for this view.
        double eyeDx = f.view == View::Side ? headR * 0.15 : headR * 0.38;
        double eyeCx = f.view == View::Side ? cx + headR * 0.35 : cx;
        for (int side : {-1, 1}) {
            if (f.view == View::Side && side < 0) continue;
            if (f.blink) {
                cairo_move_to(cr, eyeCx + side * eyeDx - 2.5, eyeY);
                cairo_line_to(cr, eyeCx + side * eyeDx + 2.5, eyeY);
                p.stroke(line, 1.3);
            } else {
                p.ellipse(eyeCx + side * eyeDx, eyeY, headR * 0.1, headR * 0.15);
                p.fill(line);
            }
        }
        // Cheeks and mouth.
        if (f.view == View::Front) {
            for (int side : {-1, 1}) {
                p.ellipse(cx + side * headR * 0.58, headY + headR * 0.38, headR * 0.14, headR * 0.08);
                p.fill(Rgba::hex(0xff8a8a).withAlpha(0.6));
            }
        }
        double mx = f.view == View::Side ? cx + headR * 0.5 : cx;
        // The arc from 0.2 to pi - 0.2 is the lower part of a circle, so it curves as a smile;
        // without a smile a short level line takes its place.
        if (f.smile)
            cairo_arc(cr, mx, headY + headR * 0.35, headR * 0.18, 0.2, M_PI - 0.2);
        else {
            cairo_move_to(cr, mx - headR * 0.12, headY + headR * 0.5);
            cairo_line_to(cr, mx + headR * 0.12, headY + headR * 0.5);
        }
        p.stroke(line, 1.3);
    }
    // Hats.
    switch (f.hat) {
        case Hat::None:
            break;
        case Hat::Bandana:
            // cairo_arc draws a line from the current point to its start if there is one; the new
            // sub-path prevents such a stray line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, headY, headR * 1.02, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            p.fill(f.hatColor, true);
            p.stroke(line, 1.2);
            for (double x = -0.6; x <= 0.6; x += 0.4) {
                p.circle(cx + x * headR, headY - headR * 0.5, headR * 0.08);
                p.fill({1, 1, 1, 0.8});
            }
            break;
        case Hat::Cap:
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, headY - headR * 0.1, headR * 0.95, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            p.fill(f.hatColor, true);
            p.stroke(line, 1.2);
            // The peak reaches from 0.2 radii left of the centre to 1.1 right of it, the same way
            // the side view faces.
            p.roundRect(cx - headR * 0.2, headY - headR * 0.22, headR * 1.3, headR * 0.2, 2);
            p.fill(f.hatColor.darker(0.25));
            break;
        case Hat::Chef:
            // The top lies 1.55 radii above the head's centre. The 0.65 radii reserved at the
            // start place that centre 1.65 radii plus 4 percent of the height down, so the hat
            // stays inside the picture.
            p.roundRect(cx - headR * 0.7, headY - headR * 1.55, headR * 1.4, headR * 0.95, headR * 0.4);
            p.fill({1, 1, 1, 1}, true);
            p.stroke(line, 1.2);
            // The band is drawn second and overlaps the lower edge of the white part, which hides
            // the rounded corners there.
            cairo_rectangle(cr, cx - headR * 0.75, headY - headR * 0.75, headR * 1.5, headR * 0.3);
            p.fill(f.hatColor, true);
            p.stroke(line, 1);
            break;
        case Hat::Bun:
            p.circle(cx, headY - headR * 1.05, headR * 0.38);
            p.fill(f.hair, true);
            p.stroke(line, 1.2);
            p.roundRect(cx - headR * 0.45, headY - headR * 1.0, headR * 0.9, headR * 0.12, 1);
            p.fill(f.hatColor);
            break;
        case Hat::Ribbon:
            // Both halves of the bow meet in one knot beside the top of the head. They are
            // collected in a single path and filled and outlined together after the loop.
            for (int side : {-1, 1}) {
                cairo_move_to(cr, cx + headR * 0.45, headY - headR * 0.85);
                cairo_line_to(cr, cx + headR * 0.45 + side * headR * 0.45, headY - headR * 1.1);
                cairo_line_to(cr, cx + headR * 0.45 + side * headR * 0.45, headY - headR * 0.6);
                cairo_close_path(cr);
            }
            p.fill(f.hatColor, true);
            p.stroke(line, 1);
            break;
    }
}

// Shop staff level 0 is the shopkeeper; 1 to 10 get richer uniforms.
Figure staffFigure(const std::string& kind, int level, int frame)
{
    Figure f;
    // Frame 2 is the second picture of each staff animation; it closes the eyes here and changes
    // the arms below.
    f.blink = frame == 2;
    if (kind == "shop") {
        if (level == 0) {
            f.body = Rgba::hex(0x4f6fa8);
            f.apron = Rgba::hex(0xffffff);
            f.hair = Rgba::hex(0xb8b8b8);
            f.hat = Hat::Bun;
            f.hatColor = Rgba::named("red");
        } else {
            // Every level moves the hue by 0.09, from 0.12 at level 1 to 0.93 at level 10, so no
            // two of these levels share a robe colour.
            f.body = Rgba::hsv(0.03 + level * 0.09, 0.6, 0.85);
            // Odd levels wear an apron. Even ones get alpha 0, which drawFigure takes as none.
            f.apron = level % 2 ? Rgba::hex(0xfff4dc) : Rgba{1, 1, 1, 0};
            // Levels 1 to 3 wear a bandana, 4 to 6 a cap, and from 7 on the chef's hat.
            f.hat = level <= 3 ? Hat::Bandana : level <= 6 ? Hat::Cap : Hat::Chef;
            f.hatColor = Rgba::hsv(0.6 + level * 0.05, 0.6, 0.8);
            f.hair = Rgba::hsv(0.07, 0.5, 0.2 + 0.05 * level);
            f.badge = level >= 8;
        }
        f.arms = frame == 2 ? Arms::Wave : Arms::Down;
    } else {  // lab assistants wear coats
        // Any kind other than "shop" lands here. Only "work" is told apart, and only for the arms:
        // it stirs and then raises both, while the others stand and then wave.
        f.body = Rgba::hex(0xf4f7fa);
        f.apron = Rgba::hsv(0.45 + level * 0.05, 0.45, 0.85);
        f.hat = level % 3 == 0 ? Hat::Ribbon : level % 3 == 1 ? Hat::None : Hat::Cap;
        f.hatColor = Rgba::hsv(0.9 + level * 0.07, 0.6, 0.85);
        f.hair = Rgba::hsv(0.05 + level * 0.03, 0.6, 0.25 + 0.04 * level);
        f.badge = level >= 8;
        f.arms = kind == "work" ? (frame == 2 ? Arms::Up : Arms::Stir) : (frame == 2 ? Arms::Wave : Arms::Down);
    }
    return f;
}

void person(Painter& p, const AssetEntry& e)
{
    std::string kind = ArtBook::prefix(e.param);
    auto n = ArtBook::numbers(e.param);
    // Missing numbers fall back to level 0 and frame 1. "shop3.2" is level 3 in frame 2, and a
    // bare "shop" is the shopkeeper in the first frame.
    int level = n.size() > 0 ? n[0] : 0, frame = n.size() > 1 ? n[1] : 1;
    if (kind == "load") {
        static const unsigned bodies[] = {0xf08a24, 0x1f9e96, 0xe86a9a, 0x4caf50, 0x8a5ac8};
        Figure f;
        // Adding 4 is the same as subtracting 1 in a cycle of five, but never goes below zero:
        // level 1 takes the first colour, level 5 the last, and level 0 the last too.
        f.body = Rgba::hex(bodies[(level + 4) % 5]);
        f.apron = Rgba::hex(0xfff4dc);
        f.hat = static_cast<Hat>(level % 6);
        f.hatColor = Rgba::hsv(level * 0.21, 0.6, 0.9);
        f.arms = frame == 2 ? Arms::Up : Arms::Wave;
        f.step = frame == 2 ? 1 : -1;
        drawFigure(p, f);
        // A steaming bowl in the hands.
        double w = p.width(), h = p.height();
        // The bowl comes after the figure so that it lies in front of the robe. The arc from 0 to
        // pi is the lower half of a circle, and closing it makes the flat rim.
        cairo_new_sub_path(p.cr());
        cairo_arc(p.cr(), w / 2, h * 0.62, w * 0.16, 0, M_PI);
        cairo_close_path(p.cr());
        p.fill(Rgba::named("red").darker(0.1), true);
        p.stroke(Rgba::hex(0x3a2414), 1.2);
        return;
    }
    drawFigure(p, staffFigure(kind, level, frame));
}

// Guests: eight looks; frames 1-2 walk towards the viewer, 3-4 away, 5-7 sideways, 8-9 buy.
void guest(Painter& p, const AssetEntry& e)
{
    auto n = ArtBook::numbers(e.param);
    int type = n.size() > 0 ? n[0] : 1, frame = n.size() > 1 ? n[1] : 1;
    Figure f;
    f.body = Rgba::hsv(0.12 * type + 0.02, 0.55, 0.88);
    // The two remainders have different cycles, 4 and 3, so hue and brightness do not repeat
    // together within twelve types. Type 5 gets hue 0.18 and brightness 0.35.
    f.hair = Rgba::hsv(0.08 + 0.1 * (type % 4), 0.55, 0.15 + 0.1 * (type % 3));
    static const Hat hats[] = {Hat::None, Hat::Cap,     Hat::Ribbon, Hat::Bun,
                               Hat::None, Hat::Bandana, Hat::Cap,    Hat::Ribbon};
    // Types count from 1: type 1 takes the first hat, type 8 the last, and type 9 would start
    // over.
    f.hat = hats[(type - 1) % 8];
    f.hatColor = Rgba::hsv(0.12 * type + 0.5, 0.6, 0.85);
    switch (frame) {
        case 1:
            f.view = View::Front;
            f.step = -1;
            break;
        case 2:
            f.view = View::Front;
            f.step = 1;
            break;
        case 3:
            f.view = View::Back;
            f.step = -1;
            break;
        case 4:
            f.view = View::Back;
            f.step = 1;
            break;
        case 5:
            f.view = View::Side;
            f.step = 0;
            break;
        case 6:
            f.view = View::Side;
            f.step = -1;
            break;
        case 7:
            f.view = View::Side;
            f.step = 1;
            break;
        case 8:
            f.view = View::Front;
            f.arms = Arms::Wave;
            break;
        // Frame 9, and any number without a case of its own, shows the guest with both arms up and
        // eyes closed.
        default:
            f.view = View::Front;
            f.arms = Arms::Up;
            f.blink = true;
            break;
    }
    drawFigure(p, f);
    if (frame >= 8) {  // a coin held up while buying
        double w = p.width();
        p.circle(w * 0.78, p.height() * 0.3, 4);
        p.fill(Rgba::hex(0xffd23f), true);
        p.stroke(Rgba::hex(0x9a6a00), 1);
    }
}

// The researcher at the big pot of the lab.
void researcher(Painter& p, const AssetEntry& e)
{
    int frame = ArtBook::numbers(e.param).empty() ? 1 : ArtBook::numbers(e.param)[0];
    double w = p.width(), h = p.height();
    cairo_t* cr = p.cr();
    {
        // drawFigure fills whatever painter it gets, so the researcher is drawn on a separate,
        // smaller one and then copied. For a picture of 200 by 150 points that is 110 by 120,
        // which leaves room for the pot on the right.
        Painter figure(static_cast<int>(w * 0.55), static_cast<int>(h * 0.8));
        Figure f;
        f.body = Rgba::hex(0xf4f7fa);
        f.apron = Rgba::named("teal").lighter(0.3);
        f.hat = Hat::Chef;
        f.hatColor = Rgba::named("teal");
        f.arms = Arms::Stir;
        f.blink = frame == 2;
        drawFigure(figure, f);
        cairo_save(cr);
        // The figure's surface is measured in pixels, so it is scaled back to points here. This
        // has to come before the source is set, because cairo fixes the source's position with the
        // scale in force at that moment. The offset is multiplied by the same factor and so ends
        // up as 2 percent of the width.
        cairo_scale(cr, 1.0 / Painter::kContentScale, 1.0 / Painter::kContentScale);
        cairo_set_source_surface(cr, figure.surface(), w * 0.02 * Painter::kContentScale, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // The pot with a ladle that moves between frames.
    double potX = w * 0.66, potY = h * 0.72, potR = w * 0.3;
    double ladle = frame == 2 ? 0.3 : -0.3;
    // The ladle is drawn before the soup and the pot, which cover its lower end. With a pot radius
    // of 60 the upper end swings about 18 points to either side, to the left in frame 1 and to the
    // right in frame 2.
    cairo_move_to(cr, potX + std::sin(ladle) * potR * 0.3, potY - potR * 0.3);
    cairo_line_to(cr, potX + std::sin(ladle) * potR * 1.0, potY - potR * 1.1);
    p.stroke(Rgba::hex(0x7a4a2a), 3);
    p.ellipse(potX, potY - potR * 0.25, potR, potR * 0.25);
    p.fill(Rgba::hex(0xe8a35a));
    cairo_new_sub_path(cr);
    cairo_arc(cr, potX, potY - potR * 0.25, potR, 0, M_PI);
    cairo_close_path(cr);
    p.fillVertical(Rgba::hex(0x707a85), Rgba::hex(0x3a4048), potY - potR * 0.25, potY + potR, true);
    p.stroke(Rgba::hex(0x22262a), 2);
    // The rim goes on last and covers the line where the soup meets the pot.
    p.roundRect(potX - potR * 1.1, potY - potR * 0.35, potR * 2.2, potR * 0.2, 3);
    p.fill(Rgba::hex(0x50585f));
    // Fire under the pot.
    for (int i = -1; i <= 1; ++i) {
        // The flames grow in frame 2 and the middle one is 1.3 times as high. With a pot radius of
        // 60, frame 1 gives fh 15.6 at the sides and 20.3 in the middle; the tips reach 1.5 times
        // that above the lower edge.
        double fx = potX + i * potR * 0.45, fh = potR * (frame == 2 ? 0.32 : 0.26) * (i == 0 ? 1.3 : 1);
        cairo_move_to(cr, fx - 5, h - 2);
        cairo_curve_to(cr, fx - 6, h - fh, fx, h - fh * 1.2, fx, h - fh * 1.5);
        cairo_curve_to(cr, fx, h - fh * 1.2, fx + 6, h - fh, fx + 5, h - 2);
        cairo_close_path(cr);
        p.fill(Rgba::hex(0xff7a1a), true);
        p.stroke(Rgba::hex(0xffd23f), 1);
    }
}

// There is a single picture of the cat, so the entry's parameter is not used. Body, paw and head
// overlap in that order, and the face, collar and bell are laid on top.
void cat(Painter& p, const AssetEntry&)
{
    double w = p.width(), h = p.height();
    cairo_t* cr = p.cr();
    Rgba fur = Rgba::hex(0xffffff), line = Rgba::hex(0x3a2414);
    // A beckoning cat: body, raised paw, bib and bell.
    p.ellipse(w / 2, h * 0.7, w * 0.3, h * 0.26);
    p.fill(fur, true);
    p.stroke(line, 2);
    p.roundRect(w * 0.66, h * 0.2, w * 0.14, h * 0.34, w * 0.07);
    p.fill(fur, true);
    p.stroke(line, 2);
    p.circle(w / 2, h * 0.38, w * 0.24);
    p.fill(fur, true);
    p.stroke(line, 2);
    // One turn draws an ear and an eye, mirrored by the sign of side. The ears come after the
    // head, so their outlines stay visible across it.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, w / 2 + side * w * 0.2, h * 0.3);
        cairo_line_to(cr, w / 2 + side * w * 0.2, h * 0.1);
        cairo_line_to(cr, w / 2 + side * w * 0.06, h * 0.18);
        cairo_close_path(cr);
        p.fill(fur, true);
        p.stroke(line, 2);
        p.circle(w / 2 + side * w * 0.09, h * 0.38, 2.5);
        p.fill(line);
    }
    cairo_arc(cr, w / 2, h * 0.43, w * 0.05, 0.3, M_PI - 0.3);
    p.stroke(line, 1.5);
    p.ellipse(w * 0.38, h * 0.3, w * 0.06, h * 0.04);
    p.fill(Rgba::named("orange"));
    // The collar follows the head and body so that it covers the place where they meet, and the
    // bell then hangs over its middle.
    cairo_rectangle(cr, w * 0.3, h * 0.55, w * 0.4, h * 0.05);
    p.fill(Rgba::named("red"));
    p.circle(w / 2, h * 0.62, w * 0.05);
    p.fill(Rgba::named("gold"), true);
    p.stroke(line, 1);
}

}  // namespace

// The drawings above are private to their file and can be reached only through the book. The names
// given here have to match the manifest's roles, and reusing a name replaces the drawing added
// before.
void addCharacterArt(ArtBook& book)
{
    book.add("person", person);
    book.add("guest", guest);
    book.add("researcher", researcher);
    book.add("cat", cat);
}
