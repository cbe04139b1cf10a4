// Whole frames and single nodes written to PNG files, as `shot` and the item card's sharing do.
#include <SDL_image.h>

#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {
constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kClear{0, 0, 0, 0};

// Reads one pixel of a loaded picture, with y counted from the top. The surface must not be null
// and the position must lie inside it.
Color4 pixelOf(SDL_Surface* s, int x, int y)
{
    // A loaded PNG may have another pixel layout, so it is first copied to 32-bit RGBA; the copy
    // is freed here and the caller keeps the original.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are pitch bytes apart, which can be more than width * 4, so the row is found in bytes
    // before the cast to whole pixels.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    Color4 c;
    SDL_GetRGBA(v, rgba->format, &c.r, &c.g, &c.b, &c.a);
    SDL_FreeSurface(rgba);
    return c;
}
}  // namespace

class FrameOutputTest : public RenderFixture {};

TEST_F(FrameOutputTest, FrameOfTheRunningSceneIsA640By960Png)
{
    writeSolidPicture("red.png", 20, 20, kRed);
    Ptr<Scene> scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4{0, 255, 0, 255}));
    Ptr<Sprite> s = Sprite::create("red.png");
    s->setPosition(10, 470);  // near the top-left corner: points 5..15 × 465..475
    scene->addChild(s);
    // renderFrame takes no scene and draws the one the director runs, so this has to come first.
    Director::instance().runWithScene(scene);

    Ptr<OffscreenRenderer> frame = OffscreenRenderer::create();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), 640);
    EXPECT_EQ(frame->height(), 960);
    frame->renderFrame();
    std::string file = (root / "shot.png").string();
    ASSERT_TRUE(frame->savePng(file));

    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 640);
    EXPECT_EQ(png->h, 960);
    // The sprite's 10 × 10 points fill pixels 10..29 on both axes, since its top edge at y 475
    // becomes (480 - 475) * 2 = 10. The four samples sit just inside and just outside two opposite
    // corners.
    EXPECT_TRUE(colorNear(pixelOf(png, 10, 10), kRed));
    EXPECT_TRUE(colorNear(pixelOf(png, 29, 29), kRed));
    EXPECT_TRUE(colorNear(pixelOf(png, 9, 9), kGreen));
    EXPECT_TRUE(colorNear(pixelOf(png, 30, 30), kGreen));
    EXPECT_TRUE(colorNear(pixelOf(png, 639, 959), kGreen));
    SDL_FreeSurface(png);
}

TEST_F(FrameOutputTest, FrameWithoutASceneIsBlackAndUnwritableFileFails)
{
    Ptr<OffscreenRenderer> frame = OffscreenRenderer::create();
    ASSERT_TRUE(frame);
    frame->renderFrame();
    EXPECT_TRUE(colorNear(frame->pixel(320, 480), Color4{0, 0, 0, 255}));
    EXPECT_FALSE(frame->savePng((root / "no-such-folder" / "shot.png").string()));
    // A target without width cannot be made, and create reports that with a null pointer.
    EXPECT_FALSE(OffscreenRenderer::create(0, 10));
}

TEST_F(FrameOutputTest, NodeSnapshotHoldsTheNodeAloneAtTheContentScale)
{
    // A card: a red picture with a green one on its lower-left quarter; a sibling overlaps it.
    writeSolidPicture("card.png", 40, 24, kRed);    // 20 × 12 points
    writeSolidPicture("mark.png", 20, 12, kGreen);  // 10 × 6 points
    Ptr<Scene> scene = Scene::create();
    Ptr<Sprite> card = Sprite::create("card.png");
    card->setPosition(100, 200);
    Ptr<Sprite> mark = Sprite::create("mark.png");
    // With its anchor at the lower-left corner the mark covers points 0..10 × 0..6 of the card,
    // which are pixels 0..19 × 12..23 of the file.
    mark->setAnchorPoint({0, 0});
    card->addChild(mark);
    Ptr<Sprite> sibling = Sprite::create("mark.png");
    sibling->setPosition(100, 200);
    scene->addChild(card);
    scene->addChild(sibling);
    Director::instance().runWithScene(scene);

    // Saving depends on an installed snapshotter, so its absence is caught here and not as an
    // unexplained failed save.
    ASSERT_NE(NodeSnapshotter::current(), nullptr);
    std::string file = (root / "card.png.out.png").string();
    ASSERT_TRUE(RenderTexture::saveNodeToFile(*card, file));
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    // The file measures 20 × 12 points at two pixels each, whatever the node's position in the
    // scene.
    EXPECT_EQ(png->w, 40);
    EXPECT_EQ(png->h, 24);
    EXPECT_TRUE(colorNear(pixelOf(png, 30, 5), kRed));    // upper right: the card, not the sibling
    EXPECT_TRUE(colorNear(pixelOf(png, 5, 20), kGreen));  // lower left: its own child
    SDL_FreeSurface(png);
}

TEST_F(FrameOutputTest, NodeSnapshotKeepsTransparencyAndRefusesEmptyNodes)
{
    // Columns 5..14 are fully transparent between two red bands, so x = 2 samples a band and x =
    // 10 the gap.
    writePicture("ring.png", 20, 20, [](int x, int y) { return (x < 5 || x >= 15) ? kRed : kClear; });
    Ptr<Sprite> ring = Sprite::create("ring.png");
    ring->setPosition(30, 30);
    std::string file = (root / "ring.out.png").string();
    ASSERT_TRUE(RenderTexture::saveNodeToFile(*ring, file));
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_TRUE(colorNear(pixelOf(png, 2, 10), kRed));
    // The gap must keep alpha 0; a snapshot drawn over an opaque background would give 255.
    EXPECT_EQ(pixelOf(png, 10, 10).a, 0);
    SDL_FreeSurface(png);

    // A plain node given no size leaves no area to save, so the call must return false.
    Ptr<Node> empty = Node::create();
    EXPECT_FALSE(RenderTexture::saveNodeToFile(*empty, (root / "empty.png").string()));
}
