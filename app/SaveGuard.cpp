#include "app/SaveGuard.h"

#include <string>

#include "catalogue/CodeTexts.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "kit/SaveErrorLayer.h"

namespace SaveGuard {

namespace {

const char* const kNoRoomToStart = CodeTexts::marked(
    "ディスクの空きが足りないため\nゲームを始められません。\n空きを作ってから\n「もう一度」を押してください。");

// Whether the game was paused already when the notice went up, to leave it so afterwards.
bool pausedBefore = false;

bool hasRoom()
{
    engine::KeyValueStore* store = engine::KeyValueStore::shared();
    int64_t free = store ? store->freeBytes() : -1;
    return free < 0 || free >= kRoomToPlay;
}

// The retry of a failed commit: everything waiting goes to the disk, then the game goes on.
bool retryCommit()
{
    engine::KeyValueStore* store = engine::KeyValueStore::shared();
    if (!store || !store->commit()) return false;
    if (!pausedBefore) engine::Director::instance().resume();
    return true;
}

void showFailure(const engine::StoreFailure& failure)
{
    engine::Director& director = engine::Director::instance();
    if (!SaveErrorLayer::current()) pausedBefore = director.isPaused();
    // Nothing moves on while what the player did is not on the disk.
    director.pause();
    SaveErrorLayer::show(SaveErrorLayer::describe(failure), failure.path, retryCommit);
}

}  // namespace

void install()
{
    if (engine::KeyValueStore* store = engine::KeyValueStore::shared()) store->setFailureListener(showFailure);
}

void startWhenThereIsRoom(std::function<void()> start)
{
    if (hasRoom()) {
        start();
        return;
    }
    engine::Director& director = engine::Director::instance();
    engine::Ptr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(engine::Layer::create());
    if (director.runningScene())
        director.replaceScene(scene);
    else
        director.runWithScene(scene);
    engine::KeyValueStore* store = engine::KeyValueStore::shared();
    if (store)
        engine::logLine("store", store->path() + ": the disk has " + std::to_string(store->freeBytes() / 1024) +
                                     " KiB free; the game needs " + std::to_string(kRoomToPlay / 1024) +
                                     " KiB to save its progress");
    pausedBefore = false;
    SaveErrorLayer::show(CodeTexts::shown(kNoRoomToStart), store ? store->path() : "", [start] {
        if (!hasRoom()) return false;
        // The title takes over from the next frame, once the notice has gone.
        engine::Director::instance().post(start);
        return true;
    });
}

bool isHolding()
{
    return SaveErrorLayer::current() != nullptr;
}

}  // namespace SaveGuard
