#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/runtime/ControlFocus.h"
#include "engine/runtime/FileSearch.h"
#include "engine/runtime/RandomSource.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/runtime/WallClock.h"
#include "engine/scene/Scene.h"

namespace engine {

// Owns the running scene and the services every node uses: scheduler, action manager, touch
// dispatcher, clocks, random source and file search. The platform layer calls drawFrame()
// once a frame with the frame clock's seconds, then draws sceneToDraw().
class Director {
public:
    static Director& instance();
    // Drops every scene, timer, action and handler and starts afresh (a clean restart).
    static void reset();

    // --- scenes ---------------------------------------------------------------------------
    void runWithScene(const Ptr<Scene>& scene);
    // Replaces the running scene; with fadeSeconds > 0 through black (half out, half in).
    void replaceScene(const Ptr<Scene>& scene, float fadeSeconds = 0);
    void pushScene(const Ptr<Scene>& scene);
    void popScene();
    // The scene the game is in (during a fade: the incoming one).
    Scene* runningScene() const;
    // The root to draw this frame (during a fade: the transition).
    Node* sceneToDraw() const;
    bool isInTransition() const;
    void end();
    bool hasEnded() const { return ended_; }

    // --- frame loop -----------------------------------------------------------------------
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double animationInterval() const { return interval_; }
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    // Paused: frames are still drawn, but no time passes for actions, updates and timers.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // One frame: hand over posted tasks, advance time by dt, then finish any scene change.
    // It is one transaction of the save store: what it writes is committed when it returns.
    void drawFrame(float dt);
    uint64_t frameCount() const { return frames_; }
    // Queue a task for the game thread; safe from any thread. Runs at the start of the next frame.
    void post(std::function<void()> task);

    // --- screen ---------------------------------------------------------------------------
    // Window size in pixels, and the design size with the fixed-width policy.
    void setFrameSize(float widthPixels, float heightPixels);
    Size frameSize() const { return frameSize_; }
    void setDesignResolution(float width, float height);
    Size designSize() const { return design_; }
    // The visible part of the design space: full design width, height from the window's aspect.
    Size visibleSize() const;
    Point visibleOrigin() const { return {0, 0}; }
    Size winSize() const { return visibleSize(); }
    void setContentScaleFactor(float s) { contentScale_ = s; }
    float contentScaleFactor() const { return contentScale_; }
    // Points to pixels of the window.
    float pointsToPixels() const;

    // --- services -------------------------------------------------------------------------
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    TouchDispatcher& touchDispatcher() { return touches_; }
    // The keyboard's and gamepad's focus among the pressable controls.
    ControlFocus& controlFocus() { return focus_; }
    FileSearch& files() { return files_; }
    const WallClock& wallClock() const { return *clock_; }
    void setWallClock(std::shared_ptr<WallClock> clock) { clock_ = std::move(clock); }
    RandomSource& random() { return *random_; }
    void setRandom(std::shared_ptr<RandomSource> r) { random_ = std::move(r); }

private:
    Director();
    void setNextScene();
    void finishTransition();

    ActionManager actions_;
    Scheduler scheduler_{actions_};
    TouchDispatcher touches_;
    ControlFocus focus_;
    FileSearch files_;
    std::shared_ptr<WallClock> clock_;
    std::shared_ptr<RandomSource> random_;

    std::vector<Ptr<Scene>> stack_;
    Ptr<Scene> next_;
    Ptr<Scene> transition_;
    bool sendCleanupToOld_ = true;

    double interval_ = 1.0 / 24.0;
    bool animating_ = true;
    bool paused_ = false;
    bool ended_ = false;
    uint64_t frames_ = 0;
    Size frameSize_{640, 960};
    Size design_{320, 480};
    float contentScale_ = 2;

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;

    friend class FadeTransition;
};

}  // namespace engine
