// The window's frame is drawn again only where the scene graph says it changed. Played headless
// on the real game, every frame drawn that way is compared byte for byte with the same frame
// drawn whole: the title animating and fading out, the loading and the main scene coming in
// (scene changes), the recipe book with an item's card opened and closed and its list dragged,
// the task menu opened and closed, the set builder opened and closed, the shop floor with a
// sale's timer and the steam over its pieces.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>

#include "engine/render/OffscreenRenderer.h"
#include "engine/runtime/Director.h"
#include "save/SaleStore.h"
#include "tests/support/GameSession.h"

namespace {

class PartialRedrawTest : public GameSession {
protected:
    void SetUp() override
    {
        GameSession::SetUp();
        kept_ = engine::OffscreenRenderer::create();
        whole_ = engine::OffscreenRenderer::create();
        ASSERT_TRUE(kept_ && whole_);
    }
    void TearDown() override
    {
        kept_ = nullptr;
        whole_ = nullptr;
        GameSession::TearDown();
    }

    // How the frames of a stage were drawn.
    struct Drawn {
        int frames = 0;
        int nothing = 0;  // nothing had changed
        int inPart = 0;   // only part of the frame was drawn again
        int whole = 0;
        int failures = 0;  // frames unlike the whole drawing
    };

    // Runs `count` frames, each drawn again where it changed and compared with a whole drawing.
    void play(const std::string& stage, int count)
    {
        for (int i = 0; i < count; ++i) {
            driver_->runFrames(1);
            compare(stage);
        }
    }
    // Draws the frame as the window does and compares it with a whole drawing of it.
    void compare(const std::string& stage)
    {
        std::vector<SDL_Rect> drawn = kept_->renderFrameChanges();
        whole_->renderFrame();
        Drawn& d = drawn_[stage];
        ++d.frames;
        if (drawn.empty())
            ++d.nothing;
        else if (drawn.size() == 1 && drawn[0].w == kept_->width() && drawn[0].h == kept_->height())
            ++d.whole;
        else
            ++d.inPart;
        std::string difference = differenceOf(kept_->surface(), whole_->surface());
        if (!difference.empty()) {
            // One failure a stage says enough; the kept frame starts again from a whole one.
            if (d.failures++ == 0) ADD_FAILURE() << stage << ", frame " << d.frames << ": " << difference;
            kept_ = engine::OffscreenRenderer::create();
            kept_->renderFrameChanges();
        }
    }
    static std::string differenceOf(const SDL_Surface* a, const SDL_Surface* b)
    {
        if (a->w != b->w || a->h != b->h) return "sizes differ";
        int x0 = a->w, y0 = a->h, x1 = -1, y1 = -1, count = 0;
        for (int y = 0; y < a->h; ++y) {
            const auto* ra = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a->pixels) + y * a->pitch);
            const auto* rb = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b->pixels) + y * b->pitch);
            if (std::memcmp(ra, rb, static_cast<size_t>(a->w) * 4) == 0) continue;
            for (int x = 0; x < a->w; ++x)
                if (ra[x] != rb[x]) {
                    ++count;
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        }
        if (count == 0) return "";
        std::ostringstream out;
        out << count << " pixels differ within x " << x0 << ".." << x1 << ", y " << y0 << ".." << y1;
        return out.str();
    }
    // A finger moving over `frames` frames, each one drawn and compared.
    void dragSlowly(const std::string& stage, engine::Point from, engine::Point to, int frames)
    {
        auto& touches = engine::Director::instance().touchDispatcher();
        touches.touchDown(from);
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            touches.touchMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            play(stage, 1);
        }
        touches.touchUp(to);
    }
    void touch(engine::Point p)
    {
        driver_->touch(p);
        compare("touch");
    }

    engine::Ptr<engine::OffscreenRenderer> kept_, whole_;
    std::map<std::string, Drawn> drawn_;
};

TEST_F(PartialRedrawTest, EveryFrameDrawnInPartEqualsTheWholeFrame)
{
    play("title", 48);
    tapTitle();
    play("title fading", 30);
    // The loading runs unseen, as in a minimised window: the next frame catches up.
    startGame();
    skipOpening();
    play("main scene", 24);

    tap("1/20/11");
    play("recipe book", 24);
    touch({56, 292});  // the first item's card
    play("item card", 36);
    touch({160, 240});  // a touch closes it
    play("card closed", 24);
    dragSlowly("list dragged", {160, 140}, {160, 300}, 12);
    play("list scrolled", 24);
    dragSlowly("list dragged", {160, 300}, {160, 120}, 6);
    play("list scrolled", 24);
    tap("1/19/18");  // the task menu
    play("task menu", 36);
    touch({33, 458});  // its back button
    play("task menu closed", 36);

    tap("1/20/9");
    play("shop floor", 24);
    tap("\"shop_btn_make_1.png\"");
    play("set builder", 36);
    driver_->backKey();
    play("set builder closed", 36);

    int now = static_cast<int>(driver_->now());
    PrivateUserDefault::setStoreOnigiriSetTime(now);
    PrivateUserDefault::setStoreOnigiriCompTime(now + 600);
    PrivateUserDefault::setStoreOnigiriSpeedUpTime(0);
    PrivateUserDefault::setStoreOnigiriCount(5);
    PrivateUserDefault::setStoreOnigiriPrice(100);
    for (int n = 1; n <= 5; ++n) PrivateUserDefault::setStoreOnigiriNo(n, 1);  // steam over each piece
    tap("1/20/10");
    tap("1/20/9");
    play("shop floor", 24);
    play("sale running", 72);

    // Where little changes, the frame is drawn again in part, not whole.
    EXPECT_GE(drawn_["title"].inPart, 40) << "the logo, the steam and the blinking line";
    EXPECT_GE(drawn_["sale running"].inPart, 60) << "the timer, once a second, and the steam";
    EXPECT_EQ(drawn_["sale running"].whole, 0);
    EXPECT_GE(drawn_["list dragged"].inPart, 15);
    EXPECT_EQ(drawn_["touch"].nothing, 0) << "a touch on a still screen is drawn at once";
}

}  // namespace
