/*
 * Runs a frame animation inside other actions, a sequence and an endless repeat, and watches which
 * picture the sprite shows. The setup cuts one 60 x 20 picture into three 20 x 20 frames,
 * registers them as a sheet and puts a sprite with the first frame into a running scene. A test
 * starts an action and then calls record, whose frames of 0.1 s are as long as one animation
 * frame, and which notes the sprite's picture after each.
 */
#include <gtest/gtest.h>

#include <map>

#include "SceneFixture.h"
#include "engine/action/InstantActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/Sequence.h"
#include "engine/action/SpriteActions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

class SpriteAnimationCompositeTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        writePng("smoke.png", 60, 20);
        writeResource("smoke.plist",
                      "<plist><dict><key>picture</key><string>smoke.png</string><key>frames</key><dict>"
                      "<key>s1.png</key><string>0 0 20 20</string><key>s2.png</key><string>20 0 20 20</string>"
                      "<key>s3.png</key><string>40 0 20 20</string></dict></dict></plist>");
        // Has to come before the sprite and the animation are made, as both look up their frames
        // by name.
        ASSERT_TRUE(SpriteFrameCache::shared().addSheet("smoke.plist"));
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        // Drawn before the sprite exists, so none of this frame's time reaches its actions.
        frames(1);
        sprite = Sprite::createWithFrameName("s1.png");
        scene->addChild(sprite);
    }
    void TearDown() override
    {
        sprite.reset();
        scene.reset();
        SceneFixture::TearDown();
    }
    Ptr<Animate> smoke()
    {
        return Animate::create(Animation::createWithFrameNames({"s1.png", "s2.png", "s3.png"}, 0.1f));
    }
    // The sprite's picture after each of n frames of 0.1 s.
    std::vector<std::string> record(int n)
    {
        std::vector<std::string> seen;
        for (int i = 0; i < n; ++i) {
            Director::instance().drawFrame(0.1f);
            seen.push_back(sprite->describe());
        }
        return seen;
    }
    Ptr<Scene> scene;
    Ptr<Sprite> sprite;
};

TEST_F(SpriteAnimationCompositeTest, AnimationInASequenceEndsOnItsLastFrameBeforeTheNextAction)
{
    std::string atCallback;
    // The callback stands last in the sequence and reads the picture at that very moment, which
    // shows that s3.png was reached before the sequence moved on.
    sprite->runAction(
        Sequence::create(smoke(), FlipX::create(true), CallFunc::create([&] { atCallback = sprite->describe(); })));
    // The animation takes 3 * 0.1 = 0.3 s, so six frames leave ample room for the sequence to
    // finish.
    record(6);
    EXPECT_EQ(atCallback, "s3.png");
    EXPECT_EQ(sprite->describe(), "s3.png");
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);
}

TEST_F(SpriteAnimationCompositeTest, AnimationRepeatedForeverCyclesThroughItsFrames)
{
    sprite->runAction(RepeatForever::create(smoke()));
    std::vector<std::string> seen = record(12);
    // One picture a frame, each followed by the next and the last by the first again.
    const std::map<std::string, std::string> next{{"s1.png", "s2.png"}, {"s2.png", "s3.png"}, {"s3.png", "s1.png"}};
    // Comparing neighbours leaves open which picture comes first. Twelve frames give eleven
    // comparisons, more than three full rounds.
    for (size_t i = 1; i < seen.size(); ++i) {
        // Stops the test on an unknown picture name, for which at() on the next line would throw.
        ASSERT_TRUE(next.count(seen[i - 1])) << seen[i - 1];
        EXPECT_EQ(seen[i], next.at(seen[i - 1])) << "after frame " << i;
    }
    EXPECT_EQ(sprite->numberOfRunningActions(), 1);
    sprite->stopAllActions();
    std::string stoppedOn = sprite->describe();
    record(3);
    EXPECT_EQ(sprite->describe(), stoppedOn);
}

}  // namespace
