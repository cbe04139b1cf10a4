// One frame's update of a busy screen: 1,000 nodes, each running a repeating action of the
// kinds the game uses (a rocking rotation and a pulsing scale in a sequence). The baseline sets
// the same properties by hand, so the figure shows what the action machinery itself costs.
// Goal: the action frame under 1 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"

using namespace engine;

namespace {

constexpr int kNodes = 1000;
constexpr float kFrame = 1.0f / 24;

Ptr<Scene> buildScene(bool withActions)
{
    Director::reset();
    auto scene = Scene::create();
    Director::instance().runWithScene(scene);
    for (int i = 0; i < kNodes; ++i) {
        auto n = Node::create();
        n->setPosition(static_cast<float>(i % 40) * 8, static_cast<float>(i / 40) * 16);
        scene->addChild(n);
        if (!withActions) continue;
        n->runAction(RepeatForever::create(Sequence::create(EaseOut::create(RotateTo::create(0.5f, 2), 2),
                                                            EaseInOut::create(RotateTo::create(1.0f, -4), 2),
                                                            EaseIn::create(RotateTo::create(0.5f, 0), 2))));
        n->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.8f, 0.95f, 0.9f),
                                                            ScaleTo::create(0.8f, 1.0f), CallFunc::create([] {}))));
    }
    return scene;
}

void BM_ActionFrame_1000Nodes(benchmark::State& state)
{
    auto scene = buildScene(true);
    for (auto _ : state) Director::instance().drawFrame(kFrame);
    state.counters["ns_per_node"] = benchmark::Counter(
        static_cast<double>(kNodes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    scene.reset();
    Director::reset();
}
BENCHMARK(BM_ActionFrame_1000Nodes)->Unit(benchmark::kMicrosecond);

void BM_Baseline_HandWrittenFrame_1000Nodes(benchmark::State& state)
{
    auto scene = buildScene(false);
    double clock = 0;
    for (auto _ : state) {
        clock += kFrame;
        float phase = static_cast<float>(std::fmod(clock, 2.0));
        for (auto& c : scene->children()) {
            c->setRotation(phase < 0.5f ? 4 * phase
                                        : (phase < 1.5f ? 2 - 6 * (phase - 0.5f) : -4 + 8 * (phase - 1.5f)));
            c->setScaleX(1 - 0.05f * phase / 2);
            c->setScaleY(1 - 0.1f * phase / 2);
        }
        Director::instance().drawFrame(kFrame);
        benchmark::ClobberMemory();
    }
    scene.reset();
    Director::reset();
}
BENCHMARK(BM_Baseline_HandWrittenFrame_1000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
