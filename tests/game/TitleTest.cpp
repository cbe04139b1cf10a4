/*
 * Boots the whole application in a headless driver and checks the title screen by what can be
 * observed from outside: its nodes, the recorded bridge and sound calls, and the stored settings.
 * The fixture supplies an empty save folder and a fixed clock start, then boots and runs one frame
 * before the test body begins. Reading the recorded calls also empties the record, so a test that
 * wants only the effect of its own step first takes and drops the earlier calls.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameApplication.h"
#include "bridge/NativeInterface.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Director.h"
#include "engine/testing/HeadlessDriver.h"
#include "save/PrivateUserDefault.h"

namespace {

// The real application booted headless on a fresh store, at the title.
class TitleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::RenderSystem::start(false);
        // The process id and the test name keep test programs running side by side out of each
        // other's save folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("yugemi-title-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // Installed before the boot so that assets asked for during start-up are recorded too. It
        // captures this, so TearDown must remove it before the fixture is destroyed.
        engine::setMissingListener([this](const std::string& kind, const std::string& name) {
            missing_.push_back(kind + " " + name);
        });
        boot();
    }
    void TearDown() override
    {
        // The application goes first, while the folder holding its save file still exists.
        driver_.reset();
        engine::setMissingListener(nullptr);
        engine::resetMissingReports();
        NativeInterface::reset();
        std::filesystem::remove_all(dir_);
    }
    void boot()
    {
        engine::DriverOptions options;
        options.savePath = (dir_ / "save.db").string();
        options.resourceDir = YUGEMI_RESOURCE_DIR;
        options.clockStart = kStart;
        driver_ = std::make_unique<engine::HeadlessDriver>([] { return std::make_unique<GameApplication>(); },
                                                           options);
        std::string error;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(driver_->boot(error)) << error;
        driver_->runFrames(1);
    }
    void tap(const std::string& path)
    {
        std::string error;
        ASSERT_TRUE(driver_->tap(path, error)) << error;
        driver_->runFrames(1);
    }
    std::vector<std::string> calls() { return NativeInterface::takeCalls(); }
    std::vector<std::string> sounds() { return engine::AudioEngine::shared().takeCalls(); }
    static bool has(const std::vector<std::string>& v, const std::string& s)
    {
        return std::find(v.begin(), v.end(), s) != v.end();
    }

    static constexpr int64_t kStart = 1766502300;
    std::filesystem::path dir_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    std::vector<std::string> missing_;
};

TEST_F(TitleTest, TitleShowsEveryElementWithNoMissingAsset)
{
    std::string error;
    for (const char* path : {"1", "2", "4", "7", "8", "3", "11/19", "11/20", "11/21"})
        EXPECT_NE(driver_->find(path, error), nullptr) << path << ": " << error;
    EXPECT_EQ(driver_->find("11/22", error), nullptr) << "the help icon is not shown in portrait";
    // The message is built only on failure, so front() is not reached when the list is empty.
    EXPECT_TRUE(missing_.empty()) << missing_.front();
}

TEST_F(TitleTest, EnteringTheTitleCallsTheActivityAndStartsItsMusic)
{
    // The boot's calls were taken by nobody yet.
    auto c = calls();
    EXPECT_TRUE(has(c, "showAd(true)"));
    EXPECT_TRUE(has(c, "showGenuineAd(0)"));
    EXPECT_TRUE(has(c, "showIconAd(1)"));
    // Matches the start of the call only; the arguments after the first two are left open.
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
    std::string error;
    // The restart keeps the save folder, so the application has to read the switch back from the
    // store. The second tap below then proves that the stored state can be turned on again.
    ASSERT_TRUE(driver_->restart(error)) << error;
    driver_->runFrames(1);
    EXPECT_FALSE(has(sounds(), "music BGM_Title.mp3 loop")) << "music stays off after a restart";
    tap("11/19");
    EXPECT_TRUE(PrivateUserDefault::getSound());
    EXPECT_TRUE(has(sounds(), "music BGM_Title.mp3 loop"));
}

TEST_F(TitleTest, IconsMakeTheirBridgeCalls)
{
    calls();
    tap("11/20");
    // Compares the complete list, so an extra call or another order fails as well. That is why the
    // boot's calls are dropped first.
    EXPECT_EQ(calls(), (std::vector<std::string>{"reportFlurryWithEvent(\"T_TWITTER\")",
                                                 "launchTwitter(1, 0, \"m\", \"\")"}));
    tap("11/21");
    EXPECT_EQ(calls(), (std::vector<std::string>{"showAppliPromotion()", "reportFlurryWithEvent(\"T_RECOMMEND_ICON\")"}));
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
    // These 48 frames are what moves the clock on by the two whole seconds expected in the stored
    // time below.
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
    // Drops the calls made by the switch and by going to the background, leaving only those of the
    // return.
    sounds();
    driver_->enterForeground();
    EXPECT_FALSE(has(sounds(), "music-resume"));
}

}  // namespace
