// One frame of the shop's main screen during a sale (goal: under 2 ms): the per-frame step
// (staff, sale timer, guests, steam particles, item rocking, the star show) and an offscreen
// render at 640 x 960 pixels, on the real game booted headless with the generated pictures.
// The headless step alone is measured too, with the store read from its table in memory and,
// as the baseline, read through SQLite on every call as it was before.
#include <benchmark/benchmark.h>

#include "app/GameLayer.h"
#include "bench/game/BootedShell.h"
#include "engine/runtime/Director.h"
#include "engine/store/KeyValueStore.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "shop/StoreMainLayer.h"
#include "shop/StoreMainLayerTags.h"

namespace {

constexpr int kSaleSeconds = 3600;
constexpr int kStars = 5;

struct ShopOnSale : BootedShell {
    ShopOnSale() : BootedShell("shop")
    {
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
        frame->renderFrame();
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
        if (!screen->getChildByTag(StoreMainLayerTags::kTagStar)) screen->showStarAnimation(kStars);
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
