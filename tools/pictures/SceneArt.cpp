// Backgrounds, the shop counter and front by shop level, the logo, the register, the chart,
// the effect animations and the small particle pictures.
#include <cmath>

#include "tools/pictures/ArtBook.h"
#include "tools/pictures/items/ItemPicture.h"

namespace {

const Rgba kLine = Rgba::hex(0x3a2414);

int firstNumber(const AssetEntry& e, int fallback = 1)
{
    auto n = ArtBook::numbers(e.param);
    return n.empty() ? fallback : n[0];
}

void lantern(Painter& p, double cx, double top, double size, const Rgba& colour)
{
    cairo_move_to(p.cr(), cx, top - size * 0.4);
    cairo_line_to(p.cr(), cx, top);
    p.stroke(kLine, 1);
    p.ellipse(cx, top + size * 0.6, size * 0.42, size * 0.6);
    p.fillVertical(colour.lighter(0.3), colour.darker(0.15), top, top + size * 1.2, true);
    p.stroke(kLine, 1);
    for (double y : {top + 1.0, top + size * 1.2 - 1}) {
        cairo_rectangle(p.cr(), cx - size * 0.22, y - 1.5, size * 0.44, 3);
        p.fill(Rgba::hex(0x2a2a2a));
    }
}

void cloud(Painter& p, double cx, double cy, double s)
{
    p.circle(cx, cy, s);
    p.circle(cx + s * 0.9, cy + s * 0.2, s * 0.75);
    p.circle(cx - s * 0.9, cy + s * 0.25, s * 0.7);
    p.fill({1, 1, 1, 0.85});
}

// Shop front seen from the street: the building grows and gains ornaments with the level.
void shopFront(Painter& p, const AssetEntry& e)
{
    int level = firstNumber(e);
    double w = p.width(), h = p.height();
    cairo_t* cr = p.cr();
    double t = (level - 1) / 9.0;
    cairo_rectangle(cr, 0, 0, w, h);
    p.fillVertical(Rgba::hsv(0.56 - 0.04 * t, 0.45, 0.95), Rgba::hex(0xfff1d0), 0, h * 0.7);
    cloud(p, w * 0.2, h * 0.12, 16);
    cloud(p, w * 0.8, h * 0.2, 12);
    if (level >= 6) {  // far mountains for the grand shops
        cairo_move_to(cr, 0, h * 0.55);
        cairo_line_to(cr, w * 0.25, h * 0.35);
        cairo_line_to(cr, w * 0.5, h * 0.55);
        cairo_line_to(cr, w * 0.75, h * 0.32);
        cairo_line_to(cr, w, h * 0.55);
        cairo_close_path(cr);
        p.fill(Rgba::hex(0x9ab8d8).withAlpha(0.8));
    }
    cairo_rectangle(cr, 0, h * 0.7, w, h * 0.3);
    p.fillVertical(Rgba::hex(0xd8b98a), Rgba::hex(0xb08850), h * 0.7, h);
    for (double x = -20; x < w; x += 40) {  // paving stones
        cairo_rectangle(cr, x + (static_cast<int>(x) % 80 ? 0 : 20), h * 0.8, 36, 10);
        p.fill({1, 1, 1, 0.15});
    }
    // The building.
    double bw = w * (0.5 + 0.45 * t), bh = h * (0.28 + 0.3 * t);
    double bx = (w - bw) / 2, by = h * 0.72 - bh;
    Rgba wall = level >= 8 ? Rgba::hex(0xfff4e0) : Rgba::hex(0xe9d2ab);
    cairo_rectangle(cr, bx, by, bw, bh);
    p.fill(wall, true);
    p.stroke(kLine, 2);
    int floors = 1 + (level >= 4) + (level >= 7) + (level >= 10);
    double floorH = bh / floors;
    for (int f = 0; f < floors; ++f) {
        double fy = by + f * floorH;
        // Roof over each floor, wider at the top.
        Rgba roof = level >= 9 ? Rgba::named("gold").darker(0.1) : Rgba::hsv(0.0 + 0.6 * (level % 2), 0.35, 0.45);
        cairo_move_to(cr, bx - 12, fy + 10);
        cairo_line_to(cr, bx + 8, fy - 8);
        cairo_line_to(cr, bx + bw - 8, fy - 8);
        cairo_line_to(cr, bx + bw + 12, fy + 10);
        cairo_close_path(cr);
        p.fill(roof, true);
        p.stroke(kLine, 1.5);
        // Windows: more of them on wider buildings.
        int windows = 2 + level / 2;
        for (int i = 0; i < windows; ++i) {
            double ww = bw / (windows * 1.6), wx = bx + bw * (i + 0.5) / windows - ww / 2;
            cairo_rectangle(cr, wx, fy + floorH * 0.35, ww, floorH * 0.35);
            p.fill(Rgba::hex(0xffe9a8), true);
            p.stroke(kLine, 1);
        }
    }
    // Curtain over the door with the shop's mark.
    double nw = std::min(bw * 0.6, 150.0), nx = (w - nw) / 2, ny = by + bh - floorH * 0.95;
    Rgba noren = Rgba::hsv(0.6 - 0.6 * t, 0.6, 0.6);
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, nx + i * nw / 3 + 1, ny, nw / 3 - 2, floorH * 0.45);
        p.fill(noren, true);
        p.stroke(kLine, 1);
    }
    p.text("ゆげみ", w / 2, ny + floorH * 0.2, nw * 0.8, floorH * 0.3, {1, 1, 1, 1}, {}, 0, 22);
    // Lanterns: one more for every level.
    for (int i = 0; i < level; ++i) {
        double lx = bx + bw * (i + 0.5) / level;
        lantern(p, lx, by + 14, 10, Rgba::named(i % 2 ? "red" : "orange"));
    }
    if (level >= 8) {  // flags on the roof
        for (int side : {-1, 1}) {
            double fx = w / 2 + side * bw * 0.42;
            cairo_move_to(cr, fx, by - 8);
            cairo_line_to(cr, fx, by - 50);
            p.stroke(kLine, 2);
            cairo_move_to(cr, fx, by - 50);
            cairo_line_to(cr, fx + side * 22, by - 43);
            cairo_line_to(cr, fx, by - 36);
            p.fill(Rgba::named("red"));
        }
    }
}

// The wall behind the counter, in points from the top. The shop floor lays itself over it: the
// signs and round buttons along the top, the sale board in the middle (the sale timer and the
// sold-out sign show on it), the shopkeeper in the kitchen doorway below the board, the make
// button or the register on the right-hand shelf. Richer shops get more jars and trim.
void shopWall(Painter& p, const AssetEntry& e)
{
    int level = firstNumber(e);
    double w = p.width(), h = p.height();
    cairo_t* cr = p.cr();
    double t = (level - 1) / 9.0;
    Rgba wood = Rgba::hsv(0.07, 0.45 + 0.2 * t, 0.75 - 0.2 * t);
    cairo_rectangle(cr, 0, 0, w, h);
    p.fillVertical(wood.lighter(0.15), wood.darker(0.2), 0, h);
    for (double x = 0; x < w; x += 32) {
        cairo_rectangle(cr, x, 0, 1.5, h);
        p.fill({0, 0, 0, 0.12});
    }
    Rgba trim = level >= 7 ? Rgba::named("gold") : wood.darker(0.5);

    // The kitchen doorway behind the shopkeeper, with a short curtain.
    double doorX = 108, doorW = w - 2 * doorX, doorTop = 184;
    cairo_rectangle(cr, doorX, doorTop, doorW, h - doorTop);
    p.fillVertical(Rgba::hex(0x4a3020), Rgba::hex(0x2a1a10), doorTop, h);
    cairo_rectangle(cr, doorX - 4, doorTop - 4, doorW + 8, 6);
    p.fill(trim);
    Rgba cloth = Rgba::hsv(0.6 - 0.6 * t, 0.55, 0.65);
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, doorX + i * doorW / 3 + 1, doorTop + 2, doorW / 3 - 2, 26);
        p.fill(cloth, true);
        p.stroke(kLine.withAlpha(0.5), 1);
    }

    // Shelves with jars on both sides, more of them as the shop grows.
    int jars = 2 + level / 3;
    auto shelf = [&](double x0, double x1, double y, int count, int seed) {
        cairo_rectangle(cr, x0, y, x1 - x0, 5);
        p.fill(wood.darker(0.45));
        for (int j = 0; j < count; ++j) {
            double jx = x0 + (x1 - x0) * (j + 0.5) / count, jr = 6 + (j + seed) % 3;
            p.roundRect(jx - jr, y - jr * 2.2, jr * 2, jr * 2.2, jr * 0.6);
            p.fill(Rgba::hsv(0.1 * (j + seed) + 0.3 * t, 0.5, 0.85), true);
            p.stroke(kLine, 1);
        }
    };
    shelf(6, 96, 176, jars, 0);
    shelf(6, 96, 228, jars, 3);
    shelf(228, 314, 176, jars, 5);
    cairo_rectangle(cr, 228, 228, 86, 5);  // the register's shelf stays clear
    p.fill(wood.darker(0.45));

    // The sale board: its heading on top, the window below where the timer shows.
    double boardX = 96, boardW = w - 2 * boardX, boardTop = 128, boardH = 52;
    p.roundRect(boardX, boardTop, boardW, boardH, 5);
    p.fillVertical(Rgba::hex(0xfff6e0), Rgba::hex(0xf0dcb0), boardTop, boardTop + boardH, true);
    p.stroke(trim, 3);
    p.text(e.caption, w / 2, boardTop + 10, boardW * 0.8, 14, Rgba::hex(0x9a2a1e), {}, 0, 13);
    p.roundRect(boardX + 8, boardTop + 20, boardW - 16, boardH - 26, 3);
    p.fill(Rgba::hex(0xfffdf6), true);
    p.stroke(wood.darker(0.3).withAlpha(0.6), 1);
    for (double x : {boardX + 14, boardX + boardW - 14}) {  // the cords it hangs by
        cairo_move_to(cr, x, boardTop);
        cairo_line_to(cr, w / 2, boardTop - 14);
        p.stroke(kLine.withAlpha(0.6), 1);
    }

    // Lanterns at the two sides of the board.
    for (int side : {-1, 1}) {
        double lx = w / 2 + side * (boardW / 2 + 26);
        lantern(p, lx, 128, 12, Rgba::named(side < 0 ? "red" : "orange"));
    }
}

// A plain stretch of the shop's wooden wall, for the lists that fill the screen (the recipe
// book, the order list): no sale board, lanterns or doorway to peek out between their header
// and their list. Even from top to bottom, so it may be drawn short and stretched to the screen.
void listWall(Painter& p, const AssetEntry&)
{
    double w = p.width(), h = p.height();
    Rgba wood = Rgba::hsv(0.07, 0.45, 0.72);
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fill(wood);
    for (double x = 0; x < w; x += 32) {
        cairo_rectangle(p.cr(), x, 0, 1.5, h);
        p.fill({0, 0, 0, 0.12});
    }
}

// The counter in front of the shopkeeper and the floor in front of it, in points from the top;
// transparent above. Guests stand on the floor in front of the counter's face; the goods stand
// on its top, whose front edge is 192 points above the bottom of the screen.
void counter(Painter& p, const AssetEntry& e)
{
    int level = firstNumber(e);
    double w = p.width(), h = p.height();
    cairo_t* cr = p.cr();
    double t = (level - 1) / 9.0;
    double top = h - 200, edge = h - 188, front = h - 150;  // counter top, its front edge, floor line
    cairo_rectangle(cr, 0, front, w, h - front);
    p.fillVertical(Rgba::hex(0xc9a777).darker(0.2 * t), Rgba::hex(0x9a7448).darker(0.2 * t), front, h);
    for (double y = front + 16; y < h; y += 22) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
        p.stroke({0, 0, 0, 0.12}, 1);
    }
    Rgba wood = Rgba::hsv(0.07, 0.55, 0.7 - 0.25 * t);
    cairo_rectangle(cr, 0, edge, w, front - edge);
    p.fillVertical(wood.lighter(0.1), wood.darker(0.25), edge, front);
    for (int i = 0; i < 6 + level; ++i) {
        double x = w * (i + 0.5) / (6 + level);
        cairo_move_to(cr, x, edge + 4);
        cairo_line_to(cr, x, front - 2);
        p.stroke(wood.darker(0.4), 1);
    }
    // The top: a light board seen from above, then its front edge.
    cairo_rectangle(cr, 0, top, w, edge - top);
    p.fillVertical(wood.lighter(0.5), wood.lighter(0.3), top, edge);
    cairo_rectangle(cr, 0, edge - 2, w, 3);
    p.fill(wood.darker(0.2));
    if (level >= 5) {  // gold trim on the better counters
        cairo_rectangle(cr, 0, edge + 1, w, 3);
        p.fill(Rgba::named("gold"));
    }
    // A short curtain on the counter's face, in the shop's colour.
    Rgba cloth = Rgba::hsv(0.6 - 0.6 * t, 0.55, 0.65);
    double cw = w * 0.5, cx = (w - cw) / 2;
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, cx + i * cw / 4 + 1, edge + 5, cw / 4 - 2, 24);
        p.fill(cloth, true);
        p.stroke(kLine.withAlpha(0.5), 1);
    }
    p.text("ゆげみ", w / 2, edge + 17, cw * 0.7, 20, {1, 1, 1, 0.95}, {}, 0, 18);
}

void background(Painter& p, const AssetEntry& e)
{
    double w = p.width(), h = p.height();
    cairo_t* cr = p.cr();
    cairo_rectangle(cr, 0, 0, w, h);
    if (e.param == "title") {
        p.fillVertical(Rgba::hex(0xffb35c), Rgba::hex(0xfff0c8), 0, h);
        for (int i = 0; i < 12; ++i) {  // sun rays
            double a = i * M_PI / 6;
            cairo_move_to(cr, w / 2, h * 0.7);
            cairo_line_to(cr, w / 2 + std::cos(a) * h, h * 0.7 + std::sin(a) * h);
            cairo_line_to(cr, w / 2 + std::cos(a + 0.22) * h, h * 0.7 + std::sin(a + 0.22) * h);
            cairo_close_path(cr);
            p.fill({1, 1, 1, 0.16});
        }
        cloud(p, w * 0.2, h * 0.3, 18);
        cloud(p, w * 0.82, h * 0.4, 14);
    } else if (e.param == "loading") {
        p.fillVertical(Rgba::hex(0xfff4dc), Rgba::hex(0xf4c88a), 0, h);
        for (double y = 20; y < h; y += 60)
            for (double x = (static_cast<int>(y) / 60 % 2) * 30 + 15; x < w; x += 60) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, 10, 0, M_PI);
                cairo_close_path(cr);
                p.fill({0.85, 0.45, 0.2, 0.12});
            }
    } else {  // the lab: tiled walls, shelves of flasks; the work view is warmer
        bool work = e.param == "labwork";
        p.fillVertical(work ? Rgba::hex(0x5aa8a0) : Rgba::hex(0x8fd0c8),
                       work ? Rgba::hex(0x2d6a64) : Rgba::hex(0x4c9a92), 0, h);
        for (double y = 0; y < h; y += 24) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, w, y);
        }
        for (double x = 0; x < w; x += 24) {
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x, h);
        }
        p.stroke({1, 1, 1, 0.12}, 1);
        for (int s = 0; s < 2; ++s) {
            double sy = 150 + s * 60;
            cairo_rectangle(cr, 16, sy, w - 32, 6);
            p.fill(Rgba::hex(0x7a4a2a));
            for (int j = 0; j < 8; ++j) {
                double fx = 32 + j * (w - 64) / 7;
                p.circle(fx, sy - 10, 8);
                p.fill(Rgba::hsv(0.12 * j + s * 0.4, 0.55, 0.95), true);
                p.stroke(kLine, 1);
                cairo_rectangle(cr, fx - 3, sy - 26, 6, 9);
                p.fill({1, 1, 1, 0.8});
            }
        }
        cairo_rectangle(cr, 0, h * 0.62, w, h * 0.38);
        p.fillVertical(Rgba::hex(0xc9a777), Rgba::hex(0x8a6438), h * 0.62, h);
        if (work) {
            p.ellipse(w / 2, h * 0.6, w * 0.45, h * 0.14);
            p.fill(Rgba::hex(0xffd27a).withAlpha(0.35));
        }
    }
}

void hills(Painter& p, const AssetEntry&)
{
    double w = p.width(), h = p.height();
    cairo_t* cr = p.cr();
    cairo_move_to(cr, 0, h * 0.45);
    cairo_curve_to(cr, w * 0.3, h * 0.15, w * 0.6, h * 0.55, w, h * 0.3);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    p.fillVertical(Rgba::hex(0x9ccc65), Rgba::hex(0x5a9a3a), 0, h);
    cairo_move_to(cr, 0, h * 0.7);
    cairo_curve_to(cr, w * 0.4, h * 0.5, w * 0.7, h * 0.8, w, h * 0.6);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    p.fillVertical(Rgba::hex(0xd8b98a), Rgba::hex(0xb08850), h * 0.5, h);
    // A big bowl of ゆげみ on the road.
    double bx = w / 2, by = h * 0.72, br = 60;
    cairo_new_sub_path(cr);
    cairo_arc(cr, bx, by, br, 0, M_PI);
    cairo_close_path(cr);
    p.fillVertical(Rgba::hex(0xd9463b), Rgba::hex(0x8a2018), by, by + br, true);
    p.stroke(kLine, 2);
    p.ellipse(bx, by, br, br * 0.22);
    p.fill(Rgba::hex(0xf2c46a), true);
    p.stroke(kLine, 2);
    items::drawPiecesInBowl(p, bx, by, br, Rgba::hex(0xf2c46a), kLine, 2);
}

void noren(Painter& p, const AssetEntry&)
{
    double w = p.width(), h = p.height();
    cairo_t* cr = p.cr();
    cairo_rectangle(cr, 0, 0, w, 8);
    p.fill(Rgba::hex(0x6e3e1c));
    int panels = 5;
    for (int i = 0; i < panels; ++i) {
        double x = i * w / panels + 2, pw = w / panels - 4;
        cairo_rectangle(cr, x, 8, pw, h - 10);
        p.fillVertical(Rgba::hex(0x2b4a8a), Rgba::hex(0x1c3366), 8, h, true);
        p.stroke(kLine, 1);
        p.circle(x + pw / 2, h * 0.55, pw * 0.28);
        p.stroke({1, 1, 1, 0.85}, 2);
    }
    static const char* marks[] = {"ゆ", "げ", "み", "屋", "♨"};
    for (int i = 0; i < panels; ++i)
        p.text(marks[i], (i + 0.5) * w / panels, h * 0.55, w / panels * 0.4, h * 0.4, {1, 1, 1, 1}, {}, 0, 24);
}

void logo(Painter& p, const AssetEntry& e)
{
    double w = p.width(), h = p.height();
    cairo_t* cr = p.cr();
    // Steam curls behind the title.
    for (int i = -1; i <= 1; ++i) {
        double x = w / 2 + i * 50;
        cairo_move_to(cr, x, h * 0.45);
        cairo_curve_to(cr, x - 20, h * 0.3, x + 20, h * 0.2, x, h * 0.05);
        p.stroke({1, 1, 1, 0.6}, 7);
    }
    // The plate sits low in the picture: the title's icon row comes close above its centre.
    p.roundRect(10, h * 0.32, w - 20, h * 0.48, 24);
    p.fillVertical(Rgba::hex(0xd9463b), Rgba::hex(0x9a2a1e), h * 0.32, h * 0.8, true);
    p.stroke(Rgba::hex(0xfff0c8), 4);
    p.text(e.caption, w / 2, h * 0.56, w * 0.85, h * 0.4, Rgba::hex(0xfff4c8), Rgba::hex(0x5a1a10), 3, 64);
    p.text("YUGEMI SHOP", w / 2, h * 0.88, w * 0.7, h * 0.16, Rgba::hex(0x7a3a10), {1, 1, 1, 0.9}, 2, 20);
}

// The set builder's stand: a back panel behind the five placed items and, across the bottom
// 18 points, the front rim the items stand on, carrying its sign.
void stand(Painter& p, const AssetEntry& e)
{
    double w = p.width(), h = p.height(), rim = 18;
    cairo_t* cr = p.cr();
    p.roundRect(1, 1, w - 2, h - rim, 6);
    p.fillVertical(Rgba::hex(0xf6dfb8), Rgba::hex(0xe2bd86), 0, h - rim, true);
    p.stroke(kLine, 1.5);
    for (int i = 1; i <= 5; ++i) {  // the five places, as soft shadows on the rim
        p.ellipse(w * i / 6, h - rim, 22, 4);
        p.fill({0.4, 0.2, 0.1, 0.3});
    }
    cairo_rectangle(cr, 0, h - rim, w, rim);
    p.fillVertical(Rgba::hex(0xb9824f), Rgba::hex(0x7a4a2a), h - rim, h, true);
    p.stroke(kLine, 2);
    cairo_rectangle(cr, 0, h - rim, w, 3);
    p.fill(Rgba::hex(0xe8c08a));
    p.text(e.caption, w / 2, h - rim / 2 + 1, w * 0.5, rim - 5, Rgba::hex(0xfff4dc), kLine, 1.5, 13);
}

void chart(Painter& p, const AssetEntry& e)
{
    double w = p.width(), c = w / 2;
    Rgba base = Rgba::named(e.param.empty() ? "orange" : e.param);
    p.roundRect(2, 2, w - 4, w - 4, 20);
    p.fill(Rgba::hex(0xfffaf0), true);
    p.stroke(base.darker(0.3), 3);
    // Ten diamonds, one for each level of the four departments.
    for (int level = 1; level <= 10; ++level) {
        double r = (c - 10) * level / 10.0;
        cairo_move_to(p.cr(), c, c - r);
        cairo_line_to(p.cr(), c + r, c);
        cairo_line_to(p.cr(), c, c + r);
        cairo_line_to(p.cr(), c - r, c);
        cairo_close_path(p.cr());
        p.stroke(base.withAlpha(level == 10 ? 0.8 : 0.3), level == 10 ? 2 : 1);
    }
    cairo_move_to(p.cr(), c, 10);
    cairo_line_to(p.cr(), c, w - 10);
    cairo_move_to(p.cr(), 10, c);
    cairo_line_to(p.cr(), w - 10, c);
    p.stroke(base.withAlpha(0.5), 1);
}

// One quarter of the level shape, from the chart's centre (lower right) to the two axes. The
// picture is a quarter of the chart's, whose outer diamond keeps a margin of 10 from its edge:
// the shape stops there too, so that at level 10 it reaches the outer diamond and no further.
void chartGauge(Painter& p, const AssetEntry& e)
{
    double w = p.width(), h = p.height();
    const double margin = 10;
    Rgba base = Rgba::named(e.param.empty() ? "orange" : e.param);
    cairo_move_to(p.cr(), w, h);
    cairo_line_to(p.cr(), w, margin);
    cairo_line_to(p.cr(), margin, h);
    cairo_close_path(p.cr());
    p.fill(base, true);
    p.stroke(base.darker(0.4), 2);
}

void registerArt(Painter& p, const AssetEntry& e)
{
    auto n = ArtBook::numbers(e.param);
    int level = n.size() > 0 ? n[0] : 1, frame = n.size() > 1 ? n[1] : 1;
    double w = p.width(), h = p.height();
    Rgba body = level >= 8 ? Rgba::named("gold") : Rgba::hsv(0.55 - level * 0.05, 0.35, 0.7);
    p.roundRect(6, h * 0.3, w - 12, h * 0.55, 6);
    p.fillVertical(body.lighter(0.25), body.darker(0.2), h * 0.3, h * 0.85, true);
    p.stroke(kLine, 2);
    p.roundRect(w * 0.3, h * 0.08, w * 0.4, h * 0.24, 3);
    p.fill(Rgba::hex(0x2c3a2c), true);
    p.stroke(kLine, 1.5);
    p.text(frame == 2 ? "￥" : std::to_string(level), w / 2, h * 0.2, w * 0.36, h * 0.2, Rgba::hex(0x9cff9c), {}, 0,
           12);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) {
            p.roundRect(12 + c * (w - 24) / 4 + 2, h * 0.38 + r * 9, (w - 24) / 4 - 4, 6, 1.5);
            p.fill(Rgba::hex(0xfff8e6));
        }
    double drawer = frame == 2 ? 8 : 0;  // the drawer slides out with the coins
    p.roundRect(4, h * 0.82 - 2 + drawer * 0.3, w - 8, h * 0.16, 3);
    p.fill(body.darker(0.3), true);
    p.stroke(kLine, 1.5);
    if (frame == 2) {
        for (int i = 0; i < 4; ++i) {
            p.circle(w * (0.25 + i * 0.17), h * 0.86, 3.5);
            p.fill(Rgba::hex(0xffd23f), true);
            p.stroke(Rgba::hex(0x9a6a00), 0.8);
        }
        p.text(e.caption, w * 0.78, h * 0.1, w * 0.5, h * 0.2, Rgba::named("red"), {1, 1, 1, 1}, 1.5, 12);
    }
}

void bookArt(Painter& p, const AssetEntry& e)
{
    double w = p.width(), h = p.height();
    cairo_t* cr = p.cr();
    if (e.param == "closed") {
        p.roundRect(w * 0.18, 4, w * 0.64, h - 8, 5);
        p.fillVertical(Rgba::hex(0xd9463b), Rgba::hex(0x9a2a1e), 0, h, true);
        p.stroke(kLine, 2);
        cairo_rectangle(cr, w * 0.22, 4, 5, h - 8);
        p.fill(Rgba::hex(0x6a1a10));
        p.roundRect(w * 0.33, h * 0.25, w * 0.42, h * 0.4, 3);
        p.fill(Rgba::hex(0xfff4dc));
        p.text(e.caption, w * 0.54, h * 0.45, w * 0.38, h * 0.3, kLine, {}, 0, 14);
        return;
    }
    bool success = e.param == "success";
    if (success) {
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6;
            cairo_move_to(cr, w / 2, h / 2);
            cairo_line_to(cr, w / 2 + std::cos(a) * w, h / 2 + std::sin(a) * w);
            cairo_line_to(cr, w / 2 + std::cos(a + 0.2) * w, h / 2 + std::sin(a + 0.2) * w);
            cairo_close_path(cr);
            p.fill(Rgba::hex(0xffe45c).withAlpha(0.5));
        }
    }
    Rgba page = success ? Rgba::hex(0xfffaf0) : Rgba::hex(0xd8d8d8);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, w / 2, h * 0.22);
        cairo_curve_to(cr, w / 2 + side * w * 0.2, h * 0.12, w / 2 + side * w * 0.35, h * 0.15, w / 2 + side * w * 0.42,
                       h * 0.2);
        cairo_line_to(cr, w / 2 + side * w * 0.42, h * 0.88);
        cairo_curve_to(cr, w / 2 + side * w * 0.3, h * 0.82, w / 2 + side * w * 0.15, h * 0.82, w / 2, h * 0.9);
        cairo_close_path(cr);
        p.fill(page, true);
        p.stroke(kLine, 1.5);
    }
    Rgba ink = success ? Rgba::named("red") : Rgba::hex(0x4a4a6a);
    p.text(e.caption, w / 2, h * 0.55, w * 0.7, h * 0.45, ink, {1, 1, 1, 1}, 2, 30);
}

// "New" badges (types 1 and 6), the level-up burst (2), the smoke puff (3), sparkles (4, 5).
void effect(Painter& p, const AssetEntry& e)
{
    auto n = ArtBook::numbers(e.param);
    int type = n.size() > 0 ? n[0] : 1, frame = n.size() > 1 ? n[1] : 1, frames = n.size() > 2 ? n[2] : 8;
    double w = p.width(), h = p.height(), t = (frame - 1.0) / std::max(1, frames - 1);
    cairo_t* cr = p.cr();
    if (type == 2) {
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4 + t * 0.5, d = w * (0.1 + 0.35 * t);
            p.star(w / 2 + std::cos(a) * d, h / 2 + std::sin(a) * d, 7 * (1 - t * 0.5), 3 * (1 - t * 0.5));
            p.fill(Rgba::hex(0xffe45c).withAlpha(1 - t * 0.7), true);
            p.stroke(Rgba::named("orange").withAlpha(1 - t * 0.7), 1);
        }
        p.text("UP!", w / 2, h / 2 - t * 10, w * 0.6, h * 0.3, Rgba::named("red").withAlpha(1 - t * 0.5),
               {1, 1, 1, 1 - t * 0.5}, 2, 22);
    } else if (type == 3) {
        // Puffs spread out and thin away; they stay inside the frame at the last frame.
        for (int i = 0; i < 6; ++i) {
            double a = i * M_PI / 3 + 0.3, d = w * 0.2 * t;
            p.circle(w / 2 + std::cos(a) * d, h / 2 + std::sin(a) * d, w * (0.12 + 0.1 * t));
        }
        p.circle(w / 2, h / 2, w * (0.16 + 0.12 * t));
        p.fill(Rgba::hex(0xd6d6d6).withAlpha(0.95 - 0.75 * t), true);
        p.stroke(Rgba::hex(0x9a9a9a).withAlpha(0.8 - 0.7 * t), 1.5);
    } else if (type == 4 || type == 5) {
        Rgba colour = type == 4 ? Rgba::hex(0xffe45c) : Rgba::hex(0xff9ac8);
        for (int i = 0; i < 5; ++i) {
            double a = i * 1.3 + t * 2, d = w * 0.32 * std::fmod(t + i * 0.2, 1.0);
            double s = 9 * std::sin(M_PI * std::fmod(t + i * 0.2, 1.0));
            p.star(w / 2 + std::cos(a) * d, h / 2 + std::sin(a) * d, s, s * 0.25, 4);
            p.fill(colour);
        }
    } else {
        double s = 0.85 + 0.15 * std::sin(t * 2 * M_PI);
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        cairo_scale(cr, s, s);
        p.star(0, 0, w * 0.46, w * 0.32, 12);
        p.fill(Rgba::named(type == 6 ? "red" : "orange"), true);
        p.stroke({1, 1, 1, 1}, 2);
        p.text("NEW!", 0, 0, w * 0.62, h * 0.5, {1, 1, 1, 1}, {}, 0, 16);
        cairo_restore(cr);
    }
}

// Small white or coloured pictures for the particle systems (tinted by their colours).
void particleSprite(Painter& p, const AssetEntry& e)
{
    double w = p.width(), c = w / 2;
    cairo_t* cr = p.cr();
    auto softBlob = [&](double alpha) {
        cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, alpha * 0.5);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    };
    if (e.param == "steam") {
        softBlob(0.9);
    } else if (e.param == "smoke") {
        softBlob(0.7);
    } else if (e.param == "dot") {
        softBlob(1.0);
    } else if (e.param == "coin") {
        p.circle(c, c, c - 1);
        p.fillVertical(Rgba::hex(0xfff08a), Rgba::hex(0xe0a010), 0, w, true);
        p.stroke(Rgba::hex(0x9a6a00), 1);
        p.circle(c, c, c * 0.5);
        p.stroke(Rgba::hex(0xc08a10), 0.8);
    } else if (e.param == "paper") {
        cairo_rectangle(cr, 0, w * 0.2, w, w * 0.6);
        p.fill({1, 1, 1, 1});
    } else if (e.param == "star") {
        p.star(c, c * 1.05, c - 0.5, c * 0.42);
        p.fill({1, 1, 1, 1});
    } else {  // kira: a four-pointed sparkle
        p.star(c, c, c - 0.5, c * 0.18, 4);
        p.fill({1, 1, 1, 1});
        softBlob(0.5);
    }
}

}  // namespace

void addSceneArt(ArtBook& book)
{
    book.add("shopfront", shopFront);
    book.add("shopwall", shopWall);
    book.add("listwall", listWall);
    book.add("counter", counter);
    book.add("background", background);
    book.add("hills", hills);
    book.add("noren", noren);
    book.add("logo", logo);
    book.add("stand", stand);
    book.add("chart", chart);
    book.add("chartgauge", chartGauge);
    book.add("register", registerArt);
    book.add("book", bookArt);
    book.add("effect", effect);
    book.add("sprite", particleSprite);
}
