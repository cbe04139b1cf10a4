/*
 * Plays the tutorial stages that follow a shop investment on the running game and checks what each
 * one leaves in the save. A test prepares the save, invests or restarts, then lets follow() answer
 * balloons and present pointers until a stage's state reads 2; the texts it returns show what the
 * player was told, and in what order. The save store is the state shared by screens, stages and
 * expectations, and the kill tests depend on it outliving restartGame(). Preparation has to come
 * before the investment, because the investment itself arms the stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameLayer.h"
#include "kit/GameShell.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/StaffStore.h"
#include "save/TutorialStore.h"
#include "shop/StoreLayer.h"
#include "tests/tutorial/StaffStagesFixture.h"
#include "workplace/StaffTable.h"
#include "workplace/StoreEmployeeLayer.h"
#include "workplace/StoreInvestLayer.h"

namespace {

namespace P = PrivateUserDefault;

// Stage numbers as the tutorial store keys them; the plain 2 to 6 passed to setStates() further
// down are stages of the same numbering.
constexpr int kStaff = 7, kAssistant = 8, kLargestShop = 10, kAllRecipes = 11;
const int kLab = static_cast<int>(GameShell::TabKind::kLab);

// Compared as whole texts, line breaks included, so a balloon reworded in the step tables has to
// be reworded here as well.
const char* const kStaffOpening = "おめでとう！販売時間を短くする事が出来るようになったねえ";
const char* const kStaffPresentLine = "今回は特別にお金をプレゼントしよなあ";
const char* const kStaffClosing = "これで販売時間を短くする説明は終わりだねえ\n後で助手も雇ってみよかあ";
const char* const kAssistantOpening = "「助手」を雇うと研究時間を\n短くしてくれるでな";
const char* const kAssistantClosing = "これで「助手」についての説明は終わりだよ";

int countOf(const std::vector<std::string>& seen, const std::string& text)
{
    // Counts exact matches of the whole text. A count of 1 shows that a present was announced
    // once, and 0 that a restart did not announce it again.
    return static_cast<int>(std::count(seen.begin(), seen.end(), text));
}

class StaffStagesTest : public StaffStagesFixture {
protected:
    // What the staff stage leaves: both departments and the staff opened, one level of sales
    // promotion and the first employee paid from the present, the assistant stage armed.
    void expectTheStaffStagesEnd()
    {
        // The checks read the save alone, so they hold after an unbroken run and after a restart
        // alike.
        EXPECT_TRUE(finished(kStaff));
        EXPECT_EQ(P::getFunctionStoreInvestItem(2), 1);
        EXPECT_EQ(P::getFunctionStoreInvestItem(3), 1);
        EXPECT_EQ(P::getFunctionTimeSavings(), 1);
        EXPECT_EQ(P::getFunctionStoreEmployee(), 1);
        EXPECT_EQ(P::getLevelStore(2), 2) << "one investment in sales promotion";
        EXPECT_EQ(P::getManageEmployeeSetLevel(), 1) << "the first employee works";
        EXPECT_EQ(P::getTutorialPresent(kStaff, 1), 1);
        // prepareShopExtension() grants just the price of the shop level and the investment spends
        // it, so the present is the money left for the two purchases. A present paid twice would
        // leave the gauge above 0.
        EXPECT_EQ(P::getGaugeMoney(), 0) << "the present paid both, once";
        // Not compared with 1, because the kill test calls this after the assistant stage has
        // ended, when the state is already 2.
        EXPECT_NE(state(kAssistant), 0) << "the assistant stage follows";
    }
    // What the assistant stage leaves: the first coin-paid assistant hired with the present.
    void expectTheAssistantStagesEnd(int coinsBefore)
    {
        EXPECT_TRUE(finished(kAssistant));
        // 0 means that no stage is running; a finished state alone would not show that the running
        // stage was released.
        EXPECT_EQ(P::getTutorialStage(), 0);
        EXPECT_EQ(P::getFunctionStudyReaearchWorker(), 1);
        // The saved level is one above the row number: hiring row 3 would be saved as level 4.
        EXPECT_EQ(P::getResearchWorkerSetLevel(), StoreEmployeeLayer::firstCoinRow() + 1);
        EXPECT_EQ(P::getTutorialPresent(kAssistant, 2), 1);
        // The present equals the price of the first coin-paid row and the hire spends it, so the
        // balance returns to where it began. A second present would show up here as surplus coins.
        EXPECT_EQ(P::getGaugeCoin(), coinsBefore) << "the present paid the assistant, once";
    }
};

TEST_F(StaffStagesTest, InvestingTheShopFromTwoToThreeLeadsThroughTheStaffAndAssistantStages)
{
    prepareShopExtension(2);
    // With a price of 0 the coin checks below would pass without proving that a present was paid,
    // so the test stops here instead.
    ASSERT_GT(StoreEmployeeLayer::firstCoinRowPrice(), 0) << "the lab table has an assistant paid in coins";
    investInShopExtension();
    // Read before any balloon is answered, which shows that the investment armed the stage and not
    // a step of the stage itself.
    EXPECT_EQ(state(kStaff), 1) << "armed during the investment";

    std::vector<std::string> seen = follow([] { return finished(kStaff); });
    // front() and back() are undefined on an empty vector, so an empty result has to end the test.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), kStaffOpening);
    EXPECT_EQ(seen.back(), kStaffClosing);
    EXPECT_EQ(countOf(seen, kStaffPresentLine), 1);
    expectTheStaffStagesEnd();
    // Stricter than the check in the helper: at this point the next stage is armed, yet neither
    // begun nor finished.
    EXPECT_EQ(state(kAssistant), 1);
    // A blocker raised by a late balloon would need some frames to appear, so the game runs on
    // before its absence is checked.
    driver_->runFrames(kFramesBetween);
    EXPECT_FALSE(hasBlocker());

    // The assistant stage waits for the lab, and starts there.
    EXPECT_EQ(balloon(), nullptr);
    openTab(kLab);
    seen = follow([] { return finished(kAssistant); });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), kAssistantOpening);
    EXPECT_EQ(seen.back(), kAssistantClosing);
    EXPECT_EQ(countOf(seen, "<coin present>"), 1);
    expectTheAssistantStagesEnd(0);
    driver_->runFrames(kFramesBetween);
    EXPECT_FALSE(hasBlocker());
}

// A kill after any step of the two stages: the game resumes at a safe point and the stages are
// played to the same end, no present given twice.
struct KillPoint {
    int stage;
    // Counted from 1, since key 0 of a stage holds its state and not a step.
    int step;
};

// Adds only the parameter interface, because StaffStagesTest already brings the gtest base class;
// TestWithParam would bring a second one.
class StaffStagesKillTest : public StaffStagesTest, public ::testing::WithParamInterface<KillPoint> {};

TEST_P(StaffStagesKillTest, ARestartAfterAnyStepEndsAsAnUninterruptedGame)
{
    const KillPoint kill = GetParam();
    prepareShopExtension(2);
    investInShopExtension();
    // The assistant stage can be interrupted only once it runs: the end of the staff stage arms
    // it, and the lab tab starts it.
    if (kill.stage == kAssistant) {
        follow([] { return finished(kStaff); });
        openTab(kLab);
    }
    // Waits for the saved step and not for a text, so the restart finds exactly the progress named
    // by the parameter.
    follow([&] { return P::getTutorialProgress(kill.stage, kill.step) == 1; });
    restartGame();
    // After a kill in the assistant stage no tab is tapped: the game has to lead back to the lab
    // by itself. After a kill in the staff stage the lab has not been visited yet, so it is opened
    // here.
    if (kill.stage == kStaff) {
        std::vector<std::string> seen = follow([] { return finished(kStaff); });
        EXPECT_EQ(countOf(seen, kStaffPresentLine), 0) << "the present was given before the restart";
        openTab(kLab);
    }
    follow([] { return finished(kAssistant); });
    expectTheStaffStagesEnd();
    expectTheAssistantStagesEnd(0);
}

// Each pair becomes a test of its own: steps 1 to 6 of stage 7 and steps 1 to 3 of stage 8. A step
// added to either stage is covered only once its pair is listed here.
INSTANTIATE_TEST_SUITE_P(EveryStep, StaffStagesKillTest,
                         ::testing::Values(KillPoint{kStaff, 1}, KillPoint{kStaff, 2}, KillPoint{kStaff, 3},
                                           KillPoint{kStaff, 4}, KillPoint{kStaff, 5}, KillPoint{kStaff, 6},
                                           KillPoint{kAssistant, 1}, KillPoint{kAssistant, 2},
                                           KillPoint{kAssistant, 3}));

TEST_F(StaffStagesTest, TheCoinPresentIsNotGivenAgainAfterARestartRightAfterIt)
{
    prepareShopExtension(2);
    investInShopExtension();
    follow([] { return finished(kStaff); });
    openTab(kLab);
    // Stops between the present and the hire, while the coins are still in the gauge; the balance
    // below therefore equals the price and not 0.
    follow([] { return P::getTutorialPresent(kAssistant, 2) == 1; });
    const int coins = P::getGaugeCoin();
    EXPECT_EQ(coins, StoreEmployeeLayer::firstCoinRowPrice());
    restartGame();
    std::vector<std::string> seen = follow([] { return finished(kAssistant); });
    EXPECT_EQ(countOf(seen, "<coin present>"), 0);
    expectTheAssistantStagesEnd(0);
}

TEST_F(StaffStagesTest, WithoutASalesPromotionLevelToBuyTheStaffStageEndsWithItsClosingLine)
{
    // Sales promotion is opened and raised to its last level beforehand, so the purchase that the
    // stage would guide is impossible.
    P::setFunctionStoreInvestItem(2, 1);
    P::setLevelStore(2, 10);
    prepareShopExtension(2);
    // Capturing starts before the investment, so that the message is caught whether it is written
    // during the investment or while the balloons are followed.
    testing::internal::CaptureStderr();
    investInShopExtension();
    std::vector<std::string> seen = follow([] { return finished(kStaff); });
    const std::string log = testing::internal::GetCapturedStderr();
    // Comparing the whole list also fails if the opening or the present line was shown before the
    // closing one.
    EXPECT_EQ(seen, std::vector<std::string>{kStaffClosing});
    EXPECT_NE(log.find("stage 7 ends early: sales promotion has no further level"), std::string::npos) << log;
    // Nothing the stage would have opened stays locked, and the next stage comes as usual.
    EXPECT_EQ(P::getFunctionStoreEmployee(), 1);
    EXPECT_EQ(P::getFunctionStoreInvestItem(3), 1);
    EXPECT_EQ(P::getFunctionTimeSavings(), 1);
    EXPECT_EQ(state(kAssistant), 1);
    driver_->runFrames(kFramesBetween);
    EXPECT_FALSE(hasBlocker());
}

TEST_F(StaffStagesTest, AssistantStepsDoneBeforeTheirTurnArePlayedAgain)
{
    // The earlier stages are finished, so none of them can take the turn of stage 8. Its steps 3
    // and 4 are then marked done while 1 and 2 are not, an order that play would not produce.
    setStates({2, 3, 4, 5, 6, kStaff}, 2);
    setStates({kAssistant}, 1);
    P::setTutorialStage(kAssistant);
    P::setTutorialProgress(kAssistant, 3, 1);
    P::setTutorialProgress(kAssistant, 4, 1);
    restartGame();
    follow([] { return finished(kAssistant); });
    expectTheAssistantStagesEnd(0);
}

// The largest shop, told with every recipe owned in two balloons, else in four.
class LargestShopTest : public StaffStagesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LargestShopTest, InvestingTheShopToItsTopLevelCongratulates)
{
    const bool allRecipes = GetParam();
    // A state of 2 keeps the arming rules from arming stages 7 and 8 when the shop level is
    // written, so they do not get in the way of stage 10.
    setStates({kStaff, kAssistant}, 2);
    if (allRecipes) {
        // The hundredth recipe also arms stage 11, but that stage waits for the lab and stays
        // silent while the shop is open.
        for (int n = 1; n <= 100; ++n) P::setPossessRecipe(1, n, 1);
    }
    prepareShopExtension(9);
    investInShopExtension();
    EXPECT_EQ(state(kLargestShop), 1);
    std::vector<std::string> seen = follow([] { return finished(kLargestShop); });
    // Stops the test on a wrong count, which also covers the empty list that front() and back()
    // could not take.
    ASSERT_EQ(seen.size(), allRecipes ? 2u : 4u);
    EXPECT_EQ(seen.front(), "念願の行列のできるゆげみ屋\nおめでとう！！");
    EXPECT_EQ(seen.back(),
              allRecipes ? "その勢いで皆のゆげみの星になるんよ\n応援してるでな！" : "レシピの研究をがんばろなあ！");
    EXPECT_EQ(P::getTutorialStage(), 0);
    EXPECT_EQ(P::getLevelStore(1), 10);
    driver_->runFrames(kFramesBetween);
    EXPECT_FALSE(hasBlocker());
}

// A kill after the first balloon: the game opens on the shop's investment screen, where the
// congratulation starts again, instead of a highlighted shop tab over no screen at all.
TEST_P(LargestShopTest, AKillDuringTheCongratulationOpensItsScreenAgain)
{
    setStates({kStaff, kAssistant}, 2);
    if (GetParam()) {
        for (int n = 1; n <= 100; ++n) P::setPossessRecipe(1, n, 1);
    }
    prepareShopExtension(9);
    investInShopExtension();
    // The condition reads the balloon on screen, so follow() returns with the first congratulation
    // still showing and the stage unfinished.
    follow([this] { return balloonText() == "念願の行列のできるゆげみ屋\nおめでとう！！"; });
    ASSERT_EQ(P::getTutorialStage(), kLargestShop);
    restartGame();
    StoreLayer* shop = storeTab();
    ASSERT_NE(shop, nullptr) << "the shop tab is open";
    // dynamic_cast gives null both for a missing child and for a child of another type, so one
    // check covers both.
    EXPECT_NE(dynamic_cast<StoreInvestLayer*>(shop->getChildByTag(StoreLayer::kTagStoreInvestLayer)), nullptr)
        << "on its investment screen";
    driver_->runFrames(kFramesBetween);
    EXPECT_EQ(balloonText(), "念願の行列のできるゆげみ屋\nおめでとう！！");
    follow([] { return finished(kLargestShop); });
    EXPECT_EQ(P::getTutorialStage(), 0);
    driver_->runFrames(kFramesBetween);
    EXPECT_FALSE(hasBlocker());
}

// Bool() yields false and true, so both tests above run once with few recipes and once with all of
// them.
INSTANTIATE_TEST_SUITE_P(RecipesOwned, LargestShopTest, ::testing::Bool());

TEST_F(StaffStagesTest, TheHundredthRecipeOpensTheFinaleInTheLab)
{
    // Writing 99 recipes passes the counts that arm earlier stages, such as 4 and 7; finished
    // stages ignore this and leave the lab to the finale.
    setStates({2, 3, 4, 5, 6, kStaff, kAssistant}, 2);
    for (int n = 1; n <= 99; ++n) P::setPossessRecipe(1, n, 1);
    EXPECT_EQ(state(kAllRecipes), 0);
    P::setPossessRecipe(1, 100, 1);
    EXPECT_EQ(state(kAllRecipes), 1);
    restartGame();
    EXPECT_EQ(balloon(), nullptr) << "the finale waits for the lab";
    openTab(kLab);
    std::vector<std::string> seen = follow([] { return finished(kAllRecipes); });
    const std::vector<std::string> expected = {
        "おめでとう！！！\n100個のゆげみレシピが集まったねえ\nさすがだねえ！",
        "これであんたも\n一人前のゆげみ屋さんだねえ！\nもうあんたに教える事は何もないでな",
        "これからも沢山ゆげみを売って\n皆のゆげみ屋さんになるんよ！"};
    EXPECT_EQ(seen, expected);
    driver_->runFrames(kFramesBetween);
    EXPECT_FALSE(hasBlocker());
}

}  // namespace
