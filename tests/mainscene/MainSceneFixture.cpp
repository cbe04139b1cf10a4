/*
 * Boots the whole game headless for the main scene tests, each on a save of its own in a temporary
 * directory. SetUp boots to the title, startGame taps through it and steps frames until loading is
 * over, and restart starts the game again on the same save. Missing resources reported along the
 * way are collected and fail the test in TearDown.
 */
#include "tests/mainscene/MainSceneFixture.h"

#include <algorithm>

#include "app/GameApplication.h"
#include "app/HelloWorld.h"
#include "app/NowLoadingLayer.h"
#include "bridge/NativeInterface.h"
#include "catalogue/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Director.h"
#include "save/PrivateUserDefault.h"

void MainSceneFixture::SetUp()
{
    engine::RenderSystem::start(false);
    // The process id and test name keep tests that run in parallel out of each other's save;
    // leftovers under the same name are removed before use.
    dir_ = std::filesystem::temp_directory_path() /
           ("yugemi-mainscene-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Installed before boot so that whatever is missing during start-up is recorded too.
    engine::setMissingListener([this](const std::string& kind, const std::string& name) {
        missing_.push_back(kind + " " + name);
    });
    boot();
}

void MainSceneFixture::TearDown()
{
    // The game goes first, while the catalogues and listeners it may use still exist. The missing
    // listener captures this fixture and must be detached before the fixture dies.
    driver_.reset();
    Catalogue::destroyAll();
    PrivateUserDefault::setListener({});
    engine::setMissingListener(nullptr);
    engine::resetMissingReports();
    NativeInterface::reset();
    std::filesystem::remove_all(dir_);
    // The message is evaluated only on failure, when the list has an entry, so front() is never
    // called on an empty list.
    EXPECT_TRUE(missing_.empty()) << missing_.front();
}

void MainSceneFixture::boot()
{
    engine::DriverOptions options;
    options.savePath = (dir_ / "save.db").string();
    options.resourceDir = YUGEMI_RESOURCE_DIR;
    options.clockStart = kStart;
    driver_ = std::make_unique<engine::HeadlessDriver>([] { return std::make_unique<GameApplication>(); }, options);
    // A restart stays in one process, so static state that a real exit would discard is dropped
    // here by hand.
    driver_->setRestartHook([] {
        Catalogue::destroyAll();
        PrivateUserDefault::setListener({});
    });
    std::string error;
    ASSERT_TRUE(driver_->boot(error)) << error;
    driver_->runFrames(1);
}

void MainSceneFixture::restart()
{
    std::string error;
    ASSERT_TRUE(driver_->restart(error)) << error;
    driver_->runFrames(1);
}

void MainSceneFixture::tapTitle()
{
    driver_->touch({160, 240});
    driver_->runFrames(1);
}

void MainSceneFixture::startGame()
{
    tapTitle();
    // Testing loading() alone would end the loop at once, because it is also null while the title
    // is showing and no main layer exists. The frame limit turns a hang into a failure.
    for (int i = 0; i < kLoadingFrames && (!main() || loading()); ++i) driver_->runFrames(1);
    ASSERT_NE(main(), nullptr);
    ASSERT_EQ(loading(), nullptr) << "loading has not finished";
}

HelloWorld* MainSceneFixture::main() const { return HelloWorld::sharedHelloWorldLayer(); }

NowLoadingLayer* MainSceneFixture::loading() const
{
    HelloWorld* m = main();
    return m ? dynamic_cast<NowLoadingLayer*>(m->getChildByTag(HelloWorld::kTagNowLoading)) : nullptr;
}

std::vector<std::string> MainSceneFixture::calls() { return NativeInterface::takeCalls(); }

bool MainSceneFixture::has(const std::vector<std::string>& v, const std::string& s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

int MainSceneFixture::count(const std::vector<std::string>& v, const std::string& s)
{
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}
