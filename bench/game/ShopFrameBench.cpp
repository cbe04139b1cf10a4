// One frame of the shop's main screen during a sale (goal: under 2 ms): the per-frame step
// (staff, sale timer, guests, steam particles, item rocking, the star show) and an offscreen
// render at 640 x 960 pixels, on the real game booted headless with the generated pictures.
// The headless step alone is measured too, with the store read from its table in memory and,
// as the baseline, read through SQLite on every call as it was before.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "app/GameApplication.h"
#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "catalogue/Catalogue.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Director.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/HeadlessDriver.h"
#include "save/PrivateUserDefault.h"
#include "shop/StoreMainLayer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSaleSeconds = 3600;
constexpr int kStars = 5;

struct ShopOnSale {
    fs::path dir;
    std::unique_ptr<engine::HeadlessDriver> driver;
    engine::Ptr<engine::OffscreenRenderer> frame;

    ShopOnSale()
    {
        engine::RenderSystem::start(false);
        dir = fs::temp_directory_path() / ("yugemi-bench-shop-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        engine::DriverOptions options;
        options.savePath = (dir / "save.db").string();
        options.resourceDir = YUGEMI_RESOURCE_DIR;
        options.clockStart = 1766502300;
        driver = std::make_unique<engine::HeadlessDriver>([] { return std::make_unique<GameApplication>(); }, options);
        std::string error;
        if (!driver->boot(error)) throw std::runtime_error(error);
        driver->runFrames(1);
        driver->touch({160, 240});
        for (int i = 0; i < 300 && !(shell() && shell()->isStarted()); ++i) driver->runFrames(1);
        if (!shell()) throw std::runtime_error("no shell");
        // Past the opening: no tutorial balloon over the frame.
        PrivateUserDefault::setTutorialProgress(1, 0, 2);
        PrivateUserDefault::setTutorialStage(0);
        const int now = static_cast<int>(driver->now());
        for (int n = 1; n <= 5; ++n) PrivateUserDefault::setStoreOnigiriNo(n, n);
        PrivateUserDefault::setStoreOnigiriCount(3);
        PrivateUserDefault::setStoreOnigiriPrice(100);
        PrivateUserDefault::setStoreOnigiriSetTime(now);
        PrivateUserDefault::setStoreOnigiriCompTime(now + kSaleSeconds);
        shell()->changeLayer(GameLayer::kTagStudyLayer);
        shell()->changeLayer(GameLayer::kTagStoreLayer);
        driver->runFrames(24 * 4);  // guests out, steam up
        frame = engine::OffscreenRenderer::create();
        frame->renderFrame();
    }
    ~ShopOnSale()
    {
        frame.reset();
        driver.reset();
        Catalogue::destroyAll();
        PrivateUserDefault::setListener({});
        fs::remove_all(dir);
    }
    GameLayer* shell() const
    {
        HelloWorld* main = HelloWorld::sharedHelloWorldLayer();
        return main ? dynamic_cast<GameLayer*>(main->getGameLayer()) : nullptr;
    }
    StoreMainLayer* screen() const
    {
        std::string error;
        return dynamic_cast<StoreMainLayer*>(driver->find("1/3/3", error));
    }
};

void BM_ShopFrameDuringSale(benchmark::State& state)
{
    ShopOnSale shop;
    StoreMainLayer* screen = shop.screen();
    if (!screen) {
        state.SkipWithError("no shop screen");
        return;
    }
    for (auto _ : state) {
        // The star show lasts 6.5 s; start it again whenever it has ended.
        if (!screen->getChildByTag(StoreMainLayer::kTagStar)) screen->showStarAnimation(kStars);
        shop.driver->runFrames(1);
        shop.frame->renderFrame();
        benchmark::DoNotOptimize(shop.frame->pixel(0, 0));
    }
}
BENCHMARK(BM_ShopFrameDuringSale)->Unit(benchmark::kMillisecond);

// The frame without its drawing (and without the star show, which a sale start plays once):
// what a headless run spends on each frame.
void shopFrameStep(benchmark::State& state, bool readsFromFile)
{
    ShopOnSale shop;
    StoreMainLayer* screen = shop.screen();
    if (!screen) {
        state.SkipWithError("no shop screen");
        return;
    }
    engine::KeyValueStore::shared()->setReadsFromFile(readsFromFile);
    // The counter at work as it is most of the time: the timer, the staff, guests and steam.
    for (auto _ : state) shop.driver->runFrames(1);
    engine::KeyValueStore::shared()->setReadsFromFile(false);
}
void BM_HeadlessShopFrame(benchmark::State& state)
{
    shopFrameStep(state, false);
}
void BM_HeadlessShopFrameReadingThroughSqlite(benchmark::State& state)
{
    shopFrameStep(state, true);
}
BENCHMARK(BM_HeadlessShopFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessShopFrameReadingThroughSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace
