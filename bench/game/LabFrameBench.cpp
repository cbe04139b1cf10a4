// One frame of the lab during a research with the assistant at work, the steam and the
// researcher's balloon, and one frame of the recipe book's grid scrolled to its middle (goal:
// each under 2 ms): the per-frame step and an offscreen render at 640 x 960 pixels, on the
// real game booted headless with the generated pictures.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "app/GameApplication.h"
#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "catalogue/Catalogue.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/TableView.h"
#include "engine/testing/HeadlessDriver.h"
#include "lab/RecipeLayer.h"
#include "lab/StudyLayer.h"
#include "lab/StudyMainLayer.h"
#include "lab/StudyMainLayerTags.h"
#include "save/PrivateUserDefault.h"

namespace fs = std::filesystem;

namespace {

constexpr int kResearchSeconds = 3600;

struct RunningGame {
    fs::path dir;
    std::unique_ptr<engine::HeadlessDriver> driver;
    engine::Ptr<engine::OffscreenRenderer> frame;

    RunningGame()
    {
        engine::RenderSystem::start(false);
        dir = fs::temp_directory_path() / ("yugemi-bench-lab-" + std::to_string(std::random_device{}()));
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
        PrivateUserDefault::setTutorialStage(0);
        frame = engine::OffscreenRenderer::create();
    }
    ~RunningGame()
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
    void open(int tab)
    {
        shell()->changeLayer(GameLayer::kTagStoreLayer);
        shell()->changeLayer(tab);
        driver->runFrames(1);
    }
    void step()
    {
        driver->runFrames(1);
        frame->renderFrame();
        benchmark::DoNotOptimize(frame->pixel(0, 0));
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
