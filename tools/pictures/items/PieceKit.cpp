/*
 * Turns cairo paths into shaded, outlined shapes and builds the small repeated figures placed on
 * them. A caller lays a path in the painter, then passes it to a fill helper. Some helpers clear
 * that path and others leave it current, so the order of calls matters. All outlines take their
 * width from the piece's half-size, and scattered points come from a hash instead of a random
 * generator, so a picture repeats exactly.
 */
#include "tools/pictures/items/PieceKit.h"

#include <algorithm>
#include <cmath>

namespace items {

const Rgba kInk = Rgba::hex(0x4a2a16);

Rgba mix(const Rgba& a, const Rgba& b, double t)
{
    // t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate. Alpha is
    // mixed as well.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

double inkWidth(const Place& at)
{
    // The square root thins the line more slowly than the piece shrinks: r = 24 gives 1.5, r = 12
    // about 1.06. Below r = 8.64 the floor of 0.9 takes over.
    return std::max(0.9, 1.5 * std::sqrt(at.r / 24.0));
}

void shade(Painter& p, const Place& at, const Rgba& light, const Rgba& dark)
{
    cairo_t* cr = p.cr();
    cairo_pattern_t* g =
        cairo_pattern_create_linear(at.cx - at.r * 0.7, at.cy - at.r * 0.9, at.cx + at.r * 0.6, at.cy + at.r);
    cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, light.a);
    cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, dark.a);
    cairo_set_source(cr, g);
    // The path must survive the fill because ink strokes the same outline.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(p, at);
    cairo_new_path(cr);
}

// Unlike shade, this adds no outline and leaves the path current, so the caller must stroke or
// clear it before starting another shape.
void shadeRound(Painter& p, double cx, double cy, double r, const Rgba& base)
{
    cairo_t* cr = p.cr();
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.05);
    Rgba light = base.lighter(0.35), dark = base.darker(0.3);
    cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, light.a);
    cairo_pattern_add_color_stop_rgba(g, 0.6, base.r, base.g, base.b, base.a);
    cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, dark.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

void ink(Painter& p, const Place& at, double weight)
{
    p.stroke(kInk, inkWidth(at) * weight, true);
}

void fillInked(Painter& p, const Place& at, const Rgba& c, double weight)
{
    p.fill(c, true);
    ink(p, at, weight);
    cairo_new_path(p.cr());
}

void shine(Painter& p, double x, double y, double rx, double ry, double alpha)
{
    p.ellipse(x, y, rx, ry);
    p.fill({1, 1, 1, alpha});
}

void scatter(int seed, int i, double& x, double& y)
{
    // Two numbers in 0..1 hashed from (seed, i) place the point uniformly in the disc.
    auto hash = [](unsigned v) {
        v ^= v >> 16;
        v *= 0x7feb352dU;
        v ^= v >> 15;
        v *= 0x846ca68bU;
        v ^= v >> 16;
        return (v & 0xffffff) / static_cast<double>(0x1000000);
    };
    const unsigned key = static_cast<unsigned>(seed) * 7919U + static_cast<unsigned>(i) * 104729U;
    // Without the square root the points would crowd at the centre: a hash of 0.25 gives distance
    // 0.5, which encloses a quarter of the area.
    const double d = std::sqrt(hash(key)), a = 2 * M_PI * hash(key ^ 0x9e3779b9U);
    x = d * std::cos(a);
    y = d * std::sin(a);
}

void dots(Painter& p, double cx, double cy, double rx, double ry, int count, double dot, const Rgba& c, int seed)
{
    for (int i = 0; i < count; ++i) {
        double x, y;
        scatter(seed, i, x, y);
        p.ellipse(cx + x * rx, cy + y * ry, dot, dot * 0.8);
    }
    // One fill for all the dots keeps overlapping translucent ones from darkening each other.
    p.fill(c);
}

void roundedPolygon(Painter& p, const double* x, const double* y, int n, double radius)
{
    cairo_t* cr = p.cr();
    cairo_new_sub_path(cr);
    for (int i = 0; i < n; ++i) {
        const int prev = (i + n - 1) % n, next = (i + 1) % n;
        // Each corner starts and ends `radius` along its two sides and curves through the point.
        auto toward = [&](int j, double& ox, double& oy) {
            double dx = x[j] - x[i], dy = y[j] - y[i];
            double len = std::hypot(dx, dy);
            // Capping at half the side stops neighbouring corners from overlapping: a side of 10
            // with radius 14 is cut at 5. Coinciding points give t = 0 instead of a division by
            // zero.
            double t = len > 0 ? std::min(radius, len / 2) / len : 0;
            ox = x[i] + dx * t;
            oy = y[i] + dy * t;
        };
        double ax, ay, bx, by;
        toward(prev, ax, ay);
        toward(next, bx, by);
        if (i == 0)
            cairo_move_to(cr, ax, ay);
        else
            cairo_line_to(cr, ax, ay);
        cairo_curve_to(cr, x[i], y[i], x[i], y[i], bx, by);
    }
    cairo_close_path(cr);
}

void twinkle(Painter& p, double x, double y, double size, const Rgba& c)
{
    p.star(x, y, size, size * 0.28, 4);
    p.fill(c);
}

}  // namespace items
