/*
 * Draws the running scene into two offscreen frames, the second with the given nodes hidden, and
 * counts the pixels and rows of a box where the two differ.
 */
#include "tests/support/FrameDifference.h"

#include <algorithm>
#include <cmath>

#include "engine/render/OffscreenRenderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"

namespace {

// Compares exactly, without a tolerance, so the smallest change in one channel counts as a
// difference.
bool same(engine::Color4 a, engine::Color4 b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

FrameDifference FrameDifference::of(const std::vector<engine::Node*>& nodes, engine::Rect box)
{
    FrameDifference out;
    engine::Ptr<engine::OffscreenRenderer> with = engine::OffscreenRenderer::create();
    engine::Ptr<engine::OffscreenRenderer> without = engine::OffscreenRenderer::create();
    // Without a renderer all counts stay 0, which a caller cannot tell from nodes that change
    // nothing.
    if (!with || !without) return out;
    with->renderFrame();
    std::vector<bool> shown;
    for (engine::Node* node : nodes) {
        shown.push_back(node->isVisible());
        node->setVisible(false);
    }
    without->renderFrame();
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->setVisible(shown[i]);

    const engine::Size design = engine::Director::instance().visibleSize();
    const float scale = design.width > 0 ? with->width() / design.width : 1;
    const int x0 = std::max(0, static_cast<int>(std::floor(box.minX() * scale)));
    const int x1 = std::min(with->width(), static_cast<int>(std::ceil(box.maxX() * scale)));
    // Design points count upwards and frame rows downwards, so the box's top edge gives the first
    // row. With a height of 480, a scale of 2 and a box from y 10 to 20, the rows run from 920 up
    // to but not including 940.
    const int y0 = std::max(0, static_cast<int>(std::floor((design.height - box.maxY()) * scale)));
    const int y1 = std::min(with->height(), static_cast<int>(std::ceil((design.height - box.minY()) * scale)));
    for (int y = y0; y < y1; ++y) {
        ++out.rows;
        bool rowShown = false;
        for (int x = x0; x < x1; ++x) {
            if (same(with->pixel(x, y), without->pixel(x, y))) continue;
            ++out.pixelsShown;
            rowShown = true;
        }
        out.rowsShown += rowShown;
    }
    return out;
}
