#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/RandomSource.h"
#include "engine/runtime/WallClock.h"
#include "engine/scene/Node.h"

namespace engine {

class KeyValueStore;

// How a headless run is set up.
struct DriverOptions {
    std::string savePath;     // the store file (created when absent)
    std::string resourceDir;  // the resource root
    std::vector<std::string> searchPaths{"iphonehd", "particle"};
    std::optional<int64_t> clockStart;  // the wall clock's start; unset: now
    uint32_t seed = 1;                  // seeds the game's random source and the monkey's
};

// Runs the game without a window: a manual wall clock that moves only with frames and sleep,
// a seeded random source, touches at design points, the lifecycle hooks, restarts on the same
// store, and views of the node tree and the store. One driver at a time (the director is one).
// Each input it delivers between frames (a touch, a drag, the back key, a lifecycle hook) is
// one transaction of the store, committed before the call returns, as each frame is.
class HeadlessDriver {
public:
    using ApplicationFactory = std::function<std::unique_ptr<Application>()>;
    // Writes the current frame to a PNG file; false when it could not.
    using CaptureHook = std::function<bool(const std::string& file)>;

    static constexpr double kFrameSeconds = 1.0 / 24.0;
    static constexpr int kDefaultDragSteps = 10;
    static constexpr float kFrameWidthPixels = 640;
    static constexpr float kFrameHeightPixels = 960;

    HeadlessDriver(ApplicationFactory factory, DriverOptions options);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // Opens the store and launches the application; false with `error` when either fails.
    bool boot(std::string& error);
    bool isBooted() const { return app_ != nullptr; }

    // --- time -----------------------------------------------------------------------------
    // Frames of 1/24 s; the wall clock moves with them. While the frame loop is stopped
    // (the app is in the background) only the wall clock moves.
    void runFrames(int count);
    // The wall clock jumps without frames.
    void sleep(double seconds);

    // --- input ----------------------------------------------------------------------------
    // Touch down and up at a design point (origin lower left).
    void touch(Point p);
    void drag(Point from, Point to, int steps = kDefaultDragSteps);
    // Touches the centre of the node at `path`; false with `error` when it is missing or hidden.
    bool tap(const std::string& path, std::string& error);
    void backKey();
    // The mouse wheel turned with the pointer at `p`: `notches.y` away from the player (negative:
    // towards, scrolling down), `notches.x` to the right, as the window reports it.
    void wheel(Point p, Point notches);
    // Random taps and short drags inside the visible area, a few frames apart.
    void monkey(int touches);

    // --- lifecycle ------------------------------------------------------------------------
    void enterBackground();
    void enterForeground();
    // Kills the game without hooks and launches a new one from the factory on the same store:
    // writes not yet committed are lost, as in a real kill.
    bool restart(std::string& error);
    // The game has quit (the director was ended): frames and touches do nothing any more.
    bool hasEnded() const;
    // Called after the old game is gone, on restart and when the driver ends: the game resets
    // its own singletons here.
    void setRestartHook(std::function<void()> hook) { restartHook_ = std::move(hook); }

    // --- views ----------------------------------------------------------------------------
    void setCaptureHook(CaptureHook hook) { capture_ = std::move(hook); }
    bool shot(const std::string& file, std::string& error);
    // The running scene's root layer (its first child), or the scene itself when it is empty.
    Node* root() const;
    // The node at a script path; null with `error` (`badPath` tells a syntax error apart).
    Node* find(const std::string& path, std::string& error, bool* badPath = nullptr) const;
    // The tree at `path`, or every child of the running scene when `path` is empty.
    bool tree(const std::string& path, std::string& out, std::string& error, bool* badPath = nullptr) const;

    // --- store ----------------------------------------------------------------------------
    KeyValueStore& store() const;
    // `KEY=VALUE` lines sorted by key: integers in decimal, booleans true/false, texts with
    // line breaks written `\n`.
    std::vector<std::string> storeLines(const std::string& prefix = "") const;
    // The value as `store` prints it, or nothing for an absent key.
    std::optional<std::string> storeValue(const std::string& key) const;

    // The wall clock the game reads; move it with runFrames() and sleep().
    const WallClock& clock() const { return *clock_; }
    int64_t now() const { return clock_->now(); }
    RandomSource& random() { return *random_; }
    Application* application() const { return app_.get(); }
    const DriverOptions& options() const { return options_; }

private:
    static constexpr int kMonkeyFrameGap = 3;
    static constexpr float kMonkeyTapShare = 0.7f;
    static constexpr float kMonkeyDragReach = 40;
    static constexpr int kMonkeyDragSteps = 4;

    bool openStore(std::string& error);
    bool launch(std::string& error);
    void configureDirector();
    void shutDown();

    ApplicationFactory factory_;
    DriverOptions options_;
    void advanceClock(double seconds);

    std::shared_ptr<ManualWallClock> clock_;
    // The clock's time kept as whole seconds plus a fraction, so that 24 frames always make
    // exactly one second whatever the size of the epoch.
    int64_t clockSeconds_ = 0;
    double clockFraction_ = 0;
    std::shared_ptr<RandomSource> random_;
    RandomSource monkeyRandom_;
    std::unique_ptr<Application> app_;
    std::function<void()> restartHook_;
    CaptureHook capture_;
};

}  // namespace engine
