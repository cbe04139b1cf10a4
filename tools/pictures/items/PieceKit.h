#pragma once

#include "tools/pictures/Painter.h"

// The small tools every drawing piece of an item uses: the outline, shaded fills, seeded
// scatter and colour mixing, so that all hundred pieces share one hand.
namespace items {

// Where a piece is drawn: its centre and its half-size in points (a whole piece in a 64-point
// tile has a half-size of about 24; a piece on a skewer is smaller).
struct Place {
    double cx = 32, cy = 30, r = 24;
    Place scaled(double f) const { return {cx, cy, r * f}; }
    Place moved(double dx, double dy) const { return {cx + dx, cy + dy, r}; }
};

// The dark brown line around every piece, as around the game's characters.
extern const Rgba kInk;

Rgba mix(const Rgba& a, const Rgba& b, double t);
inline Rgba rgb(unsigned hex)
{
    return Rgba::hex(hex);
}

// A line width that keeps its weight at every piece size.
double inkWidth(const Place& at);

// Fills the current path with a gradient from `light` at the top-left to `dark` at the
// bottom-right of the box around the centre, then outlines it. The path is consumed.
void shade(Painter& p, const Place& at, const Rgba& light, const Rgba& dark);
// The same with a round light: a highlight near the top-left of a sphere of radius r.
void shadeRound(Painter& p, double cx, double cy, double r, const Rgba& base);
// Outlines the current path with the ink, keeping it.
void ink(Painter& p, const Place& at, double weight = 1.0);
// Fills the current path with c and outlines it; the path is consumed.
void fillInked(Painter& p, const Place& at, const Rgba& c, double weight = 1.0);
// A soft white shine: an ellipse at (x, y).
void shine(Painter& p, double x, double y, double rx, double ry, double alpha = 0.6);

// A fixed scatter of points over the unit disc, the same on every run: the i-th point.
void scatter(int seed, int i, double& x, double& y);
// Dots of radius dot scattered over the disc (cx, cy, r), clipped to the current clip.
void dots(Painter& p, double cx, double cy, double rx, double ry, int count, double dot, const Rgba& c, int seed);

// A path of the polygon through `n` points (x[i], y[i]) with corners rounded by `radius`.
void roundedPolygon(Painter& p, const double* x, const double* y, int n, double radius);

// A four-pointed twinkle.
void twinkle(Painter& p, double x, double y, double size, const Rgba& c);

}  // namespace items
