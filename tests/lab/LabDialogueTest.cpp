/*
 * Tests the talk balloons of the lab and the recipe present inside the running game. The line
 * groups are queried through static functions, while a balloon of each style is added to the lab
 * and its pieces are measured there. The present is opened as an overlay and closed by a touch,
 * and its callback reads the save to find out what was already stored at that moment.
 */
#include <gtest/gtest.h>

#include "app/HelloWorld.h"
#include "common/CommonFunction.h"
#include "common/OverlayTags.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "lab/StudyMainLayer.h"
#include "lab/StudySerifLayer.h"
#include "lab/StudySerifLayerTags.h"
#include "save/ResearchStore.h"
#include "tests/lab/LabFixture.h"
#include "workplace/PresentRecipeLayer.h"

namespace {

namespace P = PrivateUserDefault;
using Serif = StudySerifLayer;
namespace Tags = StudySerifLayerTags;

class LabDialogueTest : public LabFixture {};

TEST_F(LabDialogueTest, TheInvasionLinesComeOnTwoOfTheFourDraws)
{
    EXPECT_EQ(Serif::groupOfDraw(1), Serif::Group::kInvasion);
    EXPECT_EQ(Serif::groupOfDraw(2), Serif::Group::kInvasion);
    EXPECT_EQ(Serif::groupOfDraw(3), Serif::Group::kTrivia);
    EXPECT_EQ(Serif::groupOfDraw(4), Serif::Group::kPlay);
    for (Serif::Group group : {Serif::Group::kInvasion, Serif::Group::kTrivia, Serif::Group::kPlay}) {
        const int size = Serif::groupSize(group);
        ASSERT_GT(size, 0);
        EXPECT_FALSE(Serif::lineOf(group, 1).empty());
        EXPECT_FALSE(Serif::lineOf(group, size).empty());
        // Lines are numbered from 1, so 1 and size are the two ends of the range and size + 1 is
        // the first number that must give an empty string.
        EXPECT_TRUE(Serif::lineOf(group, size + 1).empty()) << "no line past the group's end";
    }
}

TEST_F(LabDialogueTest, TheBalloonFitsItsTextAndSitsByItsStyle)
{
    openLab();
    const float tabBarTop = CommonFunction::getAdHeight() + 60;
    for (int style : {Serif::kStyleTailLeft, Serif::kStyleTailRight, Serif::kStyleLowLeft, Serif::kStyleLowRight}) {
        engine::Ptr<Serif> balloon = Serif::create(style);
        ASSERT_NE(balloon, nullptr);
        lab()->addChild(balloon);
        auto* body = static_cast<engine::Sprite*>(balloon->getChildByTag(Tags::kBody));
        auto* text = static_cast<engine::Label*>(balloon->getChildByTag(Tags::kText));
        auto* top = static_cast<engine::Sprite*>(balloon->getChildByTag(Tags::kTopPiece));
        auto* bottom = static_cast<engine::Sprite*>(balloon->getChildByTag(Tags::kBottomPiece));
        ASSERT_TRUE(body && text && top && bottom) << style;
        EXPECT_NEAR(body->boundingBox().size.height, text->contentSize().height, 0.5f) << style;
        EXPECT_LE(text->contentSize().width, body->contentSize().width * 0.91f) << style;
        // Relies on the numbering of the styles: both tail styles must stay below kStyleLowLeft,
        // and kStyleLowRight must not.
        const bool low = style >= Serif::kStyleLowLeft;
        if (low) {
            EXPECT_NEAR(bottom->boundingBox().minY(), tabBarTop + 1, 0.5f) << "just above the tab bar";
            // One picture serves all four styles. Low balloons carry it at the top, upside down,
            // and the others at the bottom; the left variants mirror it.
            EXPECT_EQ(top->describe(), "study_word_3.png");
            EXPECT_TRUE(top->isFlipY());
            EXPECT_EQ(top->isFlipX(), style == Serif::kStyleLowLeft);
        } else {
            EXPECT_EQ(body->position().y, lab()->contentSize().height / 2 + 25);
            EXPECT_EQ(bottom->describe(), "study_word_3.png");
            EXPECT_EQ(bottom->isFlipX(), style == Serif::kStyleTailLeft);
        }
        balloon->removeFromParent();
    }
}

TEST_F(LabDialogueTest, APresentMarksTheRecipeOwnedBeforeItsOwnerHears)
{
    openLab();
    // Starts at a value the save is not expected to hold, so a callback that never ran cannot pass
    // for one that read 0 or 1.
    int ownedWhenTold = -1;
    engine::Ptr<PresentRecipeLayer> present = PresentRecipeLayer::create(
        "", 5, lab(), [&ownedWhenTold](engine::Node*) { ownedWhenTold = P::getPossessRecipe(1, 5); });
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(HelloWorld::sharedHelloWorldLayer()->getChildByTag(OverlayTags::kRecipePresent), present.get());
    EXPECT_TRUE(has(sounds(), "effect SE_Recipe.mp3"));
    // Showing the present grants nothing yet. The recipe becomes owned between this check and the
    // callback that the touch sets off.
    EXPECT_EQ(P::getPossessRecipe(1, 5), 0);
    driver_->touch({20, 400});
    driver_->runFrames(1);
    EXPECT_EQ(ownedWhenTold, 1);
    EXPECT_EQ(present->parent(), nullptr);
    EXPECT_EQ(PresentRecipeLayer::create("", 101, lab(), nullptr), nullptr) << "no present of no item";
}

}  // namespace
