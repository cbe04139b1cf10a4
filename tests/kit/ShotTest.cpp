/*
 * Renders dialogs offscreen, writes each picture to a PNG file and samples single pixels where a
 * wrong layout or flip would show. Each test builds its dialog, advances a frame or two, calls
 * shoot, and then reads colours from the renderer that shoot leaves behind. Pixel checks are
 * therefore valid only after a shot, and refer to the latest one.
 */
#include <filesystem>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "kit/AlertLayer.h"
#include "kit/AlertLayerEx.h"
#include "kit/AlertLayerExclamation.h"
#include "kit/StarSprite.h"
#include "tests/kit/KitFixture.h"

using namespace engine;

namespace {

// Draws the dialogs headless, saves the pictures beside the test program and checks a few
// pixels that only show when the dialogs are drawn right.
class ShotTest : public KitFixture {
protected:
    void SetUp() override
    {
        // Rendering is started before the base class loads its sheets, and stopped only after the
        // base class has released them.
        ASSERT_TRUE(RenderSystem::start(false));
        KitFixture::SetUp();
    }
    void TearDown() override
    {
        // The renderer must go while the render system is still running.
        renderer.reset();
        KitFixture::TearDown();
        RenderSystem::stop();
    }
    void shoot(const std::string& name)
    {
        // A new renderer replaces the last one and is kept in the member for the pixel checks that
        // follow.
        renderer = OffscreenRenderer::create();
        ASSERT_TRUE(renderer);
        renderer->renderFrame();
        std::string path = std::string(KIT_SHOT_DIR) + "/" + name;
        ASSERT_TRUE(renderer->savePng(path));
        // A file this small could hardly contain a drawn dialog.
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
    Ptr<OffscreenRenderer> renderer;
};

TEST_F(ShotTest, BalloonWithOutlinedButtonAndStars)
{
    Ptr<AlertLayer> balloon = AlertLayer::create(
        "いらっしゃいませ！ここがお店だよ。まずは「つくる」ボタンでゆげみのセットをつくってみよう。", nullptr,
        AlertLayer::kPositionTop, true, false, true, "tmp_btn_yes.png", nullptr, Point{60, 150}, 1);
    ASSERT_TRUE(balloon);
    balloon->createBlueArrow({250, 260}, Size{40, 48});
    Ptr<StarSprite> stars = StarSprite::create(3, 3.5f);
    stars->setPosition(160, 80);
    root->addChild(stars);
    frames(2);
    shoot("kit_balloon.png");
    // The red outline's left side: 3 points left of the button's left edge (at 10).
    Color4 outline = renderer->pixelAtPoint({60 - 50 - 3, 150});
    // The border is 3 wide and centred on x 7, so it covers 5.5 to 8.5 and the sample lies in its
    // middle. High red with low green tells it from the light balloon.
    EXPECT_GT(outline.r, 200);
    EXPECT_LT(outline.g, 60);
    // The balloon's middle is drawn near the top.
    Rect mid = balloon->getChildByTag(AlertLayer::kTagMiddle)->worldBoundingBox();
    Color4 inside = renderer->pixelAtPoint({mid.minX() + 4, mid.midY()});
    EXPECT_GT(inside.r + inside.g + inside.b, 300) << "a light balloon";
}

TEST_F(ShotTest, LowBalloonTurnedUpsideDownWithTwoButtons)
{
    Ptr<AlertLayer> balloon = AlertLayer::create(
        "研究所では新しいレシピを開発できるよ。", nullptr, AlertLayer::kPositionAboveTabBar, false, false, false,
        "tmp_btn_yes.png", nullptr, Point{}, 1, "tmp_btn_no.png", [](Node*) {}, Point{}, 1);
    ASSERT_TRUE(balloon);
    frames(2);
    shoot("kit_balloon_low.png");
    // The tail piece is on top now, so the balloon's body above the middle is light.
    Rect top = balloon->getChildByTag(AlertLayer::kTagTop)->worldBoundingBox();
    // Sampled 60 points to the side of the centre and just above the piece's lower edge. The three
    // channels add up to at most 765, so 600 means nearly white.
    Color4 body = renderer->pixelAtPoint({top.midX() - 60, top.minY() + 3});
    EXPECT_GT(body.r + body.g + body.b, 600);
}

TEST_F(ShotTest, ConfirmationAndWarningWindows)
{
    Ptr<AlertLayerEx> confirm = AlertLayerEx::create("このセットを販売しますか？\n予想売上 1,200両", nullptr, 1, "はい",
                                                     nullptr, "いいえ", [](Node*) {});
    ASSERT_TRUE(confirm);
    root->addChild(confirm, 303, 303);
    frames(1);
    shoot("kit_confirm.png");
    Color4 veil = renderer->pixelAtPoint({5, 5});
    // A sum below 60 is an average under 20 for each channel, close to black.
    EXPECT_LT(veil.r + veil.g + veil.b, 60) << "the screen around the window is dimmed";

    // Taken away so that it does not appear in the second picture.
    confirm->removeFromParent();
    Ptr<AlertLayerExclamation> warning =
        AlertLayerExclamation::create("コインが足りません", "ゆげみコインを使って研究しますか？", nullptr, 1, "はい",
                                      nullptr, "いいえ", [](Node*) {});
    ASSERT_TRUE(warning);
    frames(1);
    shoot("kit_warning.png");
}

}  // namespace
