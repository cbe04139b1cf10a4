/*
 * Draws shapes and captions with cairo and Pango onto an image surface held by each Painter. Shape
 * methods only add to the context's current path; fill, fillVertical and stroke then paint it and
 * clear it unless told to preserve it. To fill and outline one shape, call the shape, then a fill
 * that preserves, then the stroke. A path left unpainted joins the next shape or text. The choice
 * of font families is shared by all Painters, while everything else belongs to one picture until
 * savePng writes it.
 */
#include "tools/pictures/Painter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {
// The faces the captions are drawn in, first to last: a character missing in one is taken from
// the next. The English set puts the Latin face of the game's English texts first.
constexpr const char* kJapaneseFamilies = "IPAGothic,IPAPGothic,Noto Sans CJK JP,sans-serif";
constexpr const char* kLatinFamilies = "Quicksand,IPAGothic,IPAPGothic,Noto Sans CJK JP,sans-serif";
bool latinFirst = false;
}  // namespace

Rgba Rgba::lighter(double amount) const
{
    return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
}

Rgba Rgba::darker(double amount) const
{
    return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a};
}

Rgba Rgba::hex(unsigned rgb, double alpha)
{
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Rgba Rgba::named(const std::string& name)
{
    static const std::map<std::string, unsigned> palette = {
        {"red", 0xd9463b},  {"orange", 0xf08a24}, {"gold", 0xe7b416},   {"green", 0x4caf50}, {"teal", 0x1f9e96},
        {"blue", 0x3f6fd1}, {"sky", 0x38a9e8},    {"purple", 0x8a5ac8}, {"pink", 0xe86a9a},  {"brown", 0x8d5a3b},
        {"gray", 0x8e8e8e}, {"cream", 0xfbeccb},  {"wood", 0xb9824f},   {"black", 0x202020}, {"white", 0xffffff},
    };
    auto it = palette.find(name);
    return hex(it == palette.end() ? 0xf08a24 : it->second);
}

Rgba Rgba::hsv(double h, double s, double v)
{
    // Whole turns drop out, then the hue is split into six sectors, with f the position inside
    // one. Hue 0.5 at full saturation and value gives i = 3 and f = 0, so the result is {0, 1, 1},
    // cyan.
    h = std::fmod(h, 1.0) * 6;
    int i = static_cast<int>(h);
    double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i % 6) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

Painter::Painter(int widthPoints, int heightPoints) : width_(widthPoints), height_(heightPoints)
{
    surface_ =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthPoints * kContentScale, heightPoints * kContentScale);
    cr_ = cairo_create(surface_);
    // From here on coordinates and line widths are in points, and cairo turns them into surface
    // pixels.
    cairo_scale(cr_, kContentScale, kContentScale);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Painter::~Painter()
{
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Painter::setColor(const Rgba& c)
{
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
}

void Painter::roundRect(double x, double y, double w, double h, double radius)
{
    // A radius above half the shorter side would make the corner arcs overlap. A 20 by 10 box
    // asked for radius 8 gets 5, and a negative radius gives square corners.
    radius = std::max(0.0, std::min({radius, w / 2, h / 2}));
    // Without a new sub-path, cairo would draw a line from the current point to the start of the
    // first arc. The straight sides come from cairo joining one arc to the next.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr_, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr_, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Painter::star(double cx, double cy, double outer, double inner, int points, double turn)
{
    cairo_new_sub_path(cr_);
    for (int i = 0; i < points * 2; ++i) {
        // With y pointing down, -M_PI / 2 puts the first tip at the top; turn is added in radians.
        // Five points make ten corners, 36 degrees apart, alternating between outer and inner
        // radius.
        double angle = -M_PI / 2 + turn + i * M_PI / points;
        double r = i % 2 == 0 ? outer : inner;
        double x = cx + r * std::cos(angle), y = cy + r * std::sin(angle);
        if (i == 0)
            cairo_move_to(cr_, x, y);
        else
            cairo_line_to(cr_, x, y);
    }
    cairo_close_path(cr_);
}

void Painter::circle(double cx, double cy, double r)
{
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
}

void Painter::ellipse(double cx, double cy, double rx, double ry)
{
    // Scaling by zero would put the context into an error state, and cairo would ignore all later
    // drawing on it. Nothing is added to the path here.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    // Restoring brings back the old scale but keeps the path, which is not part of cairo's saved
    // state. A later stroke therefore has an even width instead of being stretched with the
    // ellipse.
    cairo_restore(cr_);
}

void Painter::fillVertical(const Rgba& top, const Rgba& bottom, double y0, double y1, bool preserve)
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, pattern);
    if (preserve)
        cairo_fill_preserve(cr_);
    else
        cairo_fill(cr_);
    // Gives up only this function's reference; the context holds its own while the pattern is its
    // source.
    cairo_pattern_destroy(pattern);
}

void Painter::fill(const Rgba& c, bool preserve)
{
    setColor(c);
    if (preserve)
        cairo_fill_preserve(cr_);
    else
        cairo_fill(cr_);
}

void Painter::stroke(const Rgba& c, double width, bool preserve)
{
    setColor(c);
    cairo_set_line_width(cr_, width);
    if (preserve)
        cairo_stroke_preserve(cr_);
    else
        cairo_stroke(cr_);
}

void Painter::glossyPanel(double x, double y, double w, double h, double radius, const Rgba& base)
{
    // A 100 by 50 panel gets a rim of 3 points. Since a stroke is centred on its path, the path is
    // inset by half the rim so that the outer edge stays within the given box.
    double rim = std::max(1.5, std::min(w, h) * 0.06);
    roundRect(x + rim / 2, y + rim / 2, w - rim, h - rim, radius);
    fillVertical(base.lighter(0.25), base.darker(0.12), y, y + h, true);
    stroke(base.darker(0.45), rim);
    // The light band starts half a rim inside the rim's inner edge and covers 45% of the height
    // left there.
    roundRect(x + rim * 1.5, y + rim * 1.5, w - rim * 3, (h - rim * 3) * 0.45, std::max(0.0, radius - rim));
    fill({1, 1, 1, 0.28});
}

void Painter::drawLatinFirst(bool on)
{
    latinFirst = on;
}

double Painter::text(const std::string& utf8, double cx, double cy, double maxWidth, double maxHeight,
                     const Rgba& fillColor, const Rgba& outline, double outlineWidth, double startSize, bool bold)
{
    if (utf8.empty()) return 0;
    PangoLayout* layout = pango_cairo_create_layout(cr_);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    double size = startSize;
    int pw = 0, ph = 0;
    // Each round lays the text out again 8% smaller: 40, 36.8, then about 33.9. The loop also ends
    // once the size is 4 or less, so a text that still does not fit is drawn too large for its box
    // rather than shrunk forever.
    for (;;) {
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, latinFirst ? kLatinFamilies : kJapaneseFamilies);
        pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        PangoRectangle ink, logical;
        // The logical box covers the full line height, not just the inked shapes, so centring does
        // not depend on which letters a caption has.
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        pw = logical.width;
        ph = logical.height;
        if ((pw + outlineWidth * 2 <= maxWidth && ph <= maxHeight) || size <= 4) break;
        size *= 0.92;
    }
    cairo_save(cr_);
    cairo_move_to(cr_, cx - pw / 2.0, cy - ph / 2.0);
    pango_cairo_layout_path(cr_, layout);
    if (outlineWidth > 0 && outline.a > 0) {
        setColor(outline);
        // The stroke lies half inside the letters, where the fill then covers it. Doubling the
        // width leaves outlineWidth visible outside, and the path must be preserved for that fill.
        cairo_set_line_width(cr_, outlineWidth * 2);
        cairo_stroke_preserve(cr_);
    }
    setColor(fillColor);
    cairo_fill(cr_);
    cairo_restore(cr_);
    g_object_unref(layout);
    return size;
}

bool Painter::savePng(const std::string& path) const
{
    // Completes pending drawing before the surface's pixels are read.
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}
