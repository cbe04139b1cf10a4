// The frames a window draws, each beside its baseline: the title (logo, blinking line, steam)
// and the shop floor during a sale (its timer), drawn again only where they changed into the
// kept frame, against the same frames drawn whole. The frame's update runs in both; what
// differs is the drawing.
#include <benchmark/benchmark.h>

#include "app/GameLayer.h"
#include "bench/game/BootedShell.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"

namespace {

constexpr int kSaleSeconds = 3600;

void drawFrames(benchmark::State& state, BootedShell& game, bool inPart)
{
    double drawn = 0, frames = 0;
    const double framePixels = static_cast<double>(game.frame->width()) * game.frame->height();
    for (auto _ : state) {
        game.driver->runFrames(1);
        if (inPart) {
            for (const SDL_Rect& r : game.frame->renderFrameChanges()) drawn += static_cast<double>(r.w) * r.h;
        } else {
            game.frame->renderFrame();
            drawn += framePixels;
        }
        benchmark::DoNotOptimize(game.frame->pixel(0, 0));
        ++frames;
    }
    // The share of the frame's pixels drawn again, on average.
    state.counters["drawn"] = frames > 0 ? drawn / frames / framePixels : 0;
}

void titleFrames(benchmark::State& state, bool inPart)
{
    BootedShell title("title", true);
    title.driver->runFrames(48);  // the steam risen
    drawFrames(state, title, inPart);
}
void BM_TitleFrameDrawnInPart(benchmark::State& state)
{
    titleFrames(state, true);
}
void BM_TitleFrameDrawnWhole(benchmark::State& state)
{
    titleFrames(state, false);
}
BENCHMARK(BM_TitleFrameDrawnInPart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleFrameDrawnWhole)->Unit(benchmark::kMillisecond);

void shopFrames(benchmark::State& state, bool inPart)
{
    BootedShell shop("shop-redraw");
    PrivateUserDefault::setTutorialProgress(1, 0, 2);
    PrivateUserDefault::setTutorialStage(0);
    const int now = static_cast<int>(shop.driver->now());
    for (int n = 1; n <= 5; ++n) PrivateUserDefault::setStoreOnigiriNo(n, n);
    PrivateUserDefault::setStoreOnigiriCount(3);
    PrivateUserDefault::setStoreOnigiriPrice(100);
    PrivateUserDefault::setStoreOnigiriSetTime(now);
    PrivateUserDefault::setStoreOnigiriCompTime(now + kSaleSeconds);
    shop.shell()->changeLayer(GameLayer::kTagStudyLayer);
    shop.shell()->changeLayer(GameLayer::kTagStoreLayer);
    shop.driver->runFrames(24 * 4);
    // Every frame of a second: the timer's digits change in one of them.
    drawFrames(state, shop, inPart);
}
void BM_ShopSaleFrameDrawnInPart(benchmark::State& state)
{
    shopFrames(state, true);
}
void BM_ShopSaleFrameDrawnWhole(benchmark::State& state)
{
    shopFrames(state, false);
}
BENCHMARK(BM_ShopSaleFrameDrawnInPart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShopSaleFrameDrawnWhole)->Unit(benchmark::kMicrosecond);

}  // namespace
