/*
 * Draws a play log into an image in memory and saves it as a PNG. The time and money scales are
 * fitted to the samples first; then grid, curves, frame and labels are painted, later ones over
 * earlier ones. All drawing goes through one cairo context, whose colour, line width, dash and
 * font size stay set until changed, so the order of the calls matters.
 */
#include "autoplay/Chart.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kWidth = 1000, kHeight = 560;
constexpr double kLeft = 90, kRight = 80, kTop = 60, kBottom = 60;
constexpr double kDay = 86400;

struct Colour {
    double r, g, b;
};
constexpr Colour kMoney{0.80, 0.45, 0.05}, kRecipes{0.10, 0.45, 0.75}, kShop{0.35, 0.60, 0.25}, kInk{0.15, 0.15, 0.15},
    kGrid{0.85, 0.85, 0.85};

void colour(cairo_t* cr, Colour c, double alpha = 1)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// `x` is the left edge of the text for `alignX` 0, its middle for 0.5 and its right edge for 1;
// `y` is the middle of its height. Cairo starts text at a point on the baseline, so the bearings
// are taken off to place the drawn ink itself.
void text(cairo_t* cr, double x, double y, const std::string& s, double alignX)
{
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_move_to(cr, x - e.width * alignX - e.x_bearing, y - e.height / 2 - e.y_bearing);
    cairo_show_text(cr, s.c_str());
}

// Rounds to whole thousands or millions: 10000 gives "10k", and 999999 gives "1000k". The axis
// passes powers of ten, which lose nothing.
std::string money(double v)
{
    char buf[32];
    if (v >= 1e6)
        std::snprintf(buf, sizeof buf, "%.0fM", v / 1e6);
    else if (v >= 1e3)
        std::snprintf(buf, sizeof buf, "%.0fk", v / 1e3);
    else
        std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

}  // namespace

bool drawChart(const PlayLog& log, const std::string& file)
{
    const auto& samples = log.samples();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    // A new image surface starts out black, so it is painted white before anything else.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    // The starting values keep the scales usable for an empty log; with 0 days the time scale
    // would divide by zero. A last sample at 100000 seconds gives ceil(1.16) = 2 days.
    double days = 1;
    long long topMoney = 10;
    for (const auto& p : samples) {
        days = std::max(days, std::ceil(p.seconds / kDay));
        topMoney = std::max(topMoney, p.money);
    }
    // The added 1 lifts an exact power of ten into the next decade: 999 needs 3 decades, 1000
    // needs 4.
    const int decades = std::max(1, static_cast<int>(std::ceil(std::log10(static_cast<double>(topMoney) + 1))));
    auto x = [&](double seconds) { return kLeft + plotW * seconds / (days * kDay); };
    // Amounts below 1 sit on the bottom line, as the logarithm of zero is not finite. With 4
    // decades, 100 lands halfway up, at 60 + 440 * 0.5 = 280.
    auto yMoney = [&](double v) { return kTop + plotH * (1 - std::log10(std::max(1.0, v)) / decades); };
    auto yRecipes = [&](double n) { return kTop + plotH * (1 - n / 100.0); };

    // Grid: a line a day, a line a power of ten.
    cairo_set_line_width(cr, 1);
    colour(cr, kGrid);
    // The division drops the remainder: up to 39 days each day has its line, while 45 days give a
    // step of 2.
    const int dayStep = std::max(1, static_cast<int>(days) / 20);
    for (int d = 0; d <= days; d += dayStep) {
        cairo_move_to(cr, x(d * kDay), kTop);
        cairo_line_to(cr, x(d * kDay), kTop + plotH);
    }
    for (int k = 0; k <= decades; ++k) {
        cairo_move_to(cr, kLeft, yMoney(std::pow(10, k)));
        cairo_line_to(cr, kLeft + plotW, yMoney(std::pow(10, k)));
    }
    cairo_stroke(cr);

    auto line = [&](Colour c, auto y, bool dashed = false) {
        colour(cr, c);
        cairo_set_line_width(cr, 2);
        const double dash[] = {6, 4};
        cairo_set_dash(cr, dash, dashed ? 2 : 0, 0);
        bool firstPoint = true;
        for (const auto& p : samples) {
            if (firstPoint)
                cairo_move_to(cr, x(p.seconds), y(p));
            else
                cairo_line_to(cr, x(p.seconds), y(p));
            firstPoint = false;
        }
        cairo_stroke(cr);
        // A dash count of 0 means a solid line, so no dashes carry over to what is drawn next.
        cairo_set_dash(cr, dash, 0, 0);
    };
    // The shop's expansion level on the right-hand scale, ten points a level.
    line(
        kShop, [&](const PlayLog::Sample& p) { return yRecipes(10.0 * static_cast<double>(p.shopLevel)); }, true);
    line(kMoney, [&](const PlayLog::Sample& p) { return yMoney(static_cast<double>(p.money)); });
    line(kRecipes, [&](const PlayLog::Sample& p) { return yRecipes(static_cast<double>(p.recipes)); });

    // Axes and labels.
    colour(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_rectangle(cr, kLeft, kTop, plotW, plotH);
    cairo_stroke(cr);
    cairo_set_font_size(cr, 13);
    for (int d = 0; d <= days; d += dayStep) text(cr, x(d * kDay), kTop + plotH + 14, std::to_string(d), 0.5);
    text(cr, kLeft + plotW / 2, kHeight - 18, "days of play", 0.5);
    colour(cr, kMoney);
    for (int k = 0; k <= decades; ++k) text(cr, kLeft - 8, yMoney(std::pow(10, k)), money(std::pow(10, k)), 1);
    colour(cr, kRecipes);
    for (int n = 0; n <= 100; n += 20) text(cr, kLeft + plotW + 8, yRecipes(n), std::to_string(n), 0);

    cairo_set_font_size(cr, 18);
    colour(cr, kInk);
    text(cr, kLeft, 26, "Money (left, log scale), recipes owned and the shop's size (right) over the play time", 0);
    cairo_set_font_size(cr, 13);
    colour(cr, kMoney);
    text(cr, kLeft, 46, "money", 0);
    colour(cr, kRecipes);
    text(cr, kLeft + 70, 46, "recipes", 0);
    colour(cr, kShop);
    text(cr, kLeft + 150, 46, "shop expansion level x 10", 0);

    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    // The surface is freed whether or not the write succeeded, and before cairo's static data is
    // reset, which requires that no cairo object is still alive.
    cairo_surface_destroy(surface);
    // The text drawn loaded the font caches of cairo and fontconfig; nothing else in the
    // program draws, so they go now instead of being left for the leak checker.
    cairo_debug_reset_static_data();
    FcFini();
    return ok;
}
