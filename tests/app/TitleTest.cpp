/*
 * Boots the application to its title and checks its elements, the calls it makes to the platform,
 * its sounds, and its behaviour on restart and in the background. Taps go to the icons under 11,
 * while a touch elsewhere starts the game. Reading calls() or sounds() empties the record, so
 * tests that care about one action read it once beforehand.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Director.h"
#include "save/SettingsStore.h"
#include "tests/support/GameSession.h"

namespace {

// The real application booted headless on a fresh store, at the title.
class TitleTest : public GameSession {};

TEST_F(TitleTest, TitleShowsEveryElementWithNoMissingAsset)
{
    for (const char* path : {"1", "2", "4", "7", "8", "3", "11/19", "11/20", "11/21"})
        EXPECT_NE(find(path), nullptr) << path;
    EXPECT_EQ(find("11/22"), nullptr) << "the help icon is not shown in portrait";
}

TEST_F(TitleTest, EnteringTheTitleCallsTheActivityAndStartsItsMusic)
{
    // The boot's calls were taken by nobody yet.
    auto c = calls();
    EXPECT_TRUE(has(c, "showAd(true)"));
    EXPECT_TRUE(has(c, "showGenuineAd(0)"));
    EXPECT_TRUE(has(c, "showIconAd(1)"));
    // Only the beginning is compared; the remaining arguments are left open.
    bool amoad = std::any_of(c.begin(), c.end(), [](auto& s) { return s.rfind("setAmoadButton(0, true, ", 0) == 0; });
    EXPECT_TRUE(amoad);
    EXPECT_TRUE(has(sounds(), "music BGM_Title.mp3 loop"));
}

TEST_F(TitleTest, SoundSwitchStoresItsStateAcrossRestarts)
{
    sounds();
    tap("11/19");
    EXPECT_FALSE(PrivateUserDefault::getSound());
    EXPECT_TRUE(has(sounds(), "music-stop"));
    // The store outlives the restart, so the new boot has to read the switch as off and start no
    // music.
    restart();
    EXPECT_FALSE(has(sounds(), "music BGM_Title.mp3 loop")) << "music stays off after a restart";
    tap("11/19");
    EXPECT_TRUE(PrivateUserDefault::getSound());
    EXPECT_TRUE(has(sounds(), "music BGM_Title.mp3 loop"));
}

TEST_F(TitleTest, IconsMakeTheirBridgeCalls)
{
    calls();
    tap("11/20");
    // Comparing the whole list fixes the order of the calls and rules out extra ones.
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"reportFlurryWithEvent(\"T_TWITTER\")", "launchTwitter(1, 0, \"m\", \"\")"}));
    tap("11/21");
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"showAppliPromotion()", "reportFlurryWithEvent(\"T_RECOMMEND_ICON\")"}));
    driver_->backKey();
    EXPECT_EQ(calls(), (std::vector<std::string>{"showExitAd()"}));
}

TEST_F(TitleTest, TouchOutsideTheIconsStartsTheGame)
{
    calls();
    sounds();
    driver_->touch({160, 100});
    auto c = calls();
    EXPECT_TRUE(has(c, "reportFlurryWithEvent(\"T_GAME_START\")"));
    auto s = sounds();
    EXPECT_TRUE(has(s, "music-stop"));
    EXPECT_TRUE(has(s, "effect SE_Button_3.mp3"));
}

TEST_F(TitleTest, BackgroundOnTheTitlePausesTheDirectorAndStoresTheTime)
{
    sounds();
    // At 24 frames a second, 48 frames move the clock on by two seconds, which is why the stored
    // time below is kStart + 2.
    driver_->runFrames(48);
    driver_->enterBackground();
    auto& director = engine::Director::instance();
    EXPECT_TRUE(director.isPaused());
    EXPECT_FALSE(director.isAnimating());
    EXPECT_TRUE(has(sounds(), "music-pause"));
    EXPECT_EQ(PrivateUserDefault::getPreviousTime(), kStart + 2);
    driver_->enterForeground();
    EXPECT_FALSE(director.isPaused());
    EXPECT_TRUE(director.isAnimating());
    EXPECT_TRUE(has(sounds(), "music-resume"));
}

TEST_F(TitleTest, ForegroundWithSoundOffLeavesTheMusicPaused)
{
    tap("11/19");
    driver_->enterBackground();
    // Clears what the switch and the pause left, so that only the return to the foreground is
    // judged.
    sounds();
    driver_->enterForeground();
    EXPECT_FALSE(has(sounds(), "music-resume"));
}

}  // namespace
