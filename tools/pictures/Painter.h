#pragma once

#include <cairo.h>

#include <string>

// A colour with components 0..1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
    Rgba lighter(double amount) const;  // towards white, 0..1
    Rgba darker(double amount) const;   // towards black, 0..1
    Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
    static Rgba hex(unsigned rgb, double alpha = 1.0);
    // The palette of the game's roles: red, orange, gold, green, teal, blue, sky, purple, pink,
    // brown, gray, cream, wood. Unknown names give orange.
    static Rgba named(const std::string& name);
    // An evenly spread hue (0..1) at the given saturation and value.
    static Rgba hsv(double h, double s, double v);
};

// Draws one picture in points (y down, origin top-left) on a surface of twice the size in
// pixels, so that every picture is drawn at the content scale of the game.
class Painter {
public:
    static constexpr int kContentScale = 2;

    Painter(int widthPoints, int heightPoints);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    double width() const { return width_; }
    double height() const { return height_; }

    void setColor(const Rgba& c);
    void roundRect(double x, double y, double w, double h, double radius);
    void star(double cx, double cy, double outer, double inner, int points = 5, double turn = 0);
    void circle(double cx, double cy, double r);
    void ellipse(double cx, double cy, double rx, double ry);
    // Fills the current path with a vertical gradient between top and bottom colours.
    void fillVertical(const Rgba& top, const Rgba& bottom, double y0, double y1, bool preserve = false);
    void fill(const Rgba& c, bool preserve = false);
    void stroke(const Rgba& c, double width, bool preserve = false);
    // A glossy rounded panel: gradient body, darker rim, light band on the upper half.
    void glossyPanel(double x, double y, double w, double h, double radius, const Rgba& base);

    // Draws text centred on (cx, cy), shrunk until it fits maxWidth × maxHeight; bold Japanese
    // gothic through fontconfig, or, once drawLatinFirst is set, Latin letters in the Latin face
    // of the English texts (Quicksand) and the rest in the gothic. An outline of outlineWidth is stroked under the fill
    // when outlineWidth > 0. Returns the point size used.
    double text(const std::string& utf8, double cx, double cy, double maxWidth, double maxHeight, const Rgba& fill,
                const Rgba& outline = {0, 0, 0, 0}, double outlineWidth = 0, double startSize = 40, bool bold = true);

    // Every text drawn from now on takes its Latin letters from the Latin face (the English set).
    static void drawLatinFirst(bool on);

    // Writes the picture as a PNG; false when it cannot.
    bool savePng(const std::string& path) const;

private:
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    double width_, height_;
};
