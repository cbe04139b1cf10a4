// The star rating of a set against the time budget of one frame at 24 frames a second.
#include <benchmark/benchmark.h>

#include "catalogue/Catalogue.h"
#include "common/CommonFunction.h"
#include "engine/runtime/Director.h"

namespace {

constexpr double kFrameBudgetMicroseconds = 1e6 / 24;

void loadCatalogue()
{
    static bool loaded = false;
    if (loaded) return;
    auto& files = engine::Director::instance().files();
    files.setRoots({YUGEMI_RESOURCE_DIR});
    files.setSearchPaths({"iphonehd", "particle"});
    Catalogue::createAll();
    loaded = true;
}

// An ordinary set runs every test before it falls through to three stars: the worst case.
void BM_CalcStarOrdinarySet(benchmark::State& state)
{
    loadCatalogue();
    int n = 0;
    for (auto _ : state) {
        int set[5] = {1 + n % 7, 3, 11, 13, 17};
        benchmark::DoNotOptimize(CommonFunction::calcStar(set));
        ++n;
    }
    state.counters["frame_budget_us"] = kFrameBudgetMicroseconds;
}
BENCHMARK(BM_CalcStarOrdinarySet)->Unit(benchmark::kMicrosecond);

// A set holding item 100 answers at the first test: the best case.
void BM_CalcStarCrowningItem(benchmark::State& state)
{
    loadCatalogue();
    for (auto _ : state) benchmark::DoNotOptimize(CommonFunction::calcStar(100, 1, 2, 3, 4));
    state.counters["frame_budget_us"] = kFrameBudgetMicroseconds;
}
BENCHMARK(BM_CalcStarCrowningItem)->Unit(benchmark::kMicrosecond);

}  // namespace
