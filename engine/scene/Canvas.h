#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class FrameDamage;
struct SpriteFrame;

// A corner of a textured or coloured triangle, in world (design) points.
struct Vertex {
    Point position;
    Color4 color;
    Point uv;  // texture coordinates 0..1 (unused without a texture)
};

// Where nodes draw. The render backend implements it (window or offscreen surface);
// nodes never know which. All geometry is in world design points.
class Canvas {
public:
    virtual ~Canvas() = default;
    // A picture: `texture` is the full path of the image file, `sourcePixels` the rectangle
    // inside it (origin top-left, in pixels), `corners` the quad (lower-left, lower-right,
    // upper-left, upper-right) it goes to.
    virtual void drawImage(const std::string& texture, const Rect& sourcePixels, const Point corners[4],
                           Color4 tint) = 0;
    // Coloured (or textured when `texture` is not empty) triangles, three vertices each.
    virtual void drawTriangles(const std::vector<Vertex>& vertices, const std::string& texture, bool additive) = 0;
    // One line of text of a TTF font at `pointSize` points. The line's box has its lower-left
    // corner at local (0, 0) and reaches (line width, line height) of TextMetrics; `world` maps
    // that local space to the world.
    virtual void drawText(const std::string& font, float pointSize, const std::string& text, const Transform& world,
                          Color4 color) = 0;
    // Restricts drawing to a world rectangle until the matching popClip (nested clips intersect).
    virtual void pushClip(const Rect& world) = 0;
    virtual void popClip() = 0;

    // While a canvas that keeps its frame between draws walks the tree to learn what each node
    // covers, the nodes report to this (null otherwise, and for every other canvas).
    FrameDamage* areas() const { return areas_; }

protected:
    FrameDamage* areas_ = nullptr;
};

}  // namespace engine
