#include "app/HelloWorld.h"
#include "app/NowLoadingLayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/store/KeyValueStore.h"
#include "save/ObjectiveStore.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/SettingsStore.h"
#include "save/TutorialStore.h"
#include "tests/app/FirstBootState.h"
#include "tests/app/MainSceneFixture.h"

namespace {

namespace P = PrivateUserDefault;
using FirstBootTest = MainSceneFixture;

TEST_F(FirstBootTest, TitleTapFadesIntoTheMainSceneWhichGreetsTheActivityAndPlaysItsMusic)
{
    calls();
    engine::AudioEngine::shared().takeCalls();
    tapTitle();
    EXPECT_TRUE(engine::Director::instance().isInTransition()) << "the start fades";
    ASSERT_NE(main(), nullptr);
    EXPECT_EQ(driver_->root()->kind(), "HelloWorld");
    EXPECT_EQ(main()->getGameMode(), HelloWorld::kGameModeNormal);
    ASSERT_NE(loading(), nullptr);
    EXPECT_EQ(loading()->step(), 0) << "nothing loads while the fade runs";
    driver_->runFrames(24);
    EXPECT_FALSE(engine::Director::instance().isInTransition()) << "the fade lasts 0.8 s";
    EXPECT_GT(loading()->step(), 0);

    std::vector<std::string> c = calls();
    for (const char* call : {"showAd(true)", "showGenuineAd(0)", "genuineAdPreparation()", "showIconAd(0)",
                             "setAmoadButton(0, false, 0, 0, 0, 0)"})
        EXPECT_TRUE(has(c, call)) << call;
    EXPECT_TRUE(has(engine::AudioEngine::shared().takeCalls(), "music BGM_InGame.mp3 loop"));
}

TEST_F(FirstBootTest, FirstStartFillsTheStoreKeyByKey)
{
    calls();
    startGame();
    EXPECT_EQ(firstBootDifferences(driver_->storeLines("Yugemi_"), kStart, driver_->now()), std::vector<std::string>{});
    // The daily state starts on the first day, and the tip to show next is saved.
    EXPECT_GE(P::getDailyResetTime(), kStart);
    EXPECT_EQ(P::getDailySalesSet(9), "");
    EXPECT_GE(P::getLoadingDescriptionIndex(), 1);
    // The writes went through the setters: the score of 0 is reported, the first recipe
    // is announced, and the loading layer has gone.
    std::vector<std::string> c = calls();
    EXPECT_TRUE(has(c, "reportScoreAndroid(0)"));
    EXPECT_EQ(count(c, "reportFlurryWithEvent(\"UNLOCK_ONIGIRI_COUNT_1\")"), 1);
    EXPECT_EQ(main()->getChildByTag(HelloWorld::kTagNowLoading), nullptr);
}

TEST_F(FirstBootTest, LoadingTakesFiftyStepsOfATenthOfASecond)
{
    tapTitle();
    driver_->runFrames(20);  // the fade
    ASSERT_NE(loading(), nullptr);
    int first = loading()->step();
    driver_->runFrames(24);
    ASSERT_NE(loading(), nullptr);
    // 0.1 s between steps, rounded up to whole frames of 1/24 s: 3 frames a step.
    EXPECT_EQ(loading()->step() - first, 8);
    EXPECT_FLOAT_EQ(loading()->percent(), 2.0f * loading()->step());
    driver_->runFrames(100);
    ASSERT_NE(loading(), nullptr) << "fifty steps take more than five seconds";
    EXPECT_LT(loading()->step(), 50);
    driver_->runFrames(40);
    EXPECT_EQ(loading(), nullptr);
}

TEST_F(FirstBootTest, LaterStartRunsOnlyTheEveryStartSteps)
{
    startGame();
    // Play state that the first-boot steps would wipe, a research whose number the item card
    // borrowed, and stage 1 interrupted after its third step.
    P::setGaugeMoney(777);
    P::setLevelStore(2, 3);
    P::setPossessRecipe(1, 5, 1);
    P::setStudyRecipeSetTime(static_cast<int>(kStart));
    P::setStudyRecipeNo(40);
    P::setSaveRecipeNo(12);
    for (int step = 1; step <= 3; ++step) P::setTutorialProgress(1, step, 1);
    P::setDailySalesNumber(4);
    int resetTime = P::getDailyResetTime();

    restart();
    calls();
    startGame();
    EXPECT_EQ(P::getGaugeMoney(), 777);
    EXPECT_EQ(P::getLevelStore(2), 3);
    EXPECT_EQ(P::getPossessRecipe(1, 5), 1);
    EXPECT_EQ(P::getStudyRecipeNo(), 12) << "the parked number is given back";
    EXPECT_EQ(P::getSaveRecipeNo(), 0);
    for (int step = 1; step <= 3; ++step) EXPECT_EQ(P::getTutorialProgress(1, step), 0) << "step " << step;
    EXPECT_EQ(P::getDailySalesNumber(), 4) << "the same day keeps its counters";
    EXPECT_EQ(P::getDailyResetTime(), resetTime);
    EXPECT_FALSE(has(calls(), "reportScoreAndroid(0)")) << "no first-boot write";

    // The next day's start resets the day.
    restart();
    driver_->sleep(24 * 3600);
    startGame();
    EXPECT_EQ(P::getDailySalesNumber(), 0);
    EXPECT_GT(P::getDailyResetTime(), resetTime);
    EXPECT_EQ(P::getGaugeMoney(), 777);
}

TEST_F(FirstBootTest, ParkedResearchNumberStaysWithoutARunningResearch)
{
    startGame();
    P::setSaveRecipeNo(12);
    P::setStudyRecipeNo(40);
    restart();
    startGame();
    EXPECT_EQ(P::getStudyRecipeNo(), 40);
    EXPECT_EQ(P::getSaveRecipeNo(), 12);
}

TEST_F(FirstBootTest, FirstStartCutShortIsDoneAgainInFull)
{
    // Killed after a few steps: some keys written, the first-boot flag still 0.
    tapTitle();
    driver_->runFrames(20 + 3 * 12);
    ASSERT_EQ(P::getIsFirstBoot(), 0);
    ASSERT_GT(loading()->step(), 8);
    P::setGaugeMoney(55);  // a stray value the next run must overwrite
    restart();
    startGame();
    EXPECT_EQ(firstBootDifferences(driver_->storeLines("Yugemi_"), kStart, driver_->now()), std::vector<std::string>{});
}

}  // namespace
