/*
 * Builds polygons, segments and dots out of coloured triangles in the node's own space, and hands
 * them to the canvas at draw time. Every shape ends in addTriangle, which notes the change and
 * appends three corners, so a later shape lies over an earlier one. Position, tint and opacity are
 * applied only while drawing, so the stored corners stay valid when the node moves or fades.
 */
#include "engine/scene/DrawNode.h"

#include <cmath>
#include <numbers>

namespace engine {

Ptr<DrawNode> DrawNode::create()
{
    return makeObject<DrawNode>();
}

void DrawNode::addTriangle(Point a, Point b, Point c, Color4 color)
{
    noteChange();
    triangles_.push_back({a, color});
    triangles_.push_back({b, color});
    triangles_.push_back({c, color});
}

void DrawNode::addQuad(Point a, Point b, Point c, Point d, Color4 color)
{
    addTriangle(a, b, c, color);
    addTriangle(a, c, d, color);
}

void DrawNode::drawPolygon(const std::vector<Point>& corners, Color4 fill, float borderWidth, Color4 border)
{
    size_t n = corners.size();
    if (n < 3) return;
    // The fan from corner 0 covers only convex shapes: five corners give 0-1-2, 0-2-3 and 0-3-4.
    if (fill.a > 0)
        for (size_t i = 1; i + 1 < n; ++i) addTriangle(corners[0], corners[i], corners[i + 1], fill);
    if (borderWidth > 0 && border.a > 0)
        for (size_t i = 0; i < n; ++i) drawSegment(corners[i], corners[(i + 1) % n], borderWidth / 2, border);
}

void DrawNode::drawSegment(Point a, Point b, float radius, Color4 color)
{
    Point d = b - a;
    float len = d.length();
    // Coinciding points leave here, before 1 / len would divide by zero, so they draw nothing, not
    // even the square ends.
    if (len <= 0 || radius <= 0 || color.a == 0) return;
    Point u = d * (1 / len);                 // along the segment
    Point nrm{-u.y * radius, u.x * radius};  // to its left side
    Point ext = u * radius;                  // square ends reach past both points
    // From (0, 0) to (10, 0) with radius 2, the quad spans (-2, -2) to (12, 2).
    Point a0 = a - ext, b0 = b + ext;
    addQuad(a0 - nrm, b0 - nrm, b0 + nrm, a0 + nrm, color);
}

void DrawNode::drawDot(Point centre, float radius, Color4 color)
{
    if (radius <= 0 || color.a == 0) return;
    for (int i = 0; i < kDotSegments; ++i) {
        float t0 = 2 * std::numbers::pi_v<float> * i / kDotSegments;
        float t1 = 2 * std::numbers::pi_v<float> * (i + 1) / kDotSegments;
        addTriangle(centre, centre + Point{std::cos(t0), std::sin(t0)} * radius,
                    centre + Point{std::cos(t1), std::sin(t1)} * radius, color);
    }
}

void DrawNode::draw(Canvas& canvas, const Transform& world, const DrawState& state)
{
    if (triangles_.empty() || state.opacity <= 0) return;
    std::vector<Vertex> v;
    v.reserve(triangles_.size());
    for (const Corner& c : triangles_) {
        Color4 col{static_cast<uint8_t>(c.color.r * state.tint.r / 255),
                   static_cast<uint8_t>(c.color.g * state.tint.g / 255),
                   static_cast<uint8_t>(c.color.b * state.tint.b / 255),
                   static_cast<uint8_t>(c.color.a * state.opacity + 0.5f)};
        // No texture coordinates are set, as the empty name goes with plain coloured triangles.
        v.push_back({world.apply(c.position), col, {}});
    }
    canvas.drawTriangles(v, "", false);
}

}  // namespace engine
