/*
 * Renders a node's subtree offscreen and writes it as a PNG, returning false at the first step
 * that fails.
 */
#include "engine/render/PngSnapshotter.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr Color4 kTransparent{0, 0, 0, 0};
}  // namespace

bool PngSnapshotter::saveNode(Node& node, const std::string& pngPath)
{
    Rect box = node.worldBoundingBox();
    float scale = Director::instance().contentScaleFactor();
    // Taking off 0.001 before rounding up absorbs float noise: 100.0004 pixels stay 100 instead of
    // becoming 101, while 100.2 still gets 101.
    int w = static_cast<int>(std::ceil(box.size.width * scale - 0.001f));
    int h = static_cast<int>(std::ceil(box.size.height * scale - 0.001f));
    if (w <= 0 || h <= 0) {
        logLine("render", "cannot snapshot a node of no size");
        return false;
    }
    Ptr<OffscreenRenderer> target = OffscreenRenderer::create(w, h);
    if (!target) return false;
    Ptr<Node> keep(&node);
    // The parent's transform is passed along so the node lands inside its world box.
    Transform parentWorld = node.parent() ? node.parent()->nodeToWorldTransform() : Transform{};
    target->render(&node, Rect{box.minX(), box.minY(), w / scale, h / scale}, kTransparent, parentWorld);
    return target->savePng(pngPath);
}

}  // namespace engine
