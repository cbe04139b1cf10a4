#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "app/GameLayer.h"
#include "engine/scene/Label.h"
#include "kit/AlertLayer.h"
#include "save/ResearchStore.h"
#include "save/TutorialStore.h"
#include "save/Wallet.h"
#include "tests/tutorial/OpeningFixture.h"
#include "workplace/InvestRules.h"

namespace {

namespace P = PrivateUserDefault;

// One investment stage: the recipes owned just before its milestone, the tab where it begins,
// the department it raises, and its first and last lines.
struct InvestStage {
    const char* name;
    int stage;
    // With 3, items 1 to 3 are written first and item 4 arms the lab stage; with 6, item 7 arms
    // the shop stage.
    int ownedBefore;  // the next recipe arms the stage
    int otherStage;   // the other investment stage, finished so it does not come between
    int tab;
    Workplace place;
    int department;
    const char* presentLine;
    const char* firstLine;
};

const InvestStage kStages[] = {
    {"lab", 3, 3, 4, GameLayer::kTagStudyLayer, Workplace::kLab, 3, "今回は特別にお金をプレゼントしよなあ",
     "おめでとう！\n研究所の「投資」が出来るようになったねえ"},
    {"shop", 4, 6, 3, GameLayer::kTagStoreLayer, Workplace::kShop, 0, "今回は特別に\nお金をプレゼントしよなあ",
     "おめでとう！\n店舗の「投資」が出来るようになったねえ"},
};
const char* const kClosingLine = "これで「投資」についての説明は終わりだよ";

// A game past the opening at the milestone of an investment stage, played by following its
// balloons only. The store is written up to the milestone; the last recipe is owned through
// the real setter, which arms the stage.
class InvestStageFixture : public OpeningFixture {
protected:
    const InvestStage& stage() const { return *stage_; }
    void reachMilestone()
    {
        const InvestStage& s = stage();
        skipOpening();
        // The milestone is reached elsewhere; the stage begins when its screen is opened.
        shell()->changeLayer(GameLayer::kTagRecipeLayer);
        driver_->runFrames(2);
        // Key 0 holds the state of a whole stage: 0 before its milestone, 1 once armed, 2 when
        // finished. The other stage must be finished before the loop, because in the shop case
        // items 1 to 6 pass the lab's milestone at item 4.
        P::setTutorialProgress(s.otherStage, 0, 2);
        for (int item = 1; item <= s.ownedBefore; ++item) P::setPossessRecipe(1, item, 1);
        ASSERT_EQ(P::getTutorialProgress(s.stage, 0), 0) << "armed before its milestone";
        P::setPossessRecipe(1, s.ownedBefore + 1, 1);
        ASSERT_EQ(P::getTutorialProgress(s.stage, 0), 1) << "the milestone's recipe arms the stage";
        // Money and price are noted before the tab opens, since the stage that begins there
        // changes both the wallet and the level.
        moneyBefore_ = Wallet::money();
        // A missing cost becomes -1, so the assertion stops the setup instead of letting later
        // sums use it.
        priceOfLevelTwo_ = InvestRules::getCost(s.place, s.department, true).value_or(-1);
        ASSERT_GT(priceOfLevelTwo_, 0);
        shell()->changeLayer(s.tab);
        driver_->runFrames(2);
    }
    bool finished() const { return P::getTutorialProgress(stage().stage, 0) == 2; }
    bool presentGiven() const { return P::getTutorialPresent(stage().stage, 2) == 1; }

    // Takes the texts shown since the last start, so it serves whole and resumed runs alike; the
    // list must end with the closing line.
    void expectFinishedOnce(const std::vector<std::string>& seen)
    {
        const InvestStage& s = stage();
        EXPECT_EQ(P::getTutorialStage(), 0);
        EXPECT_EQ(InvestRules::level(s.place, s.department), 2) << "the guided department was raised";
        // The present equals the price, so the two cancel out: 1000 with a price of 300 goes to
        // 1300 and back to 1000. A second present would leave 1300.
        EXPECT_EQ(Wallet::money(), moneyBefore_) << "the present paid the level once, and the level was paid";
        EXPECT_TRUE(presentGiven());
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), kClosingLine);
        // A few frames pass first, so that a balloon or blocker still due would be on screen for
        // the two checks.
        driver_->runFrames(4);
        EXPECT_EQ(balloon(), nullptr);
        EXPECT_FALSE(hasBlocker()) << "nothing blocks once the stage is over";
    }

    const InvestStage* stage_ = &kStages[0];
    int moneyBefore_ = 0;
    int priceOfLevelTwo_ = 0;
};

class InvestmentStagesTest : public InvestStageFixture, public ::testing::WithParamInterface<InvestStage> {
protected:
    void SetUp() override
    {
        // Set before the base SetUp and kept as a pointer; gtest holds the parameter for the whole
        // test.
        stage_ = &GetParam();
        InvestStageFixture::SetUp();
    }
};

TEST_P(InvestmentStagesTest, PlaysToItsEndByFollowingTheBalloons)
{
    reachMilestone();
    // A failed ASSERT leaves just the helper it stands in, so the test has to stop itself here.
    if (HasFatalFailure()) return;
    const InvestStage& s = GetParam();
    const std::vector<std::string> seen = followUntil([this] { return finished(); });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), s.firstLine);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), std::string(s.presentLine)), 1);
    // Stage 3 is the lab's and stage 4 the shop's, and each opens functions of its own.
    if (s.stage == 3) {
        EXPECT_EQ(P::getFunctionStudyInvest(), 1);
    } else {
        EXPECT_EQ(P::getFunctionStoreInvest(), 1);
        EXPECT_EQ(P::getFunctionStoreInvestItem(1), 1) << "the shop extension department opened";
    }
    expectFinishedOnce(seen);
}

TEST_P(InvestmentStagesTest, ARestartAfterThePresentReplaysWithoutASecondOne)
{
    reachMilestone();
    if (HasFatalFailure()) return;
    // followUntil tests its condition before it answers, so play stops with the present booked and
    // the level not yet paid. That is why the wallet stands one price above moneyBefore_.
    followUntil([this] { return presentGiven(); });
    EXPECT_EQ(Wallet::money(), moneyBefore_ + priceOfLevelTwo_) << "the present pays the next level's price";
    restartGame();
    const std::vector<std::string> seen = followUntil([this] { return finished(); });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), GetParam().firstLine) << "the stage replays from its first balloon";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), std::string(GetParam().presentLine)), 0);
    expectFinishedOnce(seen);
}

TEST_P(InvestmentStagesTest, ARestartAfterTheInvestmentEndsTheStageOnTheInvestmentScreen)
{
    reachMilestone();
    if (HasFatalFailure()) return;
    // Stops once step 3 is saved. The list after the restart must still hold the closing line, as
    // expectFinishedOnce refuses an empty one.
    followUntil([this] { return P::getTutorialProgress(GetParam().stage, 3) == 1; });
    restartGame();
    const std::vector<std::string> seen = followUntil([this] { return finished(); });
    EXPECT_EQ(std::count(seen.begin(), seen.end(), std::string(GetParam().firstLine)), 0) << "nothing is replayed";
    expectFinishedOnce(seen);
}

TEST_P(InvestmentStagesTest, WhileTheGuidedChartGrowsEveryFrameIsBlockedAndTapsElsewhereLeaveThePath)
{
    reachMilestone();
    if (HasFatalFailure()) return;
    const InvestStage& s = GetParam();
    // Up to the tap on the investment dialog's yes: the department is raised, its chart grows.
    followUntil([&] { return InvestRules::level(s.place, s.department) == 2; });
    ASSERT_EQ(InvestRules::level(s.place, s.department), 2);
    // Until the stage's next talk, on every frame: the blocker and the "・・・" talk, whatever
    // the player taps off the path (the tab bar, a corner of the chart, the talk itself).
    const engine::Point taps[] = {{200, 20}, {300, 100}, {160, 240}};
    std::string text = "・・・";
    int frame = 0;
    for (; frame < 96 && text == "・・・"; ++frame) {
        ASSERT_TRUE(hasBlocker()) << "frame " << frame << " of the growing chart has no blocker";
        AlertLayer* shown = balloon();
        ASSERT_NE(shown, nullptr) << "frame " << frame << " of the growing chart has no balloon";
        engine::Node* label = shown->getChildByTag(AlertLayer::kTagText);
        text = label ? label->describe() : "";
        if (text != "・・・") break;
        driver_->touch(taps[frame % 3]);
        driver_->runFrames(1);
    }
    EXPECT_GT(frame, 2) << "the chart took some frames to grow";
    EXPECT_EQ(text.rfind("よしよし", 0), 0u) << "the stage's next talk follows the wait: " << text;
    EXPECT_EQ(P::getTutorialStage(), s.stage) << "the stage still runs";
    EXPECT_EQ(P::getStudyRecipeNo(), 0) << "no research was started meanwhile";
    const std::vector<std::string> seen = followUntil([this] { return finished(); });
    expectFinishedOnce(seen);
}

// The back key (Escape, B) while the lab's investment stage runs on the investment screen: it
// never leaves the stage's path. Where the blocker would stop a tap on the screen's back
// button (or a dialog's no) it does nothing, and it answers no talk; where the balloon points
// at the back button it does what tapping that button does.
TEST_F(InvestStageFixture, TheBackKeyGoesOnlyWhereTheStagesTapsGo)
{
    reachMilestone();
    if (HasFatalFailure()) return;
    const std::string backLine = "戻って「レシピ依頼」してみよかあ";
    auto progress = [] {
        std::string steps;
        for (int step = 0; step <= 6; ++step) steps += std::to_string(P::getTutorialProgress(3, step));
        return steps;
    };
    followUntil([this] { return shownKind("StoreInvestLayer") && balloon(); });
    int tried = 0;
    for (int round = 0; round < 200 && balloonText() != backLine; ++round) {
        if (shownKind("StoreInvestLayer") && balloon()) {
            const std::string text = balloonText(), steps = progress();
            const bool dialog = shownKind("AlertLayerInvest") != nullptr;
            driver_->backKey();
            driver_->runFrames(2);
            EXPECT_NE(shownKind("StoreInvestLayer"), nullptr) << text;
            EXPECT_EQ(shownKind("AlertLayerInvest") != nullptr, dialog) << text;
            EXPECT_EQ(balloonText(), text) << "the back key answered the balloon";
            EXPECT_EQ(progress(), steps) << text;
            ++tried;
        }
        if (!answer()) answerGiftPointer();
        driver_->runFrames(kFramesBetween);
    }
    EXPECT_GT(tried, 2) << "balloons over the investment screen, its dialog among them";
    ASSERT_EQ(balloonText(), backLine);
    driver_->backKey();
    driver_->runFrames(kFramesBetween);
    EXPECT_EQ(shownKind("StoreInvestLayer"), nullptr) << "as a tap on the back button: back to the lab";
    EXPECT_EQ(P::getTutorialProgress(3, 4), 1) << "the step the back button ends is done";
    // The stage's last balloon, tapped anywhere to end it, stands over the order list (which has
    // a back button): the key neither answers it nor leaves the list.
    followUntil([this] { return balloonText() == kClosingLine; });
    ASSERT_NE(shownKind("RecipeLayer"), nullptr);
    driver_->backKey();
    driver_->runFrames(kFramesBetween);
    EXPECT_EQ(balloonText(), kClosingLine);
    EXPECT_NE(shownKind("RecipeLayer"), nullptr);
    EXPECT_FALSE(finished());
    const std::vector<std::string> seen = followUntil([this] { return finished(); });
    expectFinishedOnce(seen);
}

INSTANTIATE_TEST_SUITE_P(Stages, InvestmentStagesTest, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<InvestStage>& info) { return info.param.name; });

// A kill after each step of each stage in turn: the stage still ends with the department
// raised once and the present paid once.
class InvestmentStagesKillTest : public InvestStageFixture,
                                 public ::testing::WithParamInterface<std::tuple<InvestStage, int>> {
protected:
    void SetUp() override
    {
        stage_ = &std::get<0>(GetParam());
        InvestStageFixture::SetUp();
    }
};

TEST_P(InvestmentStagesKillTest, StillEndsWithOnePresentAndOneLevel)
{
    const int step = std::get<1>(GetParam());
    reachMilestone();
    if (HasFatalFailure()) return;
    std::vector<std::string> seen =
        followUntil([this, step] { return P::getTutorialProgress(stage().stage, step) == 1; });
    restartGame();
    const std::vector<std::string> rest = followUntil([this] { return finished(); });
    // The texts from both sides of the kill are joined, so a present line shown once before and
    // once after it counts as two and fails.
    seen.insert(seen.end(), rest.begin(), rest.end());
    EXPECT_LE(std::count(seen.begin(), seen.end(), std::string(stage().presentLine)), 1);
    // The full end check needs a balloon after the restart with the closing line last; it is asked
    // for kills after steps 1 to 3.
    if (step < 4) expectFinishedOnce(rest);
}

// Range leaves out its end, so the steps are 1 to 4. With two stages that gives eight cases, from
// lab_step1 to shop_step4.
INSTANTIATE_TEST_SUITE_P(AfterStep, InvestmentStagesKillTest,
                         ::testing::Combine(::testing::ValuesIn(kStages), ::testing::Range(1, 5)),
                         [](const ::testing::TestParamInfo<std::tuple<InvestStage, int>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_step" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
