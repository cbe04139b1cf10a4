// Pixel tests of pictures drawn offscreen: place, tint, opacity, rotation, flips, blending,
// z order, hidden subtrees and sharpness at the content scale.
#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/render/SdlCanvas.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {
constexpr Color4 kBlack4{0, 0, 0, 255};
constexpr Color4 kWhite4{255, 255, 255, 255};
constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kGreen{0, 255, 0, 255};

// A target of 100 × 100 pixels: 50 × 50 points, origin at the lower left.
constexpr int kTargetPixels = 100;
}  // namespace

class SpriteDrawingTest : public RenderFixture {};

// Checks the painted box to the exact pixel, so a sprite shifted or grown by a single pixel fails.
// The picture is white, which makes the tint alone decide the colour.
TEST_F(SpriteDrawingTest, SpriteCoversExactlyItsPixelsWithTintAndOpacity)
{
    writeSolidPicture("white.png", 16, 16, kWhite4);  // 8 × 8 points
    auto t = target(kTargetPixels, kTargetPixels);
    Ptr<Node> root = Node::create();
    Ptr<Sprite> s = Sprite::create("white.png");
    ASSERT_TRUE(s);
    s->setPosition(20, 30);  // centre; covers points x 16..24, y 26..34
    s->setColor(Color3{255, 0, 0});
    root->addChild(s);
    draw(*t, root.get());

    // Pixels: x 32..47, y from the top (50 - 34) * 2 = 32 .. 47.
    PixelBox box = paintedBox(*t, kBlack4);
    EXPECT_EQ(box.x0, 32);
    EXPECT_EQ(box.x1, 47);
    EXPECT_EQ(box.y0, 32);
    EXPECT_EQ(box.y1, 47);
    // Both checks read the same spot: pixel (40, 40) is 20 points from the left and 50 - 20 = 30
    // points up.
    EXPECT_TRUE(colorNear(t->pixel(40, 40), kRed));
    EXPECT_TRUE(colorNear(t->pixelAtPoint({20, 30}), kRed));

    s->setOpacity(128);
    draw(*t, root.get());
    // Red at opacity 128 over black gives 255 * 128 / 255 = 128. The frame itself stays opaque,
    // and the tolerance of 3 leaves room for rounding in the blend.
    EXPECT_TRUE(colorNear(t->pixel(40, 40), Color4{128, 0, 0, 255}, 3));
    EXPECT_TRUE(missing.empty());
}

// The parent has no picture and the child keeps its own white, so green can reach the pixels only
// through the parent's cascading colour.
TEST_F(SpriteDrawingTest, CascadedParentTintAndAnchorApply)
{
    writeSolidPicture("white.png", 8, 8, kWhite4);  // 4 × 4 points
    auto t = target(kTargetPixels, kTargetPixels);
    Ptr<Node> parent = Node::create();
    parent->setCascadesColor(true);
    parent->setColor(Color3{0, 255, 0});
    parent->setPosition(10, 10);
    Ptr<Sprite> s = Sprite::create("white.png");
    // The corner anchor puts the sprite's lower left at the parent's origin. Anchored at its
    // centre it would cover pixels x 16..23 instead of 20..27.
    s->setAnchorPoint({0, 0});
    s->setPosition(0, 0);
    parent->addChild(s);
    draw(*t, parent.get());
    // Lower-left corner at (10, 10) points: pixels x 20..27, y (50 - 14) * 2 = 72 .. 79.
    PixelBox box = paintedBox(*t, kBlack4);
    EXPECT_EQ(box.x0, 20);
    EXPECT_EQ(box.y0, 72);
    EXPECT_EQ(box.x1, 27);
    EXPECT_EQ(box.y1, 79);
    EXPECT_TRUE(colorNear(t->pixel(22, 75), kGreen));
}

// Compares what is painted with what worldBoundingBox reports, so the drawing and the node
// geometry cannot drift apart unnoticed.
TEST_F(SpriteDrawingTest, RotatedAndScaledSpriteFillsItsBoundingBox)
{
    writeSolidPicture("bar.png", 40, 8, kWhite4);  // 20 × 4 points
    auto t = target(kTargetPixels, kTargetPixels);
    struct Case {
        float rotation, scale;
    };
    // At 90 degrees, for example, the 20 × 4 bar spans points x 23..27 and y 15..35, which are
    // pixels x 46..53 and y 30..69.
    for (Case c : {Case{90, 1}, Case{30, 1}, Case{-45, 1.5f}, Case{180, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << " scale " << c.scale);
        Ptr<Node> root = Node::create();
        Ptr<Sprite> s = Sprite::create("bar.png");
        s->setPosition(25, 25);
        s->setRotation(c.rotation);
        s->setScale(c.scale);
        root->addChild(s);
        draw(*t, root.get());
        Rect bb = s->worldBoundingBox();
        PixelBox box = paintedBox(*t, kBlack4);
        ASSERT_FALSE(box.empty());
        // The painted pixels span the bounding box to within a pixel on each side.
        EXPECT_NEAR(box.x0, bb.minX() * 2, 1.5);
        // The box is inclusive while maxX is an edge, hence the + 1: in the 90 degree case 53 + 1
        // equals 27 * 2.
        EXPECT_NEAR(box.x1 + 1, bb.maxX() * 2, 1.5);
        // Pixel rows count down from the top and points count up, so the top row comes from maxY
        // and the bottom row from minY.
        EXPECT_NEAR(box.y0, (50 - bb.maxY()) * 2, 1.5);
        EXPECT_NEAR(box.y1 + 1, (50 - bb.minY()) * 2, 1.5);
        EXPECT_TRUE(colorNear(t->pixelAtPoint({25, 25}), kWhite4));
    }
    // A bar turned a quarter (clockwise) stands upright: drawn above its centre, not beside it.
    Ptr<Sprite> s = Sprite::create("bar.png");
    s->setPosition(25, 25);
    s->setRotation(90);
    draw(*t, s.get());
    // The upright bar covers y 15..35 but x only 23..27, so a point 8 above the centre is white
    // and one 8 to the side is background.
    EXPECT_TRUE(colorNear(t->pixelAtPoint({25, 33}), kWhite4));
    EXPECT_TRUE(colorNear(t->pixelAtPoint({33, 25}), kBlack4));
}

// Repeats the tint, opacity and additive checks on turned sprites, because the frame's own
// blending is for upright pictures.
TEST_F(SpriteDrawingTest, TurnedSpriteKeepsTintOpacityAndAddition)
{
    writeSolidPicture("white.png", 16, 16, kWhite4);
    writeSolidPicture("blue.png", 40, 40, kBlue);
    auto t = target(kTargetPixels, kTargetPixels);
    Ptr<Node> root = Node::create();
    Ptr<Sprite> s = Sprite::create("white.png");
    s->setPosition(20, 30);
    s->setRotation(30);
    s->setColor(Color3{255, 0, 0});
    s->setOpacity(128);
    root->addChild(s);
    draw(*t, root.get());
    EXPECT_TRUE(colorNear(t->pixelAtPoint({20, 30}), Color4{128, 0, 0, 255}, 3));

    // Added onto blue, a turned red picture gives magenta where they overlap.
    Ptr<Node> added = Node::create();
    Ptr<Sprite> under = Sprite::create("blue.png");
    under->setPosition(25, 25);
    Ptr<Sprite> over = Sprite::create("white.png");
    over->setColor(Color3{255, 0, 0});
    over->setPosition(25, 25);
    over->setRotation(45);
    over->setAdditive(true);
    added->addChild(under);
    added->addChild(over);
    draw(*t, added.get());
    EXPECT_TRUE(colorNear(t->pixelAtPoint({25, 25}), Color4{255, 0, 255, 255}));
    // The 8-point square turned by 45 degrees reaches about 5.7 points from its centre, to y 30.7.
    // The blue picture reaches up to 35, so this point shows blue with nothing added.
    EXPECT_TRUE(colorNear(t->pixelAtPoint({25, 35}), kBlue)) << "outside the turned square";
}

// A bar of one colour looks the same turned either way; two coloured halves reveal the direction.
// Clockwise, the left end goes up, so red lies above the centre at y 25 and blue below it.
TEST_F(SpriteDrawingTest, ClockwiseRotationMovesTheRightEndDown)
{
    // Left half red, right half blue.
    writePicture("halves.png", 40, 8, [](int x, int) { return x < 20 ? kRed : kBlue; });
    auto t = target(kTargetPixels, kTargetPixels);
    Ptr<Sprite> s = Sprite::create("halves.png");
    s->setPosition(25, 25);
    s->setRotation(90);
    draw(*t, s.get());
    EXPECT_TRUE(colorNear(t->pixelAtPoint({25, 30}), kRed));
    EXPECT_TRUE(colorNear(t->pixelAtPoint({25, 20}), kBlue));
}

// Green fills the lower half across its full width, so a horizontal flip shows only in the red and
// blue half, and a vertical flip swaps green with that half.
TEST_F(SpriteDrawingTest, FlipsMirrorThePicture)
{
    // Left half red, right half blue; top half keeps those, bottom row band green.
    writePicture("quad.png", 20, 20, [](int x, int y) { return y >= 10 ? kGreen : (x < 10 ? kRed : kBlue); });
    auto t = target(kTargetPixels, kTargetPixels);
    struct Case {
        bool flipX, flipY;
        Color4 upperLeft, lower;
    };
    // Each case lists the colours expected at the two left-hand probes. With both flips the green
    // half is on top, and the lower left shows what was the upper right: blue.
    for (Case c : {Case{false, false, kRed, kGreen}, Case{true, false, kBlue, kGreen}, Case{false, true, kGreen, kRed},
                   Case{true, true, kGreen, kBlue}}) {
        SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        Ptr<Sprite> s = Sprite::create("quad.png");  // 10 × 10 points
        s->setPosition(25, 25);
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        draw(*t, s.get());
        EXPECT_TRUE(colorNear(t->pixelAtPoint({22, 28}), c.upperLeft));  // upper left quarter
        EXPECT_TRUE(colorNear(t->pixelAtPoint({22, 22}), c.lower));      // lower left quarter
    }
}

// Each channel is summed: red (255, 0, 0) onto blue (0, 0, 255) gives magenta. Ordinary blending
// of the opaque red picture would hide the blue completely.
TEST_F(SpriteDrawingTest, AdditiveSpriteAddsItsColour)
{
    writeSolidPicture("red.png", 20, 20, kRed);
    writeSolidPicture("blue.png", 20, 20, kBlue);
    auto t = target(kTargetPixels, kTargetPixels);
    Ptr<Node> root = Node::create();
    Ptr<Sprite> under = Sprite::create("blue.png");
    under->setPosition(25, 25);
    Ptr<Sprite> over = Sprite::create("red.png");
    over->setPosition(25, 25);
    over->setAdditive(true);
    root->addChild(under);
    root->addChild(over);
    draw(*t, root.get());
    EXPECT_TRUE(colorNear(t->pixelAtPoint({25, 25}), Color4{255, 0, 255, 255}));
}

TEST_F(SpriteDrawingTest, ZOrderThenInsertionDecidesWhatIsOnTop)
{
    writeSolidPicture("red.png", 20, 20, kRed);
    writeSolidPicture("blue.png", 20, 20, kBlue);
    auto t = target(kTargetPixels, kTargetPixels);
    struct Case {
        int zRed, zBlue;  // red is added first
        Color4 top;
    };
    // Equal z values, zero or not, leave the later child on top, so blue wins at 0, 0 and at 5, 5.
    // With -1 and -2, red has the higher z and wins although it was added first.
    for (Case c : {Case{0, 0, kBlue}, Case{1, 0, kRed}, Case{0, 1, kBlue}, Case{-1, -2, kRed}, Case{5, 5, kBlue}}) {
        SCOPED_TRACE(testing::Message() << "z red " << c.zRed << " z blue " << c.zBlue);
        Ptr<Node> root = Node::create();
        Ptr<Sprite> red = Sprite::create("red.png");
        Ptr<Sprite> blue = Sprite::create("blue.png");
        red->setPosition(25, 25);
        blue->setPosition(25, 25);
        root->addChild(red, c.zRed);
        root->addChild(blue, c.zBlue);
        draw(*t, root.get());
        EXPECT_TRUE(colorNear(t->pixelAtPoint({25, 25}), c.top));
    }
    // A child with negative z goes under its parent's own picture, others above it.
    Ptr<Sprite> parent = Sprite::create("red.png");
    parent->setPosition(25, 25);
    Ptr<Sprite> below = Sprite::create("blue.png");
    // Anchored at its corner, the child reaches over the parent's centre, where both checks read;
    // either picture could show there, and z decides which.
    below->setAnchorPoint({0, 0});
    parent->addChild(below, -1);
    draw(*t, parent.get());
    EXPECT_TRUE(colorNear(t->pixelAtPoint({25, 25}), kRed));
    // Changing z on a child already in the tree must take effect at the next draw, without
    // removing and adding it again.
    below->setZOrder(1);
    draw(*t, parent.get());
    EXPECT_TRUE(colorNear(t->pixelAtPoint({25, 25}), kBlue));
}

// The flag is set on the group while the sprite below it stays visible itself, so the test shows
// that hiding a node hides its descendants too.
TEST_F(SpriteDrawingTest, InvisibleSubtreeIsNotDrawn)
{
    writeSolidPicture("red.png", 20, 20, kRed);
    auto t = target(kTargetPixels, kTargetPixels);
    Ptr<Node> root = Node::create();
    Ptr<Node> group = Node::create();
    Ptr<Sprite> child = Sprite::create("red.png");
    child->setPosition(25, 25);
    group->addChild(child);
    root->addChild(group);
    group->setVisible(false);
    draw(*t, root.get());
    EXPECT_TRUE(paintedBox(*t, kBlack4).empty());
    // Showing the group again proves that the empty frame came from the flag and not from a sprite
    // that would not have drawn anyway.
    group->setVisible(true);
    draw(*t, root.get());
    EXPECT_FALSE(paintedBox(*t, kBlack4).empty());
}

TEST_F(SpriteDrawingTest, PixelArtStaysSharpAtContentScale)
{
    // A one-pixel checkerboard: any filtering would blend neighbours into grey.
    writePicture("checker.png", 16, 16, [](int x, int y) { return (x + y) % 2 ? kWhite4 : kBlack4; });
    auto t = target(kTargetPixels, kTargetPixels);
    // The second position is fractional in points but whole in pixels: (20.5, 31.5) puts the
    // picture's left edge at pixel 41. Both positions must therefore map texels one to one.
    for (Point at : {Point{20, 20}, Point{20.5f, 31.5f}}) {
        Ptr<Sprite> s = Sprite::create("checker.png");
        s->setAnchorPoint({0, 0});
        s->setPosition(at);
        draw(*t, s.get());
        // The anchor is the lower left corner and pixel rows start at the top, so the picture's
        // height of 8 points is taken off as well: for y 31.5, (50 - 31.5 - 8) * 2 = 21.
        int x0 = static_cast<int>(at.x * 2), y0 = static_cast<int>((50 - at.y - 8) * 2);
        int wrong = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                Color4 want = (x + y) % 2 ? kWhite4 : kBlack4;
                // The comparison is exact, since a tolerance could let slight filtering pass.
                // Counting the mismatches gives one readable failure instead of up to 256.
                if (!(t->pixel(x0 + x, y0 + y) == want)) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "at " << at.x << "," << at.y;
    }
}

// The layer's position is its lower left corner. It covers points x 5..15 and y 5..25, which gives
// pixels x 10..29 and, counted from the top, y 50..89.
TEST_F(SpriteDrawingTest, ColorLayerFillsItsRectangleWithOpacity)
{
    auto t = target(kTargetPixels, kTargetPixels);
    Ptr<ColorLayer> layer = ColorLayer::create(Color4{0, 0, 255, 255}, 10, 20);
    layer->setPosition(5, 5);
    draw(*t, layer.get());
    PixelBox box = paintedBox(*t, kBlack4);
    EXPECT_EQ(box.x0, 10);
    EXPECT_EQ(box.x1, 29);
    EXPECT_EQ(box.y0, 50);
    EXPECT_EQ(box.y1, 89);
    layer->setOpacity(51);
    draw(*t, layer.get());
    // Opacity 51 is a fifth of 255, so over black the blue channel falls to 51.
    EXPECT_TRUE(colorNear(t->pixel(15, 60), Color4{0, 0, 51, 255}, 3));
}

// The file exists but holds plain text, so it is the decoding that fails, not the lookup. One bad
// picture must neither stop the rest of the tree from drawing nor repeat its report on every
// frame.
TEST_F(SpriteDrawingTest, UnreadablePictureIsReportedOnceAndSkipped)
{
    std::string bad = (root / "broken.png").string();
    {
        std::FILE* f = std::fopen(bad.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("not a picture", f);
        std::fclose(f);
    }
    writeSolidPicture("red.png", 20, 20, kRed);
    auto t = target(kTargetPixels, kTargetPixels);
    // Hands the path straight to the canvas, so the failure happens during drawing and not already
    // in Sprite::create.
    struct BrokenNode : Node {
        std::string path;
        void draw(Canvas& canvas, const Transform& world, const DrawState&) override
        {
            // The corners run lower left, lower right, upper left, upper right, which is not the
            // order around the outline.
            Point corners[4] = {world.apply({0, 0}), world.apply({10, 0}), world.apply({0, 10}), world.apply({10, 10})};
            canvas.drawImage(path, Rect{0, 0, 20, 20}, corners, Color4{});
        }
    };
    Ptr<Node> root = Node::create();
    Ptr<BrokenNode> brokenNode(new BrokenNode);
    brokenNode->path = bad;
    root->addChild(brokenNode);
    Ptr<Sprite> fine = Sprite::create("red.png");
    fine->setPosition(40, 40);
    root->addChild(fine);
    draw(*t, root.get());
    // The second frame meets the same bad file again; the count of one below shows that it is not
    // reported twice.
    draw(*t, root.get());
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("broken.png"), std::string::npos);
    // This point lies inside the broken node's square of 10 × 10 points, so black means nothing
    // was painted in its place.
    EXPECT_TRUE(colorNear(t->pixelAtPoint({5, 5}), kBlack4));
    // The good sprite comes after the broken one in the tree, so seeing it proves that drawing
    // carried on.
    EXPECT_TRUE(colorNear(t->pixelAtPoint({40, 40}), kRed));
}

TEST_F(SpriteDrawingTest, DirectBlitsMatchTheRenderersOwnDrawing)
{
    // The offscreen frame blends upright pictures itself; a window canvas leaves them to SDL's
    // copy. Both must give the same pixels for tints, opacity, flips and scaling. (Additive
    // pictures take SDL's triangle path there, whose texel sampling differs; their sum is
    // checked exactly above.)
    writePicture("soft.png", 16, 16, [](int x, int y) {
        // Colour and alpha vary with position, so a wrong flip or a shifted sample changes the
        // result. The highest values are 15 * 16 = 240 for colour and 15 * 8 + 15 * 8 = 240 for
        // alpha: nothing wraps, and no texel is fully opaque and able to hide a blending
        // difference.
        return Color4{static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 200,
                      static_cast<uint8_t>(x * 8 + y * 8)};
    });
    Ptr<Node> root = Node::create();
    // The layer fills the whole 50 × 50 point view with an opaque colour, so the pictures blend
    // with something other than black, where an error in the background's share would not show.
    root->addChild(ColorLayer::create(Color4{40, 80, 120, 255}, 50, 50));
    struct Look {
        Point at;
        Color3 tint;
        uint8_t opacity;
        bool flipX, flipY, additive;
        float scale;
    };
    // The looks mix tint, opacity, flips and scale, and the sprites do not overlap, so a
    // difference in one is not carried into another. The scaled ones are 16 points wide: the one
    // at (12, 35) covers x 4..20 and y 27..43.
    for (Look l : {Look{{10, 10}, {255, 255, 255}, 255, false, false, false, 1},
                   Look{{30, 12}, {255, 128, 0}, 200, true, false, false, 1},
                   Look{{12, 35}, {255, 255, 255}, 90, false, true, false, 2},
                   Look{{35, 35}, {100, 255, 200}, 255, true, true, false, 2}}) {
        Ptr<Sprite> s = Sprite::create("soft.png");
        s->setPosition(l.at);
        s->setColor(l.tint);
        s->setOpacity(l.opacity);
        s->setFlipX(l.flipX);
        s->setFlipY(l.flipY);
        s->setAdditive(l.additive);
        s->setScale(l.scale);
        root->addChild(s);
    }
    auto direct = target(kTargetPixels, kTargetPixels);
    draw(*direct, root.get());

    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kTargetPixels, kTargetPixels, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // The inner block destroys the canvas before the renderer it draws through.
        SdlCanvas viaRenderer(renderer, RenderSystem::fonts());
        // Scale and view must equal those that draw() derives for the direct frame, 100 pixels
        // over 50 points, or the two images would not line up.
        viaRenderer.setView(2, Rect{0, 0, 50, 50});
        viaRenderer.drawTree(root.get(), kBlack4);
        // SDL may queue drawing commands, so they are flushed before the surface's pixels are read
        // directly.
        SDL_RenderFlush(renderer);
    }
    int worst = 0;
    for (int y = 0; y < kTargetPixels; ++y)
        for (int x = 0; x < kTargetPixels; ++x) {
            uint32_t v = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch)[x];
            Color4 e;
            // The surface is ARGB, so SDL unpacks the channels by its format instead of relying on
            // their order in memory.
            SDL_GetRGBA(v, surface->format, &e.r, &e.g, &e.b, &e.a);
            Color4 a = direct->pixel(x, y);
            // Keeps the largest difference over the three colour channels of the whole frame;
            // alpha is not compared.
            worst = std::max({worst, std::abs(a.r - e.r), std::abs(a.g - e.g), std::abs(a.b - e.b)});
        }
    // The software renderer draws into the surface, so it is destroyed before the surface is
    // freed.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    // The two paths may round their blends differently, so a few steps of difference are allowed,
    // but at every pixel, not on average.
    EXPECT_LE(worst, 3);
}
