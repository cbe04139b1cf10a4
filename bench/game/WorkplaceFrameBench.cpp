// One frame of the investment screen while its chart grows, and one of the hiring list while it
// scrolls (goal: each under 2 ms): the per-frame step and an offscreen render at 640 x 960
// pixels, on the real game booted headless with the generated pictures and the shipped tables.
#include <benchmark/benchmark.h>

#include "app/GameLayer.h"
#include "bench/game/BootedShell.h"
#include "engine/runtime/Director.h"
#include "engine/scene/TableView.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "shop/StoreLayer.h"
#include "workplace/StoreEmployeeLayer.h"
#include "workplace/StoreInvestLayer.h"
#include "workplace/StoreInvestLayerTags.h"

namespace {

// Every department half way, so all four gauges have room to grow.
constexpr int kLevel = 5;
constexpr float kGaugeStart = 0.05f;
constexpr float kScrollStep = 8;

struct ShopScreens : BootedShell {
    ShopScreens() : BootedShell("workplace")
    {
        // Past the opening: no tutorial balloon over the frame.
        PrivateUserDefault::setTutorialProgress(1, 0, 2);
        PrivateUserDefault::setTutorialStage(0);
        for (int d = 1; d <= 4; ++d) {
            PrivateUserDefault::setLevelStore(d, kLevel);
            PrivateUserDefault::setFunctionStoreInvestItem(d, 1);
        }
        shell()->changeLayer(GameLayer::kTagRecipeLayer);
        shell()->changeLayer(GameLayer::kTagStoreLayer);
        driver->runFrames(1);
    }
    // Opens one of the shop tab's screens in place of the floor.
    engine::Node* open(int code)
    {
        auto* tab = dynamic_cast<StoreLayer*>(shell()->getChildByTag(GameLayer::kTagStoreLayer));
        if (!tab || !tab->createNextLayer(code)) return nullptr;
        tab->removeChildByTag(StoreLayer::kTagStoreMainLayer);
        driver->runFrames(1);
        frame->renderFrame();
        return tab->getChildByTag(code);
    }
};

void BM_InvestChartGrowing(benchmark::State& state)
{
    ShopScreens game;
    auto* screen = dynamic_cast<StoreInvestLayer*>(game.open(StoreLayer::kTagStoreInvestLayer));
    if (!screen) {
        state.SkipWithError("no investment screen");
        return;
    }
    for (auto _ : state) {
        // The growth, the level-up effect and the settling take 1.5 s; start again when done.
        if (screen->numberOfRunningActions() == 0) {
            for (int k = 0; k < 4; ++k)
                if (engine::Node* gauge = screen->getChildByTag(StoreInvestLayerTags::kTagGauge + k))
                    gauge->setScale(kGaugeStart);
            screen->redrawTriangle(true);
        }
        game.step();
    }
}
BENCHMARK(BM_InvestChartGrowing)->Unit(benchmark::kMillisecond);

void BM_HiringListScrolling(benchmark::State& state)
{
    ShopScreens game;
    auto* screen = dynamic_cast<StoreEmployeeLayer*>(game.open(StoreLayer::kTagStoreEmployeeLayer));
    engine::TableView* list = screen ? screen->list() : nullptr;
    if (!list) {
        state.SkipWithError("no hiring list");
        return;
    }
    const float top = list->minContainerOffset().y, bottom = list->maxContainerOffset().y;
    float y = top, step = kScrollStep;
    for (auto _ : state) {
        // Up and down the whole list, rows recycled as they leave the view.
        y += step;
        if (y > bottom || y < top) {
            step = -step;
            y += 2 * step;
        }
        list->setContentOffset({0, y});
        game.step();
    }
}
BENCHMARK(BM_HiringListScrolling)->Unit(benchmark::kMillisecond);

}  // namespace
