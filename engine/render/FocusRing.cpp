#include "engine/render/FocusRing.h"

#include <vector>

#include "engine/runtime/Director.h"
#include "engine/scene/Canvas.h"

namespace engine {

namespace {

// Widths in design points: the bright band, and the dark edge on each of its sides.
constexpr float kBand = 2.0f;
constexpr float kEdge = 1.0f;
constexpr float kGap = 1.0f;  // between the control's box and the ring
constexpr Color4 kBright{255, 214, 64, 255};
constexpr Color4 kDark{40, 24, 8, 255};

void addQuad(std::vector<Vertex>& out, float x0, float y0, float x1, float y1, Color4 colour)
{
    Vertex a{{x0, y0}, colour, {}}, b{{x1, y0}, colour, {}}, c{{x0, y1}, colour, {}}, d{{x1, y1}, colour, {}};
    out.insert(out.end(), {a, b, c, b, d, c});
}

// A frame of width `w` whose inside edge is `box`.
void addFrame(std::vector<Vertex>& out, const Rect& box, float w, Color4 colour)
{
    float x0 = box.minX() - w, y0 = box.minY() - w, x1 = box.maxX() + w, y1 = box.maxY() + w;
    addQuad(out, x0, y0, x1, box.minY(), colour);                  // bottom
    addQuad(out, x0, box.maxY(), x1, y1, colour);                  // top
    addQuad(out, x0, box.minY(), box.minX(), box.maxY(), colour);  // left
    addQuad(out, box.maxX(), box.minY(), x1, box.maxY(), colour);  // right
}

Rect grown(const Rect& r, float by)
{
    return Rect{r.minX() - by, r.minY() - by, r.size.width + 2 * by, r.size.height + 2 * by};
}

}  // namespace

void drawFocusRing(Canvas& canvas, const Rect& box)
{
    std::vector<Vertex> vertices;
    Rect inner = grown(box, kGap);
    addFrame(vertices, inner, kEdge, kDark);
    addFrame(vertices, grown(inner, kEdge), kBand, kBright);
    addFrame(vertices, grown(inner, kEdge + kBand), kEdge, kDark);
    canvas.drawTriangles(vertices, "", false);
}

void drawDirectorFocusRing(Canvas& canvas)
{
    if (auto box = Director::instance().controlFocus().ring()) drawFocusRing(canvas, *box);
}

Rect focusRingExtent(const Rect& box)
{
    return grown(box, kGap + kEdge + kBand + kEdge);
}

}  // namespace engine
