// Peak memory (resident set) of a headless session that draws the game's screens offscreen,
// as `shot` does: one session that draws the shop once, one that draws every screen built so
// far once (title, loading, shop, set builder, confirmation, the shop during a sale, result,
// objective present, task menu, help and objective lists, reward tab, lab, recipe book). Each runs in a child
// process of its own, now and as the baseline: the same session where each drawing also holds,
// for every picture file it draws, the whole file decoded and a renderer texture of it, as the
// offscreen renderer did before (two copies of each whole sheet, on top of what it holds now).
// Without pictures that cost is about the same either way: fonts, tables, the store.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Director.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/HeadlessDriver.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kClock = 1766502300;

class Session {
public:
    Session(const fs::path& dir, bool secondCopy) : secondCopy_(secondCopy)
    {
        engine::DriverOptions options;
        options.savePath = (dir / "save.db").string();
        options.resourceDir = YUGEMI_RESOURCE_DIR;
        options.clockStart = kClock;
        driver_ = std::make_unique<engine::HeadlessDriver>([] { return std::make_unique<GameApplication>(); }, options);
        driver_->setRestartHook(&GameApplication::resetGameState);
        std::string error;
        ok_ = driver_->boot(error);
        frames(1);
    }
    ~Session()
    {
        driver_.reset();
        GameApplication::resetGameState();
    }
    bool ok() const { return ok_; }
    void frames(int n) { driver_->runFrames(n); }
    void touch(float x, float y) { driver_->touch({x, y}); }
    void tap(const std::string& path)
    {
        std::string error;
        if (!driver_->tap(path, error) && ok_) {
            // The first step that could not be played, for the report.
            std::fprintf(stderr, "session_memory_bench: cannot tap %s: %s\n", path.c_str(), error.c_str());
            ok_ = false;
        }
        frames(1);
    }
    void sleep(double seconds) { driver_->sleep(seconds); }
    // Played in: the first boot done and the tutorial's opening over, started again at the title,
    // so the screens answer taps instead of the opening's balloons.
    void pastTheOpening()
    {
        touch(160, 240);
        frames(300);
        driver_->store().setInt("Yugemi_TutorialProgress_1_0", 2);
        driver_->store().setInt("Yugemi_TutorialStage", 0);
        frames(2);
        std::string error;
        if (!driver_->restart(error)) {
            std::fprintf(stderr, "session_memory_bench: cannot start again: %s\n", error.c_str());
            ok_ = false;
        }
        frames(1);
    }
    // One frame drawn as `shot` draws it, with a renderer of its own.
    void draw()
    {
        engine::Ptr<engine::OffscreenRenderer> frame = engine::OffscreenRenderer::create();
        if (!frame) {
            ok_ = false;
            return;
        }
        frame->renderFrame();
        if (!secondCopy_) return;
        engine::PictureUses pictures;
        engine::Director::instance().sceneToDraw()->collectPictures(pictures);
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
        std::vector<SDL_Surface*> decoded;
        std::vector<SDL_Texture*> textures;
        for (const auto& [path, frames] : pictures.files) {
            SDL_Surface* loaded = IMG_Load(path.c_str());
            if (!loaded) continue;
            decoded.push_back(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
            SDL_FreeSurface(loaded);
            if (decoded.back()) textures.push_back(SDL_CreateTextureFromSurface(renderer, decoded.back()));
        }
        for (SDL_Texture* t : textures)
            if (t) SDL_DestroyTexture(t);
        for (SDL_Surface* s : decoded)
            if (s) SDL_FreeSurface(s);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }

private:
    std::unique_ptr<engine::HeadlessDriver> driver_;
    bool secondCopy_;
    bool ok_ = false;
};

void toTheShop(Session& s)
{
    s.touch(160, 240);
    s.frames(300);
}

void drawTheShop(Session& s)
{
    toTheShop(s);
    s.draw();
}

void drawEveryScreen(Session& s)
{
    s.pastTheOpening();
    s.draw();  // the title
    s.touch(160, 240);
    s.frames(60);
    s.draw();  // loading
    s.frames(240);
    s.draw();  // the shop
    s.tap("\"shop_btn_make_1.png\"");
    s.frames(30);
    for (int i = 0; i < 5; ++i) {
        s.tap("\"tmp_recipe_piece.png\"");  // the first item of the list
        s.frames(3);
    }
    s.frames(30);
    s.draw();  // the set builder
    s.tap("1/3/7/8/1");
    s.frames(10);
    s.draw();  // the confirmation
    s.tap("\"tmp_btn_yes.png\"");
    s.frames(48);
    s.draw();  // the shop during the sale
    s.sleep(3600);
    s.frames(2);
    s.tap("\"shop_btn_get.png\"");
    s.frames(30);
    s.draw();  // the result
    s.touch(160, 240);
    s.frames(10);
    s.draw();  // the objective's present
    s.touch(160, 240);
    s.frames(5);
    s.tap("1/19/18");
    s.draw();  // the task menu
    s.tap("1/21/8/5");
    s.draw();  // the help list
    s.tap("1/22/\"tmp_btn_back.png\"");
    s.tap("1/21/8/6");
    s.draw();  // the objective list
    s.tap("1/23/\"tmp_btn_back.png\"");
    s.tap("1/21/4/1");
    s.tap("\"main_btn_cm.png\"");
    s.frames(24);
    s.draw();  // the reward tab
    s.tap("\"main_btn_study.png\"");
    s.frames(24);
    s.draw();  // the lab
    s.tap("\"main_btn_recipe.png\"");
    s.frames(24);
    s.draw();  // the recipe book
}

// Runs the session in a child process; its peak resident set in MiB, or -1 when it failed.
double peakOfSession(void (*play)(Session&), bool secondCopy)
{
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        fs::path dir = fs::temp_directory_path() / ("yugemi-memory-" + std::to_string(getpid()));
        fs::create_directories(dir);
        double peak = -1;
        {
            engine::RenderSystem::start(false);
            Session session(dir, secondCopy);
            if (session.ok()) play(session);
            rusage usage{};
            if (session.ok() && getrusage(RUSAGE_SELF, &usage) == 0) peak = usage.ru_maxrss / 1024.0;
        }
        fs::remove_all(dir);
        ssize_t written = write(fds[1], &peak, sizeof peak);
        _exit(written == sizeof peak ? 0 : 1);
    }
    close(fds[1]);
    double peak = -1;
    if (read(fds[0], &peak, sizeof peak) != sizeof peak) peak = -1;
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return peak;
}

void measure(benchmark::State& state, void (*play)(Session&), bool secondCopy)
{
    double peak = -1;
    for (auto _ : state) peak = peakOfSession(play, secondCopy);
    if (peak < 0) state.SkipWithError("the session did not play through");
    state.counters["peak_MiB"] = peak;
}

void SessionDrawingTheShop(benchmark::State& s)
{
    measure(s, drawTheShop, false);
}
void SessionDrawingTheShopWithSecondCopies(benchmark::State& s)
{
    measure(s, drawTheShop, true);
}
void SessionDrawingEveryScreen(benchmark::State& s)
{
    measure(s, drawEveryScreen, false);
}
void SessionDrawingEveryScreenWithSecondCopies(benchmark::State& s)
{
    measure(s, drawEveryScreen, true);
}

BENCHMARK(SessionDrawingTheShop)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SessionDrawingTheShopWithSecondCopies)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SessionDrawingEveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SessionDrawingEveryScreenWithSecondCopies)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
