/*
 * Boots the whole game in this process on a headless driver and moves it on frame by frame. Setup
 * makes a folder for the save, starts listening for missing assets and boots to the title; helpers
 * then tap, look up nodes and run frames so that the effects of a touch can be seen. Main layer,
 * loading layer and running scene are looked up afresh on each call, so nothing stale is held
 * across a restart. Teardown drops the driver before the game's state and fails the test if an
 * asset was missing.
 */
#include "tests/support/GameSession.h"

#include <algorithm>

#include "app/GameApplication.h"
#include "app/HelloWorld.h"
#include "app/NowLoadingLayer.h"
#include "bridge/NativeInterface.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Director.h"
#include "kit/TutorialGuide.h"
#include "tutorial/TutorialStage.h"

void GameSession::SetUp()
{
    engine::RenderSystem::start(false);
    dir_ = std::filesystem::temp_directory_path() /
           ("yugemi-session-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Set before boot so that assets missed during start-up are collected too. The listener
    // captures this fixture and must be removed before the fixture is gone.
    engine::setMissingListener(
        [this](const std::string& kind, const std::string& name) { missing_.push_back(kind + " " + name); });
    boot();
}

void GameSession::TearDown()
{
    // The driver goes before the game state it runs on and before the folder that holds its save
    // file.
    driver_.reset();
    GameApplication::resetGameState();
    engine::AudioEngine::shared().clearCalls();
    engine::setMissingListener(nullptr);
    engine::resetMissingReports();
    std::filesystem::remove_all(dir_);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(missing_.empty()) << missing_.front();
}

void GameSession::boot()
{
    engine::DriverOptions options;
    options.savePath = (dir_ / "save.db").string();
    options.resourceDir = YUGEMI_RESOURCE_DIR;
    options.clockStart = kStart;
    driver_ = std::make_unique<engine::HeadlessDriver>([] { return std::make_unique<GameApplication>(); }, options);
    driver_->setRestartHook(&GameApplication::resetGameState);
    driver_->setCaptureHook([](const std::string& file) {
        auto renderer = engine::OffscreenRenderer::create();
        if (!renderer) return false;
        renderer->renderFrame();
        return renderer->savePng(file);
    });
    std::string error;
    ASSERT_TRUE(driver_->boot(error)) << error;
    driver_->runFrames(1);
}

void GameSession::restart()
{
    std::string error;
    // A failed ASSERT returns from this function only; the caller carries on.
    ASSERT_TRUE(driver_->restart(error)) << error;
    driver_->runFrames(1);
}

void GameSession::tapTitle()
{
    driver_->touch({160, 240});
    driver_->runFrames(1);
}

void GameSession::startGame()
{
    tapTitle();
    // loading() is also null while there is no main layer, so main() has to be tested first, or
    // the loop would stop at once on the title. The frame limit turns a hang into a failure below.
    for (int i = 0; i < kLoadingFrames && (!main() || loading()); ++i) driver_->runFrames(1);
    ASSERT_NE(main(), nullptr);
    ASSERT_EQ(loading(), nullptr) << "loading has not finished";
}

void GameSession::skipOpening()
{
    TutorialGuide::endStage(Tutorial::kOpening);
    driver_->runFrames(1);
}

void GameSession::tap(const std::string& path)
{
    std::string error;
    ASSERT_TRUE(driver_->tap(path, error)) << path << ": " << error;
    driver_->runFrames(1);
}

engine::Node* GameSession::find(const std::string& path) const
{
    std::string error;
    return driver_->find(path, error);
}

namespace {
engine::Node* shownBelow(engine::Node& node, const std::string& kind)
{
    // A hidden node ends the search of its whole branch, so a visible child under a hidden parent
    // is not found. A node is tested before its children.
    if (!node.isVisible()) return nullptr;
    if (node.kind() == kind) return &node;
    for (const auto& child : node.children())
        if (engine::Node* found = shownBelow(*child, kind)) return found;
    return nullptr;
}
}  // namespace

engine::Node* GameSession::shownKind(const std::string& kind) const
{
    engine::Node* scene = engine::Director::instance().runningScene();
    return scene ? shownBelow(*scene, kind) : nullptr;
}

HelloWorld* GameSession::main() const
{
    return HelloWorld::sharedHelloWorldLayer();
}

NowLoadingLayer* GameSession::loading() const
{
    HelloWorld* m = main();
    // Null before the main layer exists, when no child carries the tag, and when the child is of
    // another type.
    return m ? dynamic_cast<NowLoadingLayer*>(m->getChildByTag(HelloWorld::kTagNowLoading)) : nullptr;
}

std::vector<std::string> GameSession::calls()
{
    return NativeInterface::takeCalls();
}
std::vector<std::string> GameSession::sounds()
{
    return engine::AudioEngine::shared().takeCalls();
}

bool GameSession::has(const std::vector<std::string>& v, const std::string& s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

int GameSession::count(const std::vector<std::string>& v, const std::string& s)
{
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}
