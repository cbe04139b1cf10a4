/*
 * Plays a game without a window by working on two pieces of global state, the Director and the
 * shared KeyValueStore, which boot() sets up before any input or frame is sent. The driver itself
 * owns the application, the clock and the random sources. Launch and shutdown mirror each other
 * and restart() chains them, so clock and random sequence carry on across a restart while the
 * scenes, the application and the installed store are replaced. Inputs go to the Director's touch
 * dispatcher inside a store transaction, and the views read the running scene or the store on
 * demand, keeping no copy.
 */
#include "engine/testing/HeadlessDriver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreTransaction.h"
#include "engine/testing/NodePath.h"
#include "engine/testing/ScriptText.h"
#include "engine/testing/TreePrinter.h"

namespace engine {

namespace {
// Keeps the monkey's draws apart from the game's, so adding a monkey run to a script does not
// change what the game itself draws before it.
constexpr uint32_t kMonkeySeedSalt = 0x9e3779b9u;
// Fractions this close to a whole second count as the whole second (rounding of 1/24 steps).
constexpr double kClockTolerance = 1e-9;
}  // namespace

HeadlessDriver::HeadlessDriver(ApplicationFactory factory, DriverOptions options)
    : factory_(std::move(factory)),
      options_(std::move(options)),
      random_(std::make_shared<RandomSource>(options_.seed)),
      monkeyRandom_(options_.seed ^ kMonkeySeedSalt)
{
    // The seeds above are read from options_ after the parameter was moved into it, which works
    // because the class declares options_ before random_ and monkeyRandom_. Members are
    // initialised in declaration order, so keep them that way round.
    clockSeconds_ = options_.clockStart ? *options_.clockStart : SystemWallClock().now();
    clock_ = std::make_shared<ManualWallClock>(clockSeconds_);
}

HeadlessDriver::~HeadlessDriver()
{
    // The store is still installed while the game is taken down here, the reverse of the order in
    // restart().
    shutDown();
    KeyValueStore::install(nullptr);
}

bool HeadlessDriver::boot(std::string& error)
{
    // A second call on a running game changes nothing. After a failed launch app_ is null again,
    // so boot() can be retried and opens the store afresh.
    if (app_) return true;
    if (!openStore(error)) return false;
    return launch(error);
}

bool HeadlessDriver::openStore(std::string& error)
{
    // The old store is let go before the same path is opened again. If opening fails, none is
    // installed.
    KeyValueStore::install(nullptr);
    auto store = KeyValueStore::open(options_.savePath, error);
    if (!store) return false;
    KeyValueStore::install(std::move(store));
    return true;
}

void HeadlessDriver::configureDirector()
{
    Director& d = Director::instance();
    // Runs on each launch because shutDown() resets the Director. The same clock and random
    // objects are handed over every time, so a relaunched game continues their sequence.
    d.setWallClock(clock_);
    d.setRandom(random_);
    if (!options_.resourceDir.empty()) d.files().setRoots({options_.resourceDir});
    d.files().setSearchPaths(options_.searchPaths);
    // A bare file name has an empty parent path; made absolute first, it yields the current
    // folder.
    std::filesystem::path save = std::filesystem::absolute(options_.savePath);
    d.files().setWritableFolder(save.parent_path().string());
    d.setFrameSize(kFrameWidthPixels, kFrameHeightPixels);
}

bool HeadlessDriver::launch(std::string& error)
{
    configureDirector();
    // Headless runs play no sound device; the audio engine still records its calls.
    AudioEngine::installBackend(nullptr);
    app_ = factory_ ? factory_() : nullptr;
    if (!app_) {
        error = "the application could not be created";
        return false;
    }
    if (!app_->applicationDidFinishLaunching()) {
        error = "the application failed to launch";
        shutDown();
        return false;
    }
    return true;
}

void HeadlessDriver::shutDown()
{
    // Scenes go first, while the application they were built by still exists.
    Director::reset();
    app_.reset();
    if (restartHook_) restartHook_();
    resetMissingReports();
}

bool HeadlessDriver::restart(std::string& error)
{
    // A kill: the store goes first, so that nothing the old game does while it is taken down
    // (or left waiting in a transaction) reaches the file.
    KeyValueStore::install(nullptr);
    shutDown();
    if (!openStore(error)) return false;
    return launch(error);
}

void HeadlessDriver::advanceClock(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0) return;
    clockFraction_ += seconds;
    // With 0.75 s carried over, a sleep of 2.5 s gives 3.25: three whole seconds move the clock
    // and 0.25 stays. If 24 frames add up to a hair under 1, the tolerance still yields 1, and the
    // tiny negative remainder is cut to 0 below.
    double whole = std::floor(clockFraction_ + kClockTolerance);
    // The clock stops at the last second it can hold rather than wrap round to the past.
    const double room = static_cast<double>(std::numeric_limits<int64_t>::max() - clockSeconds_);
    clockSeconds_ += whole >= room ? std::numeric_limits<int64_t>::max() - clockSeconds_ : static_cast<int64_t>(whole);
    clockFraction_ = std::max(0.0, clockFraction_ - whole);
    clock_->set(clockSeconds_);
}

void HeadlessDriver::runFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        // The clock moves before the frame is drawn, so game code run by that frame reads the new
        // time.
        advanceClock(kFrameSeconds);
        Director& d = Director::instance();
        if (d.hasEnded()) return;
        if (d.isAnimating()) d.drawFrame(static_cast<float>(kFrameSeconds));
    }
}

void HeadlessDriver::sleep(double seconds)
{
    if (seconds > 0) advanceClock(seconds);
}

void HeadlessDriver::touch(Point p)
{
    StoreTransaction delivery;
    auto& touches = Director::instance().touchDispatcher();
    touches.touchDown(p);
    touches.touchUp(p);
}

void HeadlessDriver::drag(Point from, Point to, int steps)
{
    // At least one step, since the count is a divisor below. With 4 steps from x = 0 to x = 40 the
    // moves land on 10, 20, 30 and 40, so the finger has reached the end before it lifts.
    steps = std::max(1, steps);
    StoreTransaction delivery;
    auto& touches = Director::instance().touchDispatcher();
    touches.touchDown(from);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        touches.touchMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    touches.touchUp(to);
}

bool HeadlessDriver::tap(const std::string& path, std::string& error)
{
    Node* node = find(path, error);
    if (!node) return false;
    if (!NodePath::isShown(node)) {
        error = "the node at " + path + " is not visible";
        return false;
    }
    // Only the point is passed on, so the dispatcher decides what takes the touch, which need not
    // be this node.
    touch(node->worldBoundingBox().center());
    return true;
}

void HeadlessDriver::backKey()
{
    StoreTransaction delivery;
    Director::instance().touchDispatcher().backKey();
}

void HeadlessDriver::wheel(Point p, Point notches)
{
    StoreTransaction delivery;
    Director::instance().touchDispatcher().wheel(p, notches);
}

void HeadlessDriver::monkey(int touches)
{
    for (int i = 0; i < touches && !hasEnded(); ++i) {
        Size area = Director::instance().visibleSize();
        // Braces fix the order of the two draws, x before y, so a seed replays the same points.
        // Parentheses would leave the order to the compiler.
        Point p{monkeyRandom_.nextUnit() * area.width, monkeyRandom_.nextUnit() * area.height};
        if (monkeyRandom_.nextUnit() < kMonkeyTapShare) {
            touch(p);
        } else {
            // Clamping keeps the end of the drag inside the visible area: from x = 10, a draw of
            // -0.5 gives 10 - 20 = -10, which becomes 0.
            Point to{std::clamp(p.x + monkeyRandom_.nextSigned() * kMonkeyDragReach, 0.0f, area.width),
                     std::clamp(p.y + monkeyRandom_.nextSigned() * kMonkeyDragReach, 0.0f, area.height)};
            drag(p, to, kMonkeyDragSteps);
        }
        runFrames(kMonkeyFrameGap);
    }
}

void HeadlessDriver::enterBackground()
{
    StoreTransaction delivery;
    if (app_) app_->applicationDidEnterBackground();
}

void HeadlessDriver::enterForeground()
{
    StoreTransaction delivery;
    if (app_) app_->applicationWillEnterForeground();
}

bool HeadlessDriver::shot(const std::string& file, std::string& error)
{
    if (!capture_) {
        error = "this run has no renderer for shots";
        return false;
    }
    if (!capture_(file)) {
        error = "could not write the frame to " + file;
        return false;
    }
    return true;
}

bool HeadlessDriver::hasEnded() const
{
    return Director::instance().hasEnded();
}

Node* HeadlessDriver::root() const
{
    Scene* scene = Director::instance().runningScene();
    if (!scene) return nullptr;
    if (scene->children().empty()) return scene;
    return scene->children().front().get();
}

Node* HeadlessDriver::find(const std::string& path, std::string& error, bool* badPath) const
{
    if (badPath) *badPath = false;
    std::vector<NodePath::Step> steps;
    if (!NodePath::parse(path, steps, error)) {
        // Set only for a path that does not parse; a missing scene or node leaves it false.
        if (badPath) *badPath = true;
        return nullptr;
    }
    Node* from = root();
    if (!from) {
        error = "no running scene";
        return nullptr;
    }
    return NodePath::find(from, steps, error);
}

bool HeadlessDriver::tree(const std::string& path, std::string& out, std::string& error, bool* badPath) const
{
    if (badPath) *badPath = false;
    if (path.empty()) {
        Scene* scene = Director::instance().runningScene();
        if (!scene) {
            error = "no running scene";
            return false;
        }
        // Output is appended to `out`, which is never cleared here.
        for (auto& child : scene->children()) out += TreePrinter::print(*child);
        return true;
    }
    Node* node = find(path, error, badPath);
    if (!node) return false;
    out += TreePrinter::print(*node);
    return true;
}

KeyValueStore& HeadlessDriver::store() const
{
    // Needs an installed store, so call it only after a successful boot(). The two queries below
    // return an empty result without one.
    return *KeyValueStore::shared();
}

std::vector<std::string> HeadlessDriver::storeLines(const std::string& prefix) const
{
    std::vector<std::string> lines;
    KeyValueStore* s = KeyValueStore::shared();
    if (!s) return lines;
    for (const auto& e : s->entries(prefix)) lines.push_back(KeyValueStore::formatEntry(e));
    return lines;
}

std::optional<std::string> HeadlessDriver::storeValue(const std::string& key) const
{
    KeyValueStore* s = KeyValueStore::shared();
    if (!s) return std::nullopt;
    // The lookup goes by prefix, so asking for "gold" can also bring "goldMax"; only the exact key
    // counts.
    for (const auto& e : s->entries(key))
        if (e.key == key) return KeyValueStore::formatValue(e);
    return std::nullopt;
}

}  // namespace engine
