/*
 * Checks the small picture nodes of the kit: two that hold a progress bar as the child with tag 1,
 * and one that plays numbered frames. The bar tests set a percentage and measure the strip that is
 * then shown. The frame tests add the sprite to root and advance the game clock step by step,
 * noting which picture it describes. Reading sounds() also empties it, so a test reads it once
 * beforehand to drop what came earlier.
 */
#include <functional>
#include <set>

#include "engine/scene/ProgressBar.h"
#include "kit/GaugeTimer.h"
#include "kit/NewSprite.h"
#include "kit/StarSprite.h"
#include "tests/kit/KitFixture.h"

using namespace engine;

namespace {

class SpritesTest : public KitFixture {};

// Gives null when the child with tag 1 is absent or is no ProgressBar, which is why callers assert
// on it before use. The holder itself must not be null.
ProgressBar* barOf(Node* holder)
{
    return dynamic_cast<ProgressBar*>(holder->getChildByTag(1));
}

TEST_F(SpritesTest, StarsFillFromTheLeftByFifthsHalvesIncluded)
{
    struct Case {
        int style;
        float stars;
        float percent;
    };
    // Five stars make 100 percent, so each star is worth 20: 3.5 stars give 70 and 2.5 give 50.
    const Case cases[] = {{1, 0, 0}, {1, 3.5f, 70}, {2, 5, 100}, {3, 2.5f, 50}, {1, 1, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style) + ", " + std::to_string(c.stars) + " stars");
        Ptr<StarSprite> stars = StarSprite::create(c.style, c.stars);
        ASSERT_TRUE(stars);
        EXPECT_EQ(stars->describe(), "tmp_star_" + std::to_string(c.style) + "_b.png");
        ProgressBar* bar = barOf(stars.get());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->describe(), "tmp_star_" + std::to_string(c.style) + "_r.png");
        EXPECT_FLOAT_EQ(stars->percentage(), c.percent);
        // The filled part starts at the strip's left edge and covers that share of its width.
        Size strip = stars->contentSize();
        Rect shown = bar->shownRect();
        EXPECT_NEAR(shown.minX(), 0, 0.01f);
        EXPECT_NEAR(shown.size.width, strip.width * c.percent / 100, 0.01f);
        // At zero percent the height is compared with itself, so an empty bar may report whatever
        // height it likes.
        EXPECT_NEAR(shown.size.height, c.percent > 0 ? strip.height : shown.size.height, 0.01f);
        Rect box = bar->boundingBox();
        EXPECT_NEAR(box.minX(), 0, 0.01f);
        EXPECT_NEAR(box.minY(), 0, 0.01f);
    }
    Ptr<StarSprite> stars = StarSprite::create(1, 5);
    stars->setPercentage(40);
    EXPECT_NEAR(barOf(stars.get())->shownRect().size.width, 0.4f * stars->contentSize().width, 0.01f);
}

TEST_F(SpritesTest, TheGaugeStartsFullAndFollowsItsPercentage)
{
    Ptr<GaugeTimer> gauge = GaugeTimer::create(0, 0, "main_load_gauge_1.png", "main_load_gauge_2.png");
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->describe(), "main_load_gauge_1.png");
    ProgressBar* bar = barOf(gauge.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(gauge->percentage(), 100);
    // The full strip is 240 wide, so 2 percent must show 4.8 and 50 percent 120.
    for (float p : {0.0f, 2.0f, 50.0f, 100.0f}) {
        gauge->setPercentage(p);
        EXPECT_NEAR(bar->shownRect().size.width, 240 * p / 100, 0.01f) << p;
        EXPECT_NEAR(bar->boundingBox().minX(), 0, 0.01f);
    }
}

TEST_F(SpritesTest, AMissingHoldingPictureMakesNoSprite)
{
    EXPECT_FALSE(GaugeTimer::create(0, 0, "no_such_gauge.png", "main_load_gauge_2.png"));
    EXPECT_FALSE(StarSprite::create(9, 3));
    EXPECT_FALSE(NewSprite::createWithType(42));
    // One entry for each refused create above: the gauge, the star style 9 and the type 42.
    EXPECT_EQ(missing.size(), 3u);
    missing.clear();
}

// The distinct frames a sprite shows over `seconds`, in the order first seen.
std::vector<std::string> framesShown(Node* sprite, float seconds, const std::function<void(int)>& step)
{
    // The picture before the first step counts too, so a sprite that never changes gives a list of
    // one.
    std::vector<std::string> seen{sprite->describe()};
    std::set<std::string> known{seen.front()};
    // The cast drops part steps: 1.2 s is 28.8 steps of 1/24 s, so 28 are run.
    for (int i = 0; i < static_cast<int>(seconds * 24); ++i) {
        step(1);
        if (known.insert(sprite->describe()).second) seen.push_back(sprite->describe());
    }
    return seen;
}

TEST_F(SpritesTest, EachTypeRepeatsItsFramesAtItsOwnScale)
{
    struct Case {
        int type;
        int frames;
        float secondsPerFrame;
        float scale;
    };
    const Case cases[] = {{1, 8, 0.075f, 1}, {2, 6, 0.075f, 0.6f}, {4, 7, 0.15f, 1}, {5, 7, 0.15f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        sounds();
        Ptr<NewSprite> effect = NewSprite::createWithType(c.type);
        ASSERT_TRUE(effect);
        EXPECT_TRUE(effect->isLoop());
        EXPECT_FLOAT_EQ(effect->scale(), c.scale);
        EXPECT_TRUE(sounds().empty());
        root->addChild(effect);
        // Two rounds, so the second must bring no new picture and the looping sprite must outlive
        // the first. Type 1 takes 2 * 8 * 0.075 = 1.2 s.
        float twoRounds = 2 * c.frames * c.secondsPerFrame;
        std::vector<std::string> seen = framesShown(effect.get(), twoRounds, [this](int n) { frames(n); });
        ASSERT_EQ(seen.size(), static_cast<size_t>(c.frames));
        for (int i = 0; i < c.frames; ++i)
            EXPECT_EQ(seen[i], "new_" + std::to_string(c.type) + "_" + std::to_string(i + 1) + ".png");
        EXPECT_EQ(effect->parent(), root.get()) << "still playing";
        effect->removeFromParent();
    }
}

TEST_F(SpritesTest, TheOnceOnlySmokePlaysNineFramesWithItsSoundThenLeaves)
{
    sounds();
    Ptr<NewSprite> smoke = NewSprite::createWithTypeOnce(3);
    ASSERT_TRUE(smoke);
    EXPECT_FALSE(smoke->isLoop());
    EXPECT_EQ(sounds(), std::vector<std::string>{"effect SE_Smoke.mp3"});
    root->addChild(smoke);
    // Nine frames of 0.1 s: the last one shows from 0.8 s, and at 0.9 s it is gone.
    std::vector<std::string> seen = framesShown(smoke.get(), 20.0f / 24, [this](int n) { frames(n); });
    ASSERT_EQ(seen.size(), 9u);
    EXPECT_EQ(seen.back(), "new_3_9.png");
    EXPECT_EQ(smoke->parent(), root.get());
    // The 20 steps so far make about 0.83 s; two more reach about 0.92 s, just past the end at 0.9
    // s.
    frames(2);
    EXPECT_EQ(smoke->parent(), nullptr);
    EXPECT_TRUE(sounds().empty()) << "the sound plays once";
}

}  // namespace
