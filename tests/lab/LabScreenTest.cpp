/*
 * Follows the lab screen through an idle, running, ended, failed and received research, with and
 * without an assistant and across restarts. Tests write a research into the save, reopen the lab
 * so that it is built from those values, then let time pass and compare buttons, timers, sounds
 * and the save. Both sleep() and the frames that are run move the clock forward. Reading sounds()
 * empties the record, so a bare call drops what was heard before the step under test.
 */
#include <gtest/gtest.h>

#include "app/GameLayer.h"
#include "catalogue/LaboData.h"
#include "common/OverlayTags.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemSprite.h"
#include "kit/TutorialGuide.h"
#include "lab/StudyLayer.h"
#include "lab/StudyLayerTags.h"
#include "lab/StudyMainLayer.h"
#include "lab/StudyMainLayerTags.h"
#include "lab/StudySerifLayer.h"
#include "lab/StudySerifLayerTags.h"
#include "save/ResearchStore.h"
#include "save/StaffStore.h"
#include "save/TutorialStore.h"
#include "tests/lab/LabFixture.h"
#include "tutorial/TutorialStage.h"
#include "workplace/OnigiriDetailLayer.h"
#include "workplace/ResearchClock.h"
#include "workplace/StoreEmployeeLayer.h"
#include "workplace/StoreInvestLayer.h"

namespace {

namespace P = PrivateUserDefault;
namespace Tags = StudyMainLayerTags;

// The helpers treat a missing node like a hidden one and give false or an empty string, so a
// negative check passes in both cases. They look at the node's own visibility, not at that of its
// parents.
class LabScreenTest : public LabFixture {
protected:
    // A research of item 2 (six minutes) that started `ago` seconds before now.
    void storeResearch(bool success, int ago = 0, int no = 2) { LabFixture::storeResearch(no, success, ago); }
    // Needs the lab on screen, since it uses lab() unchecked; buttonShown() gets a null from
    // labButton() instead.
    bool shown(int tag) const
    {
        engine::Node* n = lab()->getChildByTag(tag);
        return n && n->isVisible();
    }
    bool buttonShown(int tag) const
    {
        engine::Node* n = labButton(tag);
        return n && n->isVisible();
    }
    std::string picture(int buttonTag) const
    {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(labButton(buttonTag));
        return item ? item->describe() : "";
    }
    // A hidden timer reads as empty, so digits left over from earlier cannot satisfy a check.
    std::string timerText() const
    {
        auto* timer = dynamic_cast<engine::Label*>(lab()->getChildByTag(Tags::kTimer));
        return timer && timer->isVisible() ? timer->getString() : "";
    }
};

TEST_F(LabScreenTest, IdleLabShowsTheOrderButtonAndItsLockedButtons)
{
    openLab();
    EXPECT_TRUE(buttonShown(Tags::kOrderButton));
    // Null rather than hidden: an idle lab has neither the work scene nor the book button in its
    // tree.
    EXPECT_EQ(lab()->getChildByTag(Tags::kWorkBack), nullptr);
    EXPECT_EQ(labButton(Tags::kBookButton), nullptr);
    EXPECT_FALSE(shown(Tags::kTimer));
    for (int key : {Tags::kInvestKey, Tags::kStaffKey}) EXPECT_TRUE(shown(key));
    EXPECT_FALSE(static_cast<engine::MenuItem*>(labButton(Tags::kInvestButton))->isEnabled());

    P::setFunctionStudyInvest(1);
    P::setFunctionStudyReaearchWorker(1);
    openLab();
    for (int key : {Tags::kInvestKey, Tags::kStaffKey}) EXPECT_FALSE(shown(key));
    EXPECT_TRUE(static_cast<engine::MenuItem*>(labButton(Tags::kStaffButton))->isEnabled());
    // The assistant button opens the hiring screen in the lab's mode, on the white backdrop.
    press(labButton(Tags::kStaffButton));
    auto* tab = dynamic_cast<StudyLayer*>(shell()->getStudyLayer());
    // The hiring screen takes the lab's place inside the same tab, so the tab pointer stays good
    // while lab() turns null.
    EXPECT_EQ(lab(), nullptr);
    EXPECT_NE(dynamic_cast<StoreEmployeeLayer*>(tab->getChildByTag(StudyLayerTags::kHireScreen)), nullptr);
    EXPECT_TRUE(tab->getChildByTag(StudyLayerTags::kWhiteBack)->isVisible());
    static_cast<StoreEmployeeLayer*>(tab->getChildByTag(StudyLayerTags::kHireScreen))->touchedBack(nullptr);
    driver_->runFrames(1);
    ASSERT_NE(lab(), nullptr);
    EXPECT_FALSE(tab->getChildByTag(StudyLayerTags::kWhiteBack)->isVisible());
    press(labButton(Tags::kInvestButton));
    EXPECT_NE(dynamic_cast<StoreInvestLayer*>(tab->getChildByTag(StudyLayerTags::kInvestScreen)), nullptr);
}

TEST_F(LabScreenTest, TheAssistantStageOpensTheLabOnItsHiringScreen)
{
    // With steps 0 and 2 of stage 8 done and step 3 still open, the lab tab starts on the hiring
    // screen. Marking step 3 as done further down brings the normal lab back.
    P::setTutorialStage(8);
    P::setTutorialProgress(8, 0, 1);
    P::setTutorialProgress(8, 2, 1);
    // Switches the tabs by hand, because openLab() asserts that lab() exists and here it must not.
    shell()->changeLayer(GameLayer::kTagStoreLayer);
    shell()->changeLayer(GameLayer::kTagStudyLayer);
    driver_->runFrames(1);
    auto* tab = dynamic_cast<StudyLayer*>(shell()->getStudyLayer());
    EXPECT_EQ(lab(), nullptr);
    EXPECT_NE(dynamic_cast<StoreEmployeeLayer*>(tab->getChildByTag(StudyLayerTags::kHireScreen)), nullptr);
    P::setTutorialProgress(8, 3, 1);
    openLab();
    EXPECT_NE(lab(), nullptr);
}

TEST_F(LabScreenTest, ResearchEndingWhileWatchedShowsTheBookWithTheEndSoundOnce)
{
    storeResearch(true);
    openLab();
    EXPECT_TRUE(shown(Tags::kWorkBack));
    EXPECT_TRUE(shown(Tags::kResearcher));
    EXPECT_TRUE(shown(Tags::kSteam));
    EXPECT_TRUE(buttonShown(Tags::kWorkOrderButton));
    EXPECT_FALSE(buttonShown(Tags::kOrderButton));
    EXPECT_FALSE(buttonShown(Tags::kBookButton));
    EXPECT_EQ(timerText(), "00:06:00");

    // Leaves five seconds of the 360. Two seconds of frames bring the timer to 360 - 355 - 2 = 3,
    // and four more carry it past the end while the lab is on screen.
    driver_->sleep(355);
    runSeconds(2);
    EXPECT_EQ(timerText(), "00:00:03");
    sounds();
    runSeconds(4);
    EXPECT_EQ(count(sounds(), "effect SE_End.mp3"), 1);
    EXPECT_TRUE(buttonShown(Tags::kBookButton));
    EXPECT_FALSE(shown(Tags::kTimer));
    for (int tag : {Tags::kWorkBack, Tags::kResearcher, Tags::kSteam, Tags::kNowSign}) EXPECT_FALSE(shown(tag));
    EXPECT_FALSE(buttonShown(Tags::kWorkOrderButton));
    // The count above emptied the record, so 0 after this second means that the sound does not
    // repeat while the book waits.
    runSeconds(1);
    EXPECT_EQ(count(sounds(), "effect SE_End.mp3"), 0);
}

TEST_F(LabScreenTest, ResearchThatEndedWhileTheGameWasClosedOpensFinishedAndSilent)
{
    storeResearch(false);
    restart();
    driver_->sleep(3600);
    startGame();
    // Drops the sounds of the start, so the check below covers just the opening of the lab.
    sounds();
    openLab();
    runSeconds(1);
    EXPECT_TRUE(buttonShown(Tags::kBookButton));
    EXPECT_FALSE(shown(Tags::kWorkBack));
    EXPECT_FALSE(has(sounds(), "effect SE_End.mp3"));
    // True although nothing was heard: a lab that opens on an ended research counts its sound as
    // already played.
    EXPECT_TRUE(lab()->isEndSoundPlayed());
}

TEST_F(LabScreenTest, MissClearsTheResearchAtOnceAndLeavesTheLabDark)
{
    // Started 400 seconds ago and 360 long, the research ended 40 seconds before the lab opens.
    storeResearch(false, 400);
    openLab();
    press(labButton(Tags::kBookButton));
    EXPECT_FALSE(ResearchClock::hasResearch()) << "a miss is over as soon as the book opens";
    EXPECT_EQ(P::getStudyRecipeNo(), 0);
    // Disabled from the touch on, so the book cannot be opened a second time during the wait for
    // the result.
    EXPECT_FALSE(static_cast<engine::MenuItem*>(labButton(Tags::kBookButton))->isEnabled());
    EXPECT_NE(lab()->getChildByTag(Tags::kBookParticle), nullptr);
    sounds();
    runSeconds(2.2f);
    EXPECT_EQ(picture(Tags::kBookButton), "study_book_mis.png");
    EXPECT_TRUE(has(sounds(), "effect SE_Miss.mp3"));
    EXPECT_TRUE(buttonShown(Tags::kOrderButton));
    EXPECT_FALSE(static_cast<engine::MenuItem*>(labButton(Tags::kBookButton))->isEnabled());
    runSeconds(3);
    EXPECT_EQ(lab()->getChildByTag(Tags::kVeil)->opacity(), 255) << "the veil stays until the next order";
    press(labButton(Tags::kOrderButton));
    // press() runs a single frame, so the veil has to go at once and not in a slow fade.
    EXPECT_EQ(lab()->getChildByTag(Tags::kVeil)->opacity(), 0);
}

TEST_F(LabScreenTest, SuccessIsReceivedThroughTheCardOfTheNewRecipe)
{
    storeResearch(true, 400);
    openLab();
    press(labButton(Tags::kBookButton));
    // Unlike a miss, a success stays in the save when the book opens and is cleared only on
    // receiving.
    EXPECT_TRUE(ResearchClock::hasResearch());
    sounds();
    runSeconds(2.2f);
    EXPECT_EQ(picture(Tags::kBookButton), "study_book_success.png");
    EXPECT_TRUE(has(sounds(), "effect SE_Success.mp3"));
    EXPECT_TRUE(buttonShown(Tags::kReceiveButton));
    EXPECT_NE(lab()->getChildByTag(Tags::kConfettiLeft), nullptr);

    // Closed before receiving: the finished research is still stored and the book shows again.
    restartGame();
    skipOpening();
    openLab();
    EXPECT_TRUE(buttonShown(Tags::kBookButton));
    press(labButton(Tags::kBookButton));
    runSeconds(2.2f);

    press(labButton(Tags::kReceiveButton));
    EXPECT_EQ(P::getPossessRecipe(1, 2), 1);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->item(), 2);
    EXPECT_EQ(card()->style(), OnigiriDetailLayer::kStyleResearched);
    EXPECT_TRUE(has(sounds(), "effect SE_Recipe.mp3"));
    // Received in the commit that ends the research: a kill while the card shows brings back
    // the card, never the book and a second receipt.
    EXPECT_FALSE(ResearchClock::hasResearch());
    // Adds 1 for each recorded call that contains the event name. The result is 1 after receiving
    // and 0 after the card has come back and been closed, so showing the card again reports
    // nothing new.
    auto unlockEvents = [this] {
        int n = 0;
        for (const std::string& call : calls()) n += call.find("UNLOCK_ONIGIRI_COUNT_") != std::string::npos;
        return n;
    };
    EXPECT_EQ(unlockEvents(), 1);
    restartGame();
    skipOpening();
    openLab();
    // The research is already cleared at this point, so the card has to come back from a record of
    // its own in the save.
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->item(), 2);
    EXPECT_EQ(card()->style(), OnigiriDetailLayer::kStyleResearched);
    EXPECT_FALSE(buttonShown(Tags::kBookButton));

    // Closing the card also ends what brings it back, which the third start below confirms.
    driver_->touch({160, 240});
    driver_->runFrames(1);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(P::getPossessRecipe(1, 2), 1);
    EXPECT_EQ(unlockEvents(), 0) << "received once";
    EXPECT_TRUE(buttonShown(Tags::kOrderButton)) << "the lab is idle again";
    restartGame();
    skipOpening();
    openLab();
    EXPECT_EQ(card(), nullptr) << "a closed card stays closed";
}

TEST_F(LabScreenTest, AssistantGoingHomeKeepsTheTimeSaved)
{
    LaboData* table = LaboData::sharedLaboData();
    const int minutes = static_cast<int>(table->getAssistantMinitesByAssistantLevel(1));
    storeResearch(true);
    // Hired long enough ago that ten seconds of work are left.
    P::setResearchWorkerSetLevel(1);
    // For a table value of 60 minutes this would be 3590 seconds ago.
    P::setResearchWorkerSetTime(static_cast<int>(driver_->now()) - minutes * 60 + 10);
    openLab();
    EXPECT_TRUE(shown(Tags::kAssistant));
    EXPECT_TRUE(shown(Tags::kStaffTimer));
    EXPECT_FALSE(shown(Tags::kStaffHome));
    EXPECT_EQ(picture(Tags::kStaffButton), "study_staff_1.png");
    // Read while the assistant still works. On leaving, the level drops to 0, so exactly this
    // saving must be written to the research or the time gained would be lost.
    const int saving = ResearchClock::getTimeResearchWorkerSpeedUp();
    EXPECT_GT(saving, 0);

    runSeconds(12);
    EXPECT_EQ(P::getResearchWorkerSetLevel(), 0);
    EXPECT_EQ(P::getStudyRecipeSpeedUpTime(), saving);
    EXPECT_TRUE(lab()->isStaffWentHome());
    EXPECT_TRUE(shown(Tags::kStaffHome));
    EXPECT_FALSE(shown(Tags::kStaffTimer));
    EXPECT_EQ(picture(Tags::kStaffButton), "study_staff_2.png");
    // The assistant's node stays in the tree after fading, so the test can still read its opacity.
    runSeconds(1.5f);
    EXPECT_EQ(lab()->getChildByTag(Tags::kAssistant)->opacity(), 0) << "the assistant has faded out";
}

// The shipped tables: item 99 researches for 7 h 10 min, beyond the next of six visits a day,
// until the steady assistant of level 7 (twice the speed for four hours) halves it.
TEST_F(LabScreenTest, ALateResearchOutlastsFourHoursUnlessAnAssistantWorksOnIt)
{
    constexpr int kLateItem = 99, kSteadyAssistant = 7;
    constexpr int kFourHours = 4 * 3600;
    ownItems(1, kLateItem - 1);
    for (int k = 1; k <= 4; ++k) P::setLevelStudy(k, 10);
    // A player this far has seen every stage the recipes and levels arm.
    for (int stage : {Tutorial::kCoins, Tutorial::kLabInvest, Tutorial::kShopInvest, Tutorial::kRecommend,
                      Tutorial::kRecommendOrder, Tutorial::kStaff, Tutorial::kAssistant, Tutorial::kLargestShop})
        TutorialGuide::endStage(stage);
    openLab();
    orderFromList(kLateItem);
    openLab();
    EXPECT_EQ(timerText(), "07:10:00");
    driver_->sleep(kFourHours);
    openLab();
    EXPECT_EQ(timerText(), "03:10:00") << "four hours later it still runs";

    // Clears the unfinished research so that the same item can be ordered again for the
    // comparison.
    ResearchClock::studyRecipeClear();
    openLab();
    orderFromList(kLateItem);
    P::setResearchWorkerSetLevel(kSteadyAssistant);
    P::setResearchWorkerSetTime(static_cast<int>(driver_->now()));
    openLab();
    // Double speed turns 430 minutes into 215, which is 3 h 35 min and less than the four hours
    // slept next.
    EXPECT_EQ(timerText(), "03:35:00");
    driver_->sleep(kFourHours);
    openLab();
    EXPECT_TRUE(buttonShown(Tags::kBookButton)) << "the next visit finds it done";
}

TEST_F(LabScreenTest, TouchingTheLabDuringAResearchShowsALineForThreeSeconds)
{
    openLab();
    // The same spot is touched again below with a research running, so the research alone makes
    // the difference.
    driver_->touch({160, 230});
    driver_->runFrames(1);
    EXPECT_EQ(lab()->getChildByTag(Tags::kSerif), nullptr) << "nobody talks in an idle lab";

    storeResearch(true);
    openLab();
    driver_->touch({160, 230});
    driver_->runFrames(1);
    auto* first = dynamic_cast<StudySerifLayer*>(lab()->getChildByTag(Tags::kSerif));
    ASSERT_NE(first, nullptr);
    auto* text = dynamic_cast<engine::Label*>(first->getChildByTag(StudySerifLayerTags::kText));
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->getString().empty());
    EXPECT_TRUE(first->getChildByTag(StudySerifLayerTags::kBody)->isVisible());

    // Keeps the first balloon alive after the lab drops it. Without this reference, parent() below
    // would be called on a freed node, and the new balloon could even get the same address as the
    // old one.
    engine::Ptr<engine::Node> keep(first);
    runSeconds(2);
    driver_->touch({160, 230});
    driver_->runFrames(1);
    engine::Node* second = lab()->getChildByTag(Tags::kSerif);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "a new touch replaces the balloon";
    EXPECT_EQ(keep->parent(), nullptr);
    // Runs 74 frames from the second touch, just over the 72 that make three seconds.
    runSeconds(3.1f);
    EXPECT_EQ(lab()->getChildByTag(Tags::kSerif), nullptr) << "gone by itself after three seconds";
}

TEST_F(LabScreenTest, ResearchOfNoItemShowsAnIdleLabAndSaysSo)
{
    // Zero, a number too high and a negative one: the lab has to drop each of them on opening and
    // fall back to idle.
    for (int bad : {0, 101, -5}) {
        storeResearch(true, 10, bad);
        openLab();
        EXPECT_FALSE(ResearchClock::hasResearch()) << bad;
        EXPECT_TRUE(buttonShown(Tags::kOrderButton)) << bad;
        EXPECT_EQ(lab()->getChildByTag(Tags::kWorkBack), nullptr) << bad;
        ASSERT_NE(overlay(OverlayTags::kConfirmWindow), nullptr) << bad;
        // Closed before the next round, so each bad number has to bring up a window of its own.
        overlay(OverlayTags::kConfirmWindow)->removeFromParent();
    }
    // Times in the future: the research starts now and lasts what its item takes.
    storeResearch(true, -86400);
    openLab();
    // The stored start lies a day ahead. Taken as it stands, the end would be 24 hours and 6
    // minutes away, not six minutes.
    EXPECT_EQ(timerText(), "00:06:00");
}

}  // namespace
