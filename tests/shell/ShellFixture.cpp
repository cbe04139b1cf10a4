/*
 * Runs the game in a headless driver for each test, with the tab screens replaced by probes that
 * count how many were built and are still alive. SetUp() boots into a fresh save folder and stops
 * after one frame; a test that needs the shell calls startGame() first, and then drives it with
 * taps on node paths. Resources reported missing are collected along the way. TearDown() destroys
 * the game and then fails the test if a probe survived or anything was missing.
 */
#include "tests/shell/ShellFixture.h"

#include <algorithm>

#include "app/GameApplication.h"
#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "app/TabScreenFactory.h"
#include "bridge/NativeInterface.h"
#include "catalogue/Catalogue.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/MenuItemSprite.h"
#include "save/PrivateUserDefault.h"

int ProbeScreen::alive = 0;
int ProbeScreen::built = 0;

engine::Ptr<ProbeScreen> ProbeScreen::create(int tag)
{
    return engine::makeObject<ProbeScreen>(tag);
}

bool ProbeScreen::init(int tag)
{
    if (!Layer::init()) return false;
    screenTag = tag;
    // Counts from 1, so a nonzero serial marks a probe whose init() succeeded. The destructor
    // relies on this: a probe that failed earlier was never added to alive and must not be
    // subtracted.
    serial = ++built;
    ++alive;
    return true;
}

ProbeScreen::~ProbeScreen()
{
    if (serial) --alive;
}

void ProbeScreen::update(float)
{
    ++updates;
}

void ShellFixture::SetUp()
{
    engine::RenderSystem::start(false);
    ProbeScreen::alive = ProbeScreen::built = 0;
    // Has to come before boot(), so that the game finds the probes in place whenever it builds a
    // tab.
    useProbes({GameLayer::kTagStoreLayer, GameLayer::kTagStudyLayer, GameLayer::kTagRecipeLayer,
               GameLayer::kTagMigrantLayer});
    // Process id and test name together keep tests that run in parallel off each other's save
    // file.
    dir_ = std::filesystem::temp_directory_path() / ("yugemi-shell-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::setMissingListener(
        [this](const std::string& kind, const std::string& name) { missing_.push_back(kind + " " + name); });
    engine::DriverOptions options;
    options.savePath = (dir_ / "save.db").string();
    options.resourceDir = YUGEMI_RESOURCE_DIR;
    options.clockStart = kStart;
    driver_ = std::make_unique<engine::HeadlessDriver>([] { return std::make_unique<GameApplication>(); }, options);
    // A restart stays in the same process, so static state that would otherwise carry over is
    // dropped by hand, as in TearDown().
    driver_->setRestartHook([] {
        Catalogue::destroyAll();
        PrivateUserDefault::setListener({});
    });
    std::string error;
    ASSERT_TRUE(driver_->boot(error)) << error;
    driver_->runFrames(1);
}

void ShellFixture::TearDown()
{
    // The driver goes first because it owns the game: its screens must be gone before the probes
    // are counted, and the missing listener is still there for reports made on the way out.
    driver_.reset();
    TabScreenFactory::setBuilderForTests(nullptr);
    Catalogue::destroyAll();
    PrivateUserDefault::setListener({});
    engine::setMissingListener(nullptr);
    engine::resetMissingReports();
    NativeInterface::reset();
    std::filesystem::remove_all(dir_);
    EXPECT_EQ(ProbeScreen::alive, 0) << "a screen outlived the game";
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(missing_.empty()) << missing_.front();
}

void ShellFixture::useProbes(const std::vector<int>& tags)
{
    probeTags_ = tags;
    // The builder keeps its own copy of the tags, since it is called long after this function has
    // returned. It gives nullptr for a tag that is not to be probed.
    TabScreenFactory::setBuilderForTests(
        [tags](int tag) -> engine::Ptr<engine::Node> {
            if (std::find(tags.begin(), tags.end(), tag) == tags.end()) return nullptr;
            return ProbeScreen::create(tag);
        },
        lists_);
}

void ShellFixture::useLists(std::function<engine::Ptr<engine::Node>(int tag)> lists)
{
    lists_ = std::move(lists);
    // The factory takes both builders in one call, so new lists mean registering the current
    // probes again.
    useProbes(probeTags_);
}

void ShellFixture::startGame()
{
    driver_->touch({160, 240});
    // Steps one frame at a time and stops as soon as the shell has started. kLoadingFrames bounds
    // the wait, so a load that hangs fails the checks below instead of looping forever.
    for (int i = 0; i < kLoadingFrames && !(shell() && shell()->isStarted()); ++i) driver_->runFrames(1);
    ASSERT_NE(shell(), nullptr) << "no shell after loading";
    ASSERT_TRUE(shell()->isStarted());
    driver_->runFrames(1);
}

void ShellFixture::restartGame()
{
    std::string error;
    // The assertion leaves this function on failure, so startGame() is not tried on a game that
    // did not come back.
    ASSERT_TRUE(driver_->restart(error)) << error;
    driver_->runFrames(1);
    startGame();
}

GameLayer* ShellFixture::shell() const
{
    // Gives nullptr while there is no main layer, and also while its game layer is absent or of
    // another type; startGame() polls on that.
    HelloWorld* main = HelloWorld::sharedHelloWorldLayer();
    return main ? dynamic_cast<GameLayer*>(main->getGameLayer()) : nullptr;
}

ProbeScreen* ShellFixture::probe(int tag) const
{
    // A real screen under this tag also gives nullptr, because the cast accepts probes alone.
    return shell() ? dynamic_cast<ProbeScreen*>(shell()->getChildByTag(tag)) : nullptr;
}

engine::Node* ShellFixture::find(const std::string& path) const
{
    std::string error;
    return driver_->find(path, error);
}

void ShellFixture::tap(const std::string& path)
{
    std::string error;
    ASSERT_TRUE(driver_->tap(path, error)) << path << ": " << error;
    // One frame passes after the tap, so callers look at the state that follows it.
    driver_->runFrames(1);
}

bool ShellFixture::visible(const std::string& path) const
{
    engine::Node* node = find(path);
    // An unknown path is a failure of its own. Without this, a test expecting something hidden
    // would pass on a misspelled path.
    EXPECT_NE(node, nullptr) << path;
    return node && node->isVisible();
}

std::string ShellFixture::text(const std::string& path) const
{
    engine::Node* node = find(path);
    EXPECT_NE(node, nullptr) << path;
    return node ? node->describe() : "";
}

std::vector<std::string> ShellFixture::sounds()
{
    return engine::AudioEngine::shared().takeCalls();
}
std::vector<std::string> ShellFixture::calls()
{
    return NativeInterface::takeCalls();
}

bool ShellFixture::has(const std::vector<std::string>& v, const std::string& s)
{
    // Compares whole entries, so a call has to be given with its arguments exactly as recorded.
    return std::find(v.begin(), v.end(), s) != v.end();
}
