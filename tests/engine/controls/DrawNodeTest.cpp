/*
 * Checks the triangles a DrawNode produces, by count, position and colour. Shapes are added to a
 * node, the node is visited with a RecordingCanvas, and the recorded batches are compared with
 * counts worked out by hand. The first test draws through the scene to cover the node's position;
 * the others draw the node alone, from an identity transform.
 */
#include "ControlsFixture.h"
#include "engine/scene/DrawNode.h"

using namespace engine;

namespace {

class DrawNodeTest : public ControlsFixture {};

TEST_F(DrawNodeTest, OutlineOfAButtonIsFourBorderQuadsAndNoFill)
{
    auto node = DrawNode::create();
    node->setPosition(100, 100);
    scene->addChild(node);
    const Color4 red{255, 0, 0, 255};
    // A transparent fill with a 3-point red border, as the tutorial draws around a button.
    node->drawPolygon({{-33, -13}, {33, -13}, {33, 13}, {-33, 13}}, Color4{0, 0, 0, 0}, 3, red);
    // Four edges of two triangles each; the fully transparent fill adds none.
    EXPECT_EQ(node->triangleCount(), 8u);

    RecordingCanvas canvas;
    canvas.drawTree(*scene);
    ASSERT_EQ(canvas.triangles.size(), 1u);
    EXPECT_EQ(canvas.triangleCount(), 8u);
    float minX = 1e9f, maxX = -1e9f;
    for (const Vertex& v : canvas.triangles[0].vertices) {
        EXPECT_EQ(v.color, red);
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    // Centred on the edges: half the width to each side, in world space.
    EXPECT_FLOAT_EQ(minX, 100 - 33 - 1.5f);
    // The node sits at x 100, the corner at 33, and half of the 3-point border lies outside:
    // 134.5.
    EXPECT_FLOAT_EQ(maxX, 100 + 33 + 1.5f);
}

TEST_F(DrawNodeTest, ShapeTriangleCounts)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*add)(DrawNode&);
        size_t triangles;
    };
    const Case cases[] = {
        {"filled pentagon with border",
         [](DrawNode& n) {
             // Five corners fill as 5 - 2 = 3 triangles, and five edges give two border triangles
             // each, 10 in all.
             n.drawPolygon({{0, 0}, {10, 0}, {12, 8}, {5, 12}, {-2, 8}}, {1, 2, 3, 255}, 2, {4, 5, 6, 255});
         },
         3 + 10},
        {"filled triangle, no border",
         [](DrawNode& n) {
             // A border width of 0 leaves just the fill.
             n.drawPolygon({{0, 0}, {1, 0}, {0, 1}}, {1, 2, 3, 255}, 0, {});
         },
         1},
        {"segment",
         [](DrawNode& n) {
             n.drawSegment({0, 0}, {10, 10}, 1, {1, 1, 1, 255});
         },
         2},
        {"dot",
         [](DrawNode& n) {
             n.drawDot({5, 5}, 3, {1, 1, 1, 255});
         },
         size_t(DrawNode::kDotSegments)},
        {"degenerate shapes",
         [](DrawNode& n) {
             // A polygon of two points, a segment of no length and a dot of radius 0 must each add
             // nothing, even with opaque colours.
             n.drawPolygon({{0, 0}, {1, 1}}, {1, 1, 1, 255}, 1, {1, 1, 1, 255});
             n.drawSegment({3, 3}, {3, 3}, 1, {1, 1, 1, 255});
             n.drawDot({0, 0}, 0, {1, 1, 1, 255});
         },
         0},
    };
    for (const Case& k : cases) {
        auto node = DrawNode::create();
        k.add(*node);
        RecordingCanvas canvas;
        canvas.drawTree(*node);
        EXPECT_EQ(canvas.triangleCount(), k.triangles) << k.what;
    }
}

TEST_F(DrawNodeTest, OpacityFadesTheShapesAndClearEmptiesThem)
{
    auto node = DrawNode::create();
    node->drawDot({0, 0}, 4, {255, 255, 255, 200});
    node->setOpacity(128);
    RecordingCanvas canvas;
    canvas.drawTree(*node);
    ASSERT_EQ(canvas.triangles.size(), 1u);
    // Node opacity scales the shape's own alpha: 200 * 128 / 255 is about 100.4, so a tolerance of
    // 1 covers rounding.
    EXPECT_NEAR(canvas.triangles[0].vertices[0].color.a, 100, 1);
    node->clear();
    RecordingCanvas after;
    after.drawTree(*node);
    // Stricter than a count of zero: an emptied node must not make a draw call at all.
    EXPECT_TRUE(after.triangles.empty());
}

}  // namespace
