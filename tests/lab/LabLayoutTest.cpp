// The lab screen as a player reads it, measured on the real game's node tree: the timers stand
// on their own plates, the went-home sign hangs over the assistant button, an idle lab and an
// ended research say what to do, and a failed research says what failed and what to do next,
// all without covering one another.
#include <gtest/gtest.h>

#include <string>

#include "common/OverlayTags.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "kit/GameShell.h"
#include "kit/MainGameScene.h"
#include "kit/TutorialBadges.h"
#include "lab/StudyBook.h"
#include "lab/StudyMainLayer.h"
#include "lab/StudyMainLayerTags.h"
#include "save/ResearchStore.h"
#include "save/StaffStore.h"
#include "save/TutorialStore.h"
#include "tests/lab/LabFixture.h"

namespace {

namespace P = PrivateUserDefault;
namespace Tags = StudyMainLayerTags;
using engine::Node;
using engine::Rect;

bool overlap(const Rect& a, const Rect& b)
{
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

bool contains(const Rect& outer, const Rect& inner)
{
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

// The text of the note on the lab floor ("" when none shows).
std::string noteText(Node* lab)
{
    Node* note = lab->getChildByTag(Tags::kNote);
    if (!note || !note->isVisible()) return "";
    for (const auto& child : note->children())
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) return label->getString();
    return "";
}

class LabLayoutTest : public LabFixture {
protected:
    Rect box(int tag) const { return lab()->getChildByTag(tag)->worldBoundingBox(); }
    Rect buttonBox(int tag) const { return labButton(tag)->worldBoundingBox(); }
    // Fails when the note is missing or covers a button, the book or the tab bar.
    void expectNoteClear()
    {
        Node* note = lab()->getChildByTag(Tags::kNote);
        ASSERT_NE(note, nullptr);
        const Rect n = note->worldBoundingBox();
        for (int tag : {Tags::kOrderButton, Tags::kInvestButton, Tags::kStaffButton, Tags::kBookButton}) {
            Node* b = labButton(tag);
            if (b && b->isVisible()) {
                EXPECT_FALSE(overlap(n, b->worldBoundingBox())) << "button " << tag;
            }
        }
        EXPECT_GT(n.minY(), GameShell::kTabBarHeight);
        // Drawn over the veil, so it reads on the darkened lab.
        EXPECT_GT(note->zOrder(), lab()->getChildByTag(Tags::kVeil)->zOrder());
    }
};

TEST_F(LabLayoutTest, AnIdleLabTellsThePlayerToOrderAResearchAndAnEndedOneToOpenItsBook)
{
    openLab();
    EXPECT_NE(noteText(lab()).find("「レシピ依頼」"), std::string::npos) << noteText(lab());
    expectNoteClear();
    // A tutorial balloon over the lab speaks instead: the note hides under it until it goes.
    engine::Ptr<engine::Node> balloon = engine::Node::create();
    mainGameSceneNode()->addChild(balloon, OverlayTags::kBalloon, OverlayTags::kBalloon);
    driver_->runFrames(1);
    EXPECT_FALSE(lab()->getChildByTag(Tags::kNote)->isVisible());
    balloon->removeFromParent();
    driver_->runFrames(1);
    EXPECT_TRUE(lab()->getChildByTag(Tags::kNote)->isVisible());
    // While a research runs the floor shows the work, not the note.
    storeResearch(2, true, 10);
    openLab();
    EXPECT_EQ(noteText(lab()), "");
    // Once it has ended, the note points at the book, and goes when the book is opened.
    driver_->sleep(400);
    driver_->runFrames(1);
    EXPECT_NE(noteText(lab()).find("レシピ本"), std::string::npos) << noteText(lab());
    expectNoteClear();
    press(labButton(Tags::kBookButton));
    EXPECT_EQ(noteText(lab()), "");
}

TEST_F(LabLayoutTest, AFailedResearchSaysWhatFailedAndWhatToDoNext)
{
    struct Case {
        bool investOpen;
        bool advisesInvesting;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.investOpen ? "lab investment open" : "lab investment locked");
        P::setFunctionStudyInvest(c.investOpen ? 1 : 0);
        storeResearch(6, false, 400);
        openLab();
        press(labButton(Tags::kBookButton));
        driver_->runFrames(static_cast<int>(StudyBook::kRevealDelay * 24) + 24);
        const std::string text = noteText(lab());
        EXPECT_NE(text.find("No.006"), std::string::npos) << text;
        EXPECT_NE(text.find("失敗"), std::string::npos) << text;
        EXPECT_NE(text.find("「レシピ依頼」"), std::string::npos) << text;
        EXPECT_EQ(text.find("「投資」") != std::string::npos, c.advisesInvesting) << text;
        EXPECT_TRUE(labButton(Tags::kOrderButton)->isVisible());
        expectNoteClear();
        // Ordering again brings back the idle prompt under the order list.
        press(labButton(Tags::kOrderButton));
        EXPECT_EQ(noteText(lab()).find("失敗"), std::string::npos);
    }
}

TEST_F(LabLayoutTest, TimersStandOnPlatesAndTheHomeSignHangsOverItsButton)
{
    P::setFunctionStudyReaearchWorker(1);
    storeResearch(2, true, 10);
    P::setResearchWorkerSetLevel(1);
    P::setResearchWorkerSetTime(static_cast<int>(driver_->now()));
    openLab();
    for (int tag : {Tags::kTimer, Tags::kStaffTimer}) {
        SCOPED_TRACE(tag);
        Node* timer = lab()->getChildByTag(tag);
        ASSERT_TRUE(timer && timer->isVisible());
        const engine::Sprite* plate = nullptr;
        for (const auto& child : timer->children())
            if (auto* s = dynamic_cast<engine::Sprite*>(child.get()); s && child->zOrder() < 0) plate = s;
        ASSERT_NE(plate, nullptr) << "no plate behind the timer";
        auto* label = static_cast<engine::Label*>(timer);
        // The digits are drawn inside the plate, and the plate clears both side buttons.
        const Rect text{timer->worldBoundingBox().midX() - label->textSize().width / 2,
                        timer->worldBoundingBox().midY() - label->textSize().height / 2, label->textSize().width,
                        label->textSize().height};
        EXPECT_TRUE(contains(plate->worldBoundingBox(), text));
        for (int button : {Tags::kInvestButton, Tags::kStaffButton, Tags::kWorkOrderButton})
            EXPECT_FALSE(overlap(plate->worldBoundingBox(), buttonBox(button))) << "button " << button;
        EXPECT_LE(plate->worldBoundingBox().maxX(), lab()->contentSize().width);
    }
    // The assistant's time runs out: the went-home sign shows, drawn above the button's menu.
    driver_->sleep(60 * 60 * 3);
    driver_->runFrames(2);
    Node* home = lab()->getChildByTag(Tags::kStaffHome);
    ASSERT_TRUE(home && home->isVisible());
    EXPECT_TRUE(overlap(home->worldBoundingBox(), buttonBox(Tags::kStaffButton)));
    EXPECT_GT(home->zOrder(), lab()->getChildByTag(Tags::kMenu)->zOrder());
}

TEST_F(LabLayoutTest, TheNewBadgeOnTheInvestButtonLeavesItsLabelInView)
{
    openLab();
    Node* invest = labButton(Tags::kInvestButton);
    TutorialBadges::add(*lab(), invest, Tags::kTutorialBadge);
    Node* badge = lab()->getChildByTag(Tags::kTutorialBadge);
    ASSERT_NE(badge, nullptr);
    const Rect b = badge->worldBoundingBox(), button = invest->worldBoundingBox();
    EXPECT_FALSE(b.contains(button.center()));
    const Rect grown{b.minX() - 1, b.minY() - 1, b.size.width + 2, b.size.height + 2};
    EXPECT_TRUE(overlap(grown, button)) << "the badge stands beside its button";
    // The label 投資 fills the lower half of the round button; the badge stays off it.
    const Rect label{button.minX() + button.size.width / 4, button.minY() + button.size.height / 8,
                     button.size.width / 2, button.size.height * 3 / 8};
    EXPECT_FALSE(overlap(b, label));
    EXPECT_GE(b.minY(), GameShell::kTabBarHeight);
    EXPECT_LE(b.maxY(), lab()->contentSize().height - GameShell::kTopBarHeight);
}

}  // namespace
