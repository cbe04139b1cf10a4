#pragma once

#include <vector>

#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"

namespace engine {

// Shapes drawn as coloured triangles in the node's own space: polygons with a fill and a
// border, segments and dots. Everything is drawn in one drawTriangles call, in the order added.
class DrawNode : public Node {
public:
    // Triangles of a dot's disc.
    static constexpr int kDotSegments = 16;

    static Ptr<DrawNode> create();
    bool init() { return true; }
    std::string kind() const override { return "DrawNode"; }

    // A convex polygon (corners in order). A fully transparent fill or a border of width 0 draws
    // nothing for that part; the border is centred on the edges, with square corners.
    void drawPolygon(const std::vector<Point>& corners, Color4 fill, float borderWidth, Color4 border);
    // A line from `a` to `b`, `radius` points to each side, with square ends.
    void drawSegment(Point a, Point b, float radius, Color4 color);
    void drawDot(Point centre, float radius, Color4 color);
    void clear()
    {
        if (!triangles_.empty()) noteChange();
        triangles_.clear();
    }

    size_t triangleCount() const { return triangles_.size() / 3; }
    void draw(Canvas& canvas, const Transform& world, const DrawState& state) override;

private:
    struct Corner {
        Point position;
        Color4 color;
    };
    void addTriangle(Point a, Point b, Point c, Color4 color);
    void addQuad(Point a, Point b, Point c, Point d, Color4 color);

    std::vector<Corner> triangles_;  // three corners a triangle
};

}  // namespace engine
