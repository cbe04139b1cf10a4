// One decoded copy of each picture for every canvas, textures made only where a canvas needs
// one, and pictures no node uses any more let go.
#include <SDL.h>

#include <fstream>

#include "engine/render/PictureCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlCanvas.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {
constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kBlack{0, 0, 0, 255};
constexpr int kPixels = 64;

// A canvas as the window has one: a renderer with no surface to blend into directly.
struct WindowLikeCanvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kPixels, kPixels, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<SdlCanvas> canvas = std::make_unique<SdlCanvas>(renderer, RenderSystem::fonts());
    ~WindowLikeCanvas()
    {
        canvas.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void draw(Node* root)
    {
        canvas->setView(2, Rect{0, 0, kPixels / 2.0f, kPixels / 2.0f});
        canvas->releaseUnusedPictures(root);
        canvas->drawTree(root, kBlack);
    }
};
}  // namespace

class PictureSharingTest : public RenderFixture {};

TEST_F(PictureSharingTest, CanvasesShareOneDecodedCopyAndMakeTexturesOnlyWhenTheyDrawThroughOne)
{
    std::string red = writeSolidPicture("red.png", 16, 16, kRed);
    Ptr<Node> root = Node::create();
    Ptr<Sprite> upright = Sprite::create("red.png");
    ASSERT_TRUE(upright);
    upright->setPosition(8, 8);
    root->addChild(upright);

    // Two offscreen frames draw an upright picture straight from the shared pixels.
    auto first = target(kPixels, kPixels), second = target(kPixels, kPixels);
    draw(*first, root.get());
    draw(*second, root.get());
    EXPECT_TRUE(colorNear(first->pixel(16, 48), kRed));
    EXPECT_TRUE(colorNear(second->pixel(16, 48), kRed));
    EXPECT_EQ(PictureCache::shared().size(), 1u);
    EXPECT_EQ(PictureCache::shared().bytes(), 16u * 16u * 4u);
    EXPECT_EQ(first->canvas().textures().textureCount(), 0u);

    // A canvas that draws through its renderer makes its texture when it first draws, from
    // the same decoded picture.
    WindowLikeCanvas window;
    ASSERT_TRUE(window.renderer);
    EXPECT_EQ(window.canvas->textures().textureCount(), 0u);
    window.draw(root.get());
    EXPECT_EQ(window.canvas->textures().textureCount(), 1u);
    EXPECT_EQ(PictureCache::shared().size(), 1u);
    TextureCache::Entry* seen = window.canvas->textures().get(red, Rect{0, 0, 16, 16});
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->picture, first->canvas().textures().get(red, Rect{0, 0, 16, 16})->picture);
}

TEST_F(PictureSharingTest, PicturesNoNodeUsesAreLetGoOnceTheTreeChanges)
{
    writeSolidPicture("red.png", 16, 16, kRed);
    writeSolidPicture("blue.png", 8, 8, kBlue);
    Ptr<Node> root = Node::create();
    Ptr<Sprite> red = Sprite::create("red.png");
    Ptr<Sprite> blue = Sprite::create("blue.png");
    ASSERT_TRUE(red && blue);
    red->setPosition(8, 8);
    blue->setPosition(20, 20);
    blue->setVisible(false);  // hidden, but still part of an open screen
    root->addChild(red);
    root->addChild(blue);
    WindowLikeCanvas window;
    window.draw(root.get());
    blue->setVisible(true);
    window.draw(root.get());
    EXPECT_EQ(PictureCache::shared().size(), 2u);

    red->removeFromParent();
    window.draw(root.get());
    EXPECT_EQ(PictureCache::shared().size(), 1u);
    EXPECT_EQ(window.canvas->textures().size(), 1u);
    EXPECT_EQ(PictureCache::shared().bytes(), 8u * 8u * 4u);
    // A picture that comes back is simply decoded again.
    root->addChild(red);
    window.draw(root.get());
    EXPECT_EQ(PictureCache::shared().size(), 2u);
}

// A sheet of 16 MiB decoded (2048 × 2048): only the frames its nodes show are read out of it.
class BigSheetTest : public PictureSharingTest {
protected:
    static constexpr int kSheet = 2048;
    void SetUp() override
    {
        PictureSharingTest::SetUp();
        // Left half red, right half blue; the bottom right quarter green.
        writePicture("big.png", kSheet, kSheet, [](int x, int y) {
            if (x >= kSheet / 2 && y >= kSheet / 2) return Color4{0, 255, 0, 255};
            return x < kSheet / 2 ? kRed : kBlue;
        });
        std::ofstream(root / "big.plist") << "<plist><dict><key>picture</key><string>big.png</string>"
                                             "<key>frames</key><dict>"
                                             "<key>red.png</key><string>0 0 16 16</string>"
                                             "<key>blue.png</key><string>1100 40 16 16</string>"
                                             "<key>green.png</key><string>2000 2000 16 16</string>"
                                             "</dict></dict></plist>";
        ASSERT_TRUE(SpriteFrameCache::shared().addSheet("big.plist"));
    }
};

TEST_F(BigSheetTest, OnlyTheFramesShownAreReadAndTheyDrawAsFromTheWholeSheet)
{
    Ptr<Node> root = Node::create();
    Ptr<Sprite> red = Sprite::createWithFrameName("red.png");
    Ptr<Sprite> blue = Sprite::createWithFrameName("blue.png");
    ASSERT_TRUE(red && blue);
    red->setPosition(8, 8);
    blue->setPosition(24, 8);
    blue->setAdditive(true);  // through the triangles, with the sheet's texture coordinates
    root->addChild(red);
    root->addChild(blue);
    WindowLikeCanvas window;
    window.draw(root.get());
    auto offscreen = target(kPixels, kPixels);
    offscreen->canvas().releaseUnusedPictures(root.get());
    draw(*offscreen, root.get());
    EXPECT_TRUE(colorNear(offscreen->pixel(16, 48), kRed));
    EXPECT_TRUE(colorNear(offscreen->pixel(48, 48), kBlue));
    EXPECT_EQ(PictureCache::shared().bytes(), 2u * 16 * 16 * 4) << "two frames, not the sheet";

    // A sprite turned to a frame no node showed before: read when it is first drawn.
    red->setDisplayFrame(*SpriteFrameCache::shared().frame("green.png"));
    draw(*offscreen, root.get());
    EXPECT_TRUE(colorNear(offscreen->pixel(16, 48), Color4{0, 255, 0, 255}));
    EXPECT_EQ(PictureCache::shared().bytes(), 3u * 16 * 16 * 4);
    // The frames read stay while a node draws from the sheet, and go with the last of them.
    blue->removeFromParent();
    offscreen->canvas().releaseUnusedPictures(root.get());
    EXPECT_EQ(PictureCache::shared().bytes(), 3u * 16 * 16 * 4);
    red->removeFromParent();
    offscreen->canvas().releaseUnusedPictures(root.get());
    EXPECT_EQ(PictureCache::shared().bytes(), 0u);
}
