/*
 * Boots the game headless on a save in its own temporary folder, then touches past the title and
 * runs frames until the shell has started. Each step afterwards advances the driver one frame and
 * renders it offscreen.
 */
#include "bench/game/BootedShell.h"

#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>

#include "app/GameApplication.h"
#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "catalogue/Catalogue.h"
#include "engine/render/RenderSystem.h"
#include "save/StoreListeners.h"

namespace fs = std::filesystem;

namespace {
constexpr int64_t kClock = 1766502300;  // 2025-12-23, mid-morning in Japan
constexpr int kLoadingFrames = 300;
}  // namespace

BootedShell::BootedShell(const std::string& name, bool atTitle)
{
    engine::RenderSystem::start(false);
    dir = fs::temp_directory_path() / ("yugemi-bench-" + name + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    engine::DriverOptions options;
    options.savePath = (dir / "save.db").string();
    options.resourceDir = YUGEMI_RESOURCE_DIR;
    options.clockStart = kClock;
    driver = std::make_unique<engine::HeadlessDriver>([] { return std::make_unique<GameApplication>(); }, options);
    std::string error;
    if (!driver->boot(error)) throw std::runtime_error(error);
    driver->runFrames(1);
    frame = engine::OffscreenRenderer::create();
    if (atTitle) return;
    driver->touch({160, 240});
    // Stops at the first frame where the shell has started; the cap keeps a boot that never gets
    // there from looping for ever.
    for (int i = 0; i < kLoadingFrames && !(shell() && shell()->isStarted()); ++i) driver->runFrames(1);
    if (!shell()) throw std::runtime_error("no shell");
}

BootedShell::~BootedShell()
{
    // Members would otherwise outlive this body, so the renderer and driver are released by hand
    // before the folder holding the save is removed.
    frame.reset();
    driver.reset();
    Catalogue::destroyAll();
    PrivateUserDefault::setListener({});
    fs::remove_all(dir);
}

GameLayer* BootedShell::shell() const
{
    HelloWorld* main = HelloWorld::sharedHelloWorldLayer();
    // Null until the main layer exists, which the loading loop in the constructor relies on.
    return main ? dynamic_cast<GameLayer*>(main->getGameLayer()) : nullptr;
}

void BootedShell::step()
{
    driver->runFrames(1);
    frame->renderFrame();
    benchmark::DoNotOptimize(frame->pixel(0, 0));
}
