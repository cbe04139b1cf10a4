/*
 * Plays frame animations and flip actions on a sprite and checks which pictures it shows, for how
 * long, and what state it ends in. SetUp writes a six-frame sheet, loads it into the shared frame
 * cache and puts a sprite into a running scene. The tests run actions on that sprite and move time
 * forward by drawing frames through the director. The sheet has to be loaded before the sprite is
 * made, because the sprite finds its frame by name.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/action/SpriteActions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kDelay = 0.1f;

class SpriteAnimationTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        writePng("anim.png", 120, 20);
        std::string xml = "<plist><dict><key>picture</key><string>anim.png</string><key>frames</key><dict>";
        // The frames lie side by side, 20 pixels apart: f3.png starts at x = (3 - 1) * 20 = 40.
        for (int i = 1; i <= 6; ++i)
            xml += "<key>f" + std::to_string(i) + ".png</key><string>" + std::to_string((i - 1) * 20) +
                   " 0 20 20</string>";
        writeResource("anim.plist", xml + "</dict></dict></plist>");
        ASSERT_TRUE(SpriteFrameCache::shared().addSheet("anim.plist"));
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        frames(1);
        sprite = Sprite::createWithFrameName("f1.png");
        scene->addChild(sprite);
    }
    void TearDown() override
    {
        // The fixture lets go of its own references before the base class tears down what they
        // belong to.
        sprite.reset();
        scene.reset();
        SceneFixture::TearDown();
    }
    // Runs the action and records the frames the sprite shows, one entry per change.
    std::vector<std::string> play(const Ptr<Action>& action, int frameCount)
    {
        // f4.png is a known starting picture. If the action did not show its first frame inside
        // runAction, f4.png would head the list; an empty animation leaves it as the sole entry.
        sprite->setDisplayFrame(*SpriteFrameCache::shared().frame("f4.png"));
        std::vector<std::string> seen;
        auto note = [&] {
            if (seen.empty() || seen.back() != sprite->describe()) seen.push_back(sprite->describe());
        };
        sprite->runAction(action);
        note();
        for (int i = 0; i < frameCount; ++i) {
            Director::instance().drawFrame(kDelay);
            note();
        }
        return seen;
    }
    static std::vector<std::string> names(std::initializer_list<int> numbers)
    {
        std::vector<std::string> out;
        for (int n : numbers) out.push_back("f" + std::to_string(n) + ".png");
        return out;
    }
    Ptr<Scene> scene;
    Ptr<Sprite> sprite;
};

TEST_F(SpriteAnimationTest, PlaysFramesInOrderAndKeepsTheLast)
{
    struct Case {
        std::vector<int> order;
    };
    const Case cases[] = {{{1, 2, 3, 4, 5, 6}}, {{3, 2, 1}}, {{5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order.size());
        std::vector<std::string> frameNames;
        for (int n : c.order) frameNames.push_back("f" + std::to_string(n) + ".png");
        auto animation = Animation::createWithFrameNames(frameNames, kDelay);
        ASSERT_EQ(animation->frames().size(), c.order.size());
        EXPECT_NEAR(animation->duration(), kDelay * c.order.size(), 1e-6);
        auto animate = Animate::create(animation);
        // Three draws beyond the animation's length would reveal a picture that changes again
        // after the last frame.
        ASSERT_TRUE(animate);
        // Every frame is shown once each, in order, and the animation ends on the last one.
        EXPECT_EQ(play(animate, int(c.order.size()) + 3), frameNames);
        EXPECT_EQ(sprite->numberOfRunningActions(), 0);
        EXPECT_EQ(sprite->describe(), frameNames.back());
        // 20 pixels make 10 points at content scale two.
        EXPECT_EQ(sprite->contentSize(), Size(10, 10));
    }
    EXPECT_TRUE(missing.empty());
}

TEST_F(SpriteAnimationTest, EachFrameLastsItsDelay)
{
    auto animate = Animate::create(Animation::createWithFrameNames(names({1, 2, 3}), 0.25f));
    sprite->runAction(animate);
    std::vector<std::pair<std::string, int>> runs;  // picture, frames of 1/8 s it stayed
    for (int i = 0; i < 10; ++i) {
        // At 1/8 s a draw, a delay of 0.25 s spans two draws, and all three frames are over well
        // within the ten.
        Director::instance().drawFrame(0.125f);
        if (runs.empty() || runs.back().first != sprite->describe()) runs.push_back({sprite->describe(), 0});
        ++runs.back().second;
    }
    ASSERT_EQ(runs.size(), 3u);
    // f2.png has a change on both sides, so its count is exact. The run of f3.png also takes in
    // the draws after the animation ended.
    EXPECT_EQ(runs[1], std::make_pair(std::string("f2.png"), 2));
    EXPECT_EQ(runs[2].first, "f3.png");
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);
}

TEST_F(SpriteAnimationTest, MissingFramesAreLeftOutAndReported)
{
    // The unknown name is skipped and its neighbours stay, so two of three frames remain.
    auto animation = Animation::createWithFrameNames({"f1.png", "gone.png", "f2.png"}, kDelay);
    EXPECT_EQ(animation->frames().size(), 2u);
    EXPECT_EQ(missing, std::vector<std::string>{"frame:gone.png"});
    EXPECT_FALSE(Animate::create(nullptr));
    // An empty animation ends at once and leaves the sprite as it was.
    EXPECT_EQ(play(Animate::create(Animation::create({}, kDelay)), 2), names({4}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);
}

TEST_F(SpriteAnimationTest, FlipActionsMirrorTheSprite)
{
    sprite->runAction(FlipX::create(true));
    sprite->runAction(FlipY::create(true));
    frames(1);
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_TRUE(sprite->isFlipY());
    // Turning one axis back must leave the other flip as it was.
    sprite->runAction(FlipX::create(false));
    frames(1);
    EXPECT_FALSE(sprite->isFlipX());
    EXPECT_TRUE(sprite->isFlipY());
    // On a node that is no sprite they do nothing.
    auto plain = Node::create();
    scene->addChild(plain);
    plain->runAction(FlipX::create(true));
    frames(1);
    EXPECT_EQ(plain->numberOfRunningActions(), 0);
}

}  // namespace
