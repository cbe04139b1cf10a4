// One frame of the lab during a research with the assistant at work, the steam and the
// researcher's balloon, and one frame of the recipe book's grid scrolled to its middle (goal:
// each under 2 ms): the per-frame step and an offscreen render at 640 x 960 pixels, on the
// real game booted headless with the generated pictures.
#include <benchmark/benchmark.h>

#include "app/GameLayer.h"
#include "bench/game/BootedShell.h"
#include "engine/scene/TableView.h"
#include "lab/RecipeLayer.h"
#include "lab/StudyLayer.h"
#include "lab/StudyMainLayer.h"
#include "lab/StudyMainLayerTags.h"
#include "save/ResearchStore.h"
#include "save/StaffStore.h"
#include "save/TutorialStore.h"

namespace {

constexpr int kResearchSeconds = 3600;

struct RunningGame : BootedShell {
    RunningGame() : BootedShell("lab") { PrivateUserDefault::setTutorialStage(0); }
    void open(int tab)
    {
        shell()->changeLayer(GameLayer::kTagStoreLayer);
        shell()->changeLayer(tab);
        driver->runFrames(1);
    }
};

void BM_LabFrameDuringResearch(benchmark::State& state)
{
    RunningGame game;
    const int now = static_cast<int>(game.driver->now());
    PrivateUserDefault::setStudyRecipeNo(2);
    PrivateUserDefault::setStudyRecipeSuccess(1);
    PrivateUserDefault::setStudyRecipeSetTime(now);
    PrivateUserDefault::setStudyRecipeCompTime(now + kResearchSeconds);
    PrivateUserDefault::setResearchWorkerSetLevel(3);
    PrivateUserDefault::setResearchWorkerSetTime(now);
    game.open(GameLayer::kTagStudyLayer);
    auto* tab = dynamic_cast<StudyLayer*>(game.shell()->getStudyLayer());
    StudyMainLayer* lab = tab ? tab->getStudyMainLayer() : nullptr;
    if (!lab) {
        state.SkipWithError("no lab screen");
        return;
    }
    game.driver->runFrames(24 * 2);  // the steam up
    for (auto _ : state) {
        // The balloon lasts three seconds; a touch of the lab brings the next one.
        if (!lab->getChildByTag(StudyMainLayerTags::kSerif)) game.driver->touch({160, 300});
        game.step();
    }
}
BENCHMARK(BM_LabFrameDuringResearch)->Unit(benchmark::kMillisecond);

void BM_RecipeBookFrameScrolledToTheMiddle(benchmark::State& state)
{
    RunningGame game;
    for (int no = 1; no <= 100; no += 2) PrivateUserDefault::setPossessRecipe(1, no, 1);
    game.open(GameLayer::kTagRecipeLayer);
    auto* book = dynamic_cast<RecipeLayer*>(game.shell()->getRecipeLayer());
    if (!book) {
        state.SkipWithError("no recipe book");
        return;
    }
    engine::TableView* grid = book->grid();
    const engine::Point top = grid->contentOffset();
    grid->setContentOffset({0, top.y / 2});
    for (auto _ : state) game.step();
}
BENCHMARK(BM_RecipeBookFrameScrolledToTheMiddle)->Unit(benchmark::kMillisecond);

}  // namespace
