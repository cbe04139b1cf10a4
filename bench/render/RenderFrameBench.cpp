// One offscreen frame of a busy screen: 500 sprites, 20 labels and two particle systems of
// 100 particles each, at 640 × 960 pixels (goal: under 4 ms on one core). The baseline draws
// the same sprites turned by one degree, which sends every one through SDL's triangle path
// instead of the canvas's own upright blit. The parts are timed alone below.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
constexpr int kSprites = 500;
constexpr int kLabels = 20;
constexpr int kParticlesEach = 100;
// Used as the size of the four item pictures; the steam picture is 16 pixels wide.
constexpr int kPicturePixels = 48;  // 24 points: an item picture's size on a list row
const std::string kFont = "ttf_fonts/MiuraLinerMidashi.ttf";

// A disc with a soft edge, so blending is real work.
void writeDisc(const fs::path& path, int size, Color4 color)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance is taken from the pixel's centre, and coverage falls from 1 to 0 over the
            // last pixel of the radius. With size 48, r is 24: pixel (0, 24) lies about 23.505
            // from the centre, so its coverage is about 0.495 and a colour alpha of 255 becomes
            // 126. The clamp gives 0 in the corners and 1 well inside.
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            float a = std::clamp(r - d, 0.0f, 1.0f);
            // The pitch counts bytes and may include padding, so the row is found through a byte
            // pointer before it is used as 32-bit pixels.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
            row[x] = SDL_MapRGBA(s->format, color.r, color.g, color.b, static_cast<uint8_t>(a * color.a));
        }
    IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
}

// Holds what one benchmark draws: the scratch folder of pictures and the offscreen renderer, while
// the scene is handed to the Director. Keep one alive at a time, because constructor and
// destructor both reset the shared Director.
struct BusyScreen {
    fs::path root;
    Ptr<OffscreenRenderer> frame;

    explicit BusyScreen(float spriteRotation, int sprites = kSprites, int labels = kLabels, int particleSystems = 2)
    {
        Director::reset();
        RenderSystem::start(false);
        root = fs::temp_directory_path() / ("yugemi-bench-render-" + std::to_string(std::random_device{}()));
        fs::create_directories(root);
        Director& d = Director::instance();
        // Must come before the sprites and particle systems are made, since they name their
        // pictures without a folder.
        d.files().setRoots({root.string()});
        d.setRandom(std::make_shared<RandomSource>(1));
        const Color4 colours[4] = {{230, 90, 60, 255}, {90, 170, 80, 255}, {70, 110, 210, 255}, {240, 200, 80, 255}};
        for (int i = 0; i < 4; ++i)
            writeDisc(root / ("item_" + std::to_string(i) + ".png"), kPicturePixels, colours[i]);
        writeDisc(root / "steam.png", 16, Color4{255, 255, 255, 200});

        Ptr<Scene> scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4{236, 200, 150, 255}));
        // The fixed seed repeats the same sequence of positions on each run, so timings compare
        // the same overlaps.
        std::mt19937 rng(1);
        std::uniform_real_distribution<float> x(0, 320), y(0, 480);
        for (int i = 0; i < sprites; ++i) {
            Ptr<Sprite> s = Sprite::create("item_" + std::to_string(i % 4) + ".png");
            s->setPosition(x(rng), y(rng));
            s->setRotation(spriteRotation);
            scene->addChild(s);
        }
        for (int i = 0; i < labels; ++i) {
            // Odd labels share one text and even ones carry their own number, so 20 labels make 11
            // different texts.
            Ptr<Label> l = Label::create(i % 2 ? "ゆげみ 1,234両" : "販売促進 Lv." + std::to_string(i), kFont, 14);
            l->setColor(Color3{60, 30, 10});
            l->setPosition(160, 20 + i * 22.0f);
            scene->addChild(l);
        }
        ParticleConfig config;
        config.picture = "steam.png";
        config.maxParticles = kParticlesEach;
        config.duration = -1;
        // At 1000 a second, one 0.05 s step below is due 50 particles, so the cap of 100 is
        // reached early in the 20 steps. Those steps cover 1 s, far short of the 100 s lifespan,
        // so the timed frames draw full systems.
        config.emissionRate = 1000;
        config.lifespan = 100;
        config.speed = 20;
        config.angle = 90;
        config.angleVariance = 30;
        config.positionVariance = {40, 10};
        config.startSize = config.endSize = 16;
        for (float* c : {config.startColor, config.endColor}) c[0] = c[1] = c[2] = 1, c[3] = 0.6f;
        const SpriteFrame* steam = SpriteFrameCache::shared().pictureFrame("steam.png");
        for (int i = 0; i < particleSystems; ++i) {
            config.additive = i == 1;
            Ptr<ParticleSystem> p = ParticleSystem::createWithConfig(config, *steam);
            p->setPosition(160, i == 0 ? 100.0f : 300.0f);
            scene->addChild(p);
            for (int step = 0; step < 20; ++step) p->update(0.05f);
        }
        d.runWithScene(scene);
        frame = OffscreenRenderer::create();
        frame->renderFrame();  // load every picture and text line once
    }
    ~BusyScreen()
    {
        // Teardown goes from the user to what it uses: the renderer, the Director with its scene,
        // the cached frames, and the picture files last.
        frame.reset();
        Director::reset();
        SpriteFrameCache::shared().clear();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

void run(benchmark::State& state, float spriteRotation, int sprites = kSprites, int labels = kLabels,
         int particleSystems = 2)
{
    // Built before the timed loop, so writing pictures, warming up particles and drawing the first
    // frame are not counted.
    BusyScreen screen(spriteRotation, sprites, labels, particleSystems);
    for (auto _ : state) {
        screen.frame->renderFrame();
        benchmark::DoNotOptimize(screen.frame->pixel(0, 0));
    }
    // kIsRate divides the count by the elapsed time: 500 iterations in 2 s show as 250.
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BusyFrameOffscreen(benchmark::State& state)
{
    run(state, 0);
}
void BM_BusyFrameOffscreen_AllSpritesAsTriangles(benchmark::State& state)
{
    run(state, 1.0f);
}
void BM_PartBackgroundOnly(benchmark::State& state)
{
    // With the three counts at zero, the colour layer is drawn alone. The other part timings
    // include that layer too, so subtract this one to estimate a part's own cost.
    run(state, 0, 0, 0, 0);
}
void BM_PartSpritesOnly(benchmark::State& state)
{
    run(state, 0, kSprites, 0, 0);
}
void BM_PartLabelsOnly(benchmark::State& state)
{
    run(state, 0, 0, kLabels, 0);
}
void BM_PartParticlesOnly(benchmark::State& state)
{
    run(state, 0, 0, 0, 2);
}
}  // namespace

BENCHMARK(BM_BusyFrameOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyFrameOffscreen_AllSpritesAsTriangles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartBackgroundOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartSpritesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartLabelsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartParticlesOnly)->Unit(benchmark::kMillisecond);
