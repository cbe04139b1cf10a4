/*
 * Starts and ends the game in its two forms: a scripted run without a window, and the normal
 * window. Both install a DesktopActivity for the game to call, run the game made by
 * makeApplication, then take down what they installed in a set order and return an exit code. The
 * activity, the store and the director are shared by the whole process, so setup must come before
 * the game starts and removal after the objects using them are gone. A separate check goes through
 * the game's tables without starting the game.
 */
#include "platform/Launcher.h"

#include <SDL.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <system_error>

#include "app/GameApplication.h"
#include "app/WaitedEvents.h"
#include "bridge/NativeInterface.h"
#include "catalogue/CodeTexts.h"
#include "catalogue/DataCheck.h"
#include "catalogue/Language.h"
#include "catalogue/Translation.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Director.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/PropertyList.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/ScriptRunner.h"
#include "platform/AttentionTracker.h"
#include "platform/DesktopActivity.h"
#include "platform/SteeredClock.h"
#include "platform/WindowGeometryFile.h"
#include "platform/notify/DbusNotifier.h"
#include "tutorial/TutorialEnglish.h"

namespace fs = std::filesystem;

namespace {

// Goes to standard error, because standard output carries a script's results or the steered
// clock's replies.
void complain(const std::string& message)
{
    std::fprintf(stderr, "yugemi: %s\n", message.c_str());
}

// Draws the director's current frame offscreen and saves it as a PNG.
bool captureFrame(const std::string& file)
{
    // Each shot gets a renderer of its own. The render system must be running, so runHeadless sets
    // this hook only when drawing started.
    auto renderer = engine::OffscreenRenderer::create();
    if (!renderer) return false;
    renderer->renderFrame();
    return renderer->savePng(file);
}

}  // namespace

#ifndef YUGEMI_APP_ID
#define YUGEMI_APP_ID "jp.yugemi.yugemi"
#endif

const char* Launcher::appId()
{
    return YUGEMI_APP_ID;
}

std::unique_ptr<engine::Application> Launcher::makeApplication()
{
    return std::make_unique<GameApplication>();
}

// Clears the game's own state between two games in one process: the headless driver calls it on a
// restart, and runWindow once the window has closed.
void Launcher::resetGame()
{
    GameApplication::resetGameState();
}

std::shared_ptr<DesktopActivity> Launcher::installActivity(const std::string& dataFolder,
                                                           std::shared_ptr<Notifier> notifier)
{
    // The folder is made absolute here, so a later change of working folder cannot move the logs
    // and shares. The activity is shared between NativeInterface and the caller.
    auto activity = std::make_shared<DesktopActivity>(fs::absolute(dataFolder), std::move(notifier));
    NativeInterface::installActivity(activity);
    return activity;
}

namespace {
// Lets a command refuse its arguments in one return statement, with the usage text as its message.
engine::ScriptRunner::Status badLine(engine::ScriptRunner::Call& call, const std::string& usage)
{
    call.message = "usage: " + usage;
    return engine::ScriptRunner::Status::BadLine;
}
}  // namespace

void Launcher::addGameCommands(engine::ScriptRunner& runner, engine::HeadlessDriver&)
{
    using Status = engine::ScriptRunner::Status;
    using Call = engine::ScriptRunner::Call;
    runner.addCommand("calls", [](Call& call) {
        if (call.size() != 0) return badLine(call, "calls");
        for (const auto& line : NativeInterface::takeCalls()) call.out << line << "\n";
        return Status::Ok;
    });
    // The activity's callbacks, through the same hand-over to the game thread as in the window.
    runner.addCommand("reward", [](Call& call) {
        if (call.size() != 1) return badLine(call, "reward N");
        // Any count the activity's callback can carry, zero and negative ones included: the
        // game must take them without harm.
        const char* word = call.word(0).c_str();
        char* end = nullptr;
        // Read as long long so the range can be tested before the cast to int. "12x" is refused
        // because reading stops at the x, and 3000000000 because it exceeds INT_MAX. A number too
        // big even for long long is clamped to that type's limit, which is outside the int range
        // too.
        long long points = std::strtoll(word, &end, 10);
        if (end == word || *end != '\0' || points < INT_MIN || points > INT_MAX) return badLine(call, "reward N");
        NativeInterface::addRewardPoint(static_cast<int>(points));
        return Status::Ok;
    });
    runner.addCommand("tweet", [](Call& call) {
        if (call.size() != 1 || (call.word(0) != "ok" && call.word(0) != "failed"))
            return badLine(call, "tweet ok|failed");
        // The same callback that DesktopActivity::launchTwitter makes after saving a share, so a
        // script can try either outcome without one.
        NativeInterface::didTwitter(call.word(0) == "ok");
        return Status::Ok;
    });
}

int Launcher::runHeadless(const CommandLine& options, const GamePaths& paths)
{
    // Opened before anything is started, so an unreadable script can return at once with nothing
    // to take down. For "-" it stays closed and std::cin is read instead.
    std::ifstream file;
    if (options.script != "-") {
        file.open(options.script);
        if (!file) {
            complain("--script " + options.script + ": cannot be read");
            return kExitUsage;
        }
    }
    // Scripts read the texts as they stand unless --lang asks for English.
    Language::pin(Language::fromTag(options.language).value_or(Language::Code::Japanese));
    // The desktop's language is left out, so a script gives the same texts on every machine.
    Language::setDesktopLanguage(std::nullopt);
    engine::DriverOptions driverOptions;
    driverOptions.savePath = paths.savePath;
    driverOptions.resourceDir = paths.resourceDir;
    driverOptions.clockStart = options.clockStart;
    if (options.seed) driverOptions.seed = *options.seed;
    // Shots and label sizes use the real fonts; without them the run goes on, minus shots.
    bool drawing = engine::RenderSystem::start(false);
    if (!drawing) complain("offscreen drawing is unavailable; shot will fail");
    // Stays a failure unless the driver boots and the script runner supplies its own code.
    int code = kExitFailure;
    {
        // The driver lives in an inner block so that it and its game are destroyed before the
        // activity is removed and the render system stopped below.
        engine::HeadlessDriver driver(&Launcher::makeApplication, driverOptions);
        driver.setRestartHook(&Launcher::resetGame);
        if (drawing) driver.setCaptureHook(captureFrame);
        // Headless runs never reach the desktop: notifications show only in the calls log.
        installActivity(paths.dataFolder);
        std::string error;
        if (driver.boot(error)) {
            engine::ScriptRunner runner(driver);
            addGameCommands(runner, driver);
            runner.checkLabelsAtEveryShot(options.checkLabels);
            code = runner.run(options.script == "-" ? std::cin : file, std::cout, std::cerr);
        } else {
            complain(error);
        }
    }
    NativeInterface::installActivity(nullptr);
    if (drawing) engine::RenderSystem::stop();
    std::cout.flush();
    return code;
}

int Launcher::runWindow(const CommandLine& options, const GamePaths& paths)
{
    engine::Director& director = engine::Director::instance();
    director.files().setRoots({paths.resourceDir});
    director.files().setSearchPaths({"iphonehd", "particle"});
    director.files().setWritableFolder(paths.dataFolder);
    // Read before the save is opened, since both the failure message and the normal start may need
    // it.
    const std::optional<Language::Code> desktop =
        Language::fromEnvironment([](const char* name) { return std::getenv(name); });
    std::string error;
    auto store = engine::KeyValueStore::open(paths.savePath, error);
    if (!store) {
        complain(error);
        // The save keeps the player's language: without it, --lang or the desktop's says which.
        Language::pin(Language::fromTag(options.language).value_or(desktop.value_or(Language::Code::Japanese)));
        Language::chooseAtLaunch();
        // Started from a desktop launcher nobody reads standard error: the player is told too.
        const std::string told =
            CodeTexts::format("セーブファイルを開けないため、ゲームを始められません。\n\n%s", error.c_str());
        // There is no window yet, so the box has no parent.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, CodeTexts::shown("ゆげみ").c_str(), told.c_str(), nullptr);
        return kExitFailure;
    }
    // From here the store belongs to the process-wide slot. It is put there before the language is
    // settled, because the player's choice is kept in the save.
    engine::KeyValueStore::install(std::move(store));
    // No fallback here, unlike in the headless run: without --lang the player's own choice stands.
    Language::pin(Language::fromTag(options.language));
    Language::setDesktopLanguage(desktop);
    const std::string icon = (fs::absolute(paths.resourceDir) / kIconFile).string();
    auto notifier = std::make_shared<DbusNotifier>(DbusNotifier::Settings{kDisplayName, icon, appId()});
    std::shared_ptr<DesktopActivity> activity = installActivity(paths.dataFolder, notifier);
    // A click on one of the game's notifications brings the window back and tells the game.
    notifier->setActivationHandler([](int kind) {
        engine::DesktopWindow::requestRaise();
        NativeInterface::noticeOpened(kind);
    });

    if (options.seed) director.setRandom(std::make_shared<engine::RandomSource>(*options.seed));

    WindowGeometryFile geometry(fs::path(paths.stateFolder) / WindowGeometryFile::kFileName);
    std::string moveProblem;
    // With --save the state folder and the data folder are the same, so both paths name one file.
    const fs::path olderGeometry = fs::path(paths.dataFolder) / WindowGeometryFile::kFileName;
    if (geometry.takeOver(olderGeometry, moveProblem))
        engine::logLine("window", "moved " + olderGeometry.string() + " to " + geometry.path().string());
    else if (!moveProblem.empty())
        engine::logLine("window", "left " + olderGeometry.string() + " where it was: " + moveProblem);
    engine::DesktopWindow::Options windowOptions;
    windowOptions.title = kDisplayName;
    windowOptions.iconFile = icon;
    windowOptions.windowClass = appId();
    std::string problem;
    windowOptions.placement = geometry.read(problem);
    windowOptions.fullscreen = options.fullscreen;
    if (!problem.empty())
        engine::logLine("window", "ignoring " + geometry.path().string() + " (" + problem + "); opening centred");

    // A test's clock: it moves only when the test says so.
    // The benchmarks' baseline: every frame drawn, as before the window learnt to draw on change.
    if (const char* every = std::getenv("YUGEMI_DRAW_EVERY_FRAME")) windowOptions.drawEveryFrame = every[0] == '1';
    // The test is reversed here: "1" turns partial redraw off, and a value starting with anything
    // else turns it on. When the variable is unset the window's default stays.
    if (const char* whole = std::getenv("YUGEMI_DRAW_WHOLE_FRAMES")) windowOptions.partialRedraw = whole[0] != '1';
    // Our own software renderer unless SDL's accelerated one is asked for.
    if (const char* renderer = std::getenv("YUGEMI_WINDOW_RENDERER"))
        windowOptions.accelerated = std::string(renderer) == "accelerated";
    // Declared outside the block below so that it outlives the window, whose eachTurn calls it
    // through a reference.
    std::unique_ptr<SteeredClock> steered;
    // The clock's status text reads the window through this pointer. It is null before the window
    // exists and again once it has finished, and the count of presented frames is then 0.
    engine::DesktopWindow* shown = nullptr;
    if (options.clockStart) {
        steered = std::make_unique<SteeredClock>(*options.clockStart, STDIN_FILENO, stdout, [&shown] {
            // One line of state for the test, such as "looking=1 watching=0 background=0
            // presented=42". The background value is 1 when the director is not animating.
            const WaitedEvents& events = WaitedEvents::shared();
            return std::string("looking=") + (events.isLookedAt() ? "1" : "0") +
                   " watching=" + (events.isWatching() ? "1" : "0") +
                   " background=" + (engine::Director::instance().isAnimating() ? "0" : "1") +
                   " presented=" + std::to_string(shown ? shown->framesPresented() : 0);
        });
        director.setWallClock(steered->clock());
        windowOptions.eachTurn = [&steered](bool frameFollows) { steered->turn(frameFollows); };
    }

    int code = kExitFailure;
    {
        // Declared before the window, so the window is destroyed first and never outlives the
        // application it runs.
        AttentionTracker app(makeApplication(), activity);
        engine::DesktopWindow window;
        shown = &window;
        code = window.run(app, windowOptions);
        shown = nullptr;
        // A failure is logged with its reason by the file itself.
        if (window.lastPlacement()) geometry.write(*window.lastPlacement());
        // Done inside the block, while the application, the window and any steered clock still
        // exist.
        engine::Director::reset();
    }
    // The order matters: the game's state goes first, then the activity, then the notifier the
    // activity shares. The store is removed last, so that it is still there for whatever is being
    // shut down before it.
    resetGame();
    NativeInterface::installActivity(nullptr);
    activity.reset();
    notifier.reset();
    engine::KeyValueStore::install(nullptr);
    return code;
}

int Launcher::checkData(const std::string& resourceDir)
{
    // A file search of its own, with the same search paths as the window uses, so the check needs
    // neither the director nor a save.
    engine::FileSearch files;
    files.setRoots({resourceDir});
    files.setSearchPaths({"iphonehd", "particle"});
    std::vector<std::string> problems = checkGameData(files);
    engine::PropertyListResult english = engine::PropertyList::readFile(files.fullPath(Translation::kEnglishFile));
    if (english.ok()) {
        // Tutorial lines and the texts in the code are both looked up in this one table, and each
        // one lacking English adds a problem.
        const engine::Value& texts = english.value[CodeTexts::kTextsKey];
        for (const auto& p : TutorialScript::linesWithoutEnglish(texts)) problems.push_back(p);
        for (const auto& p : CodeTexts::missingEnglish(CodeTexts::all(), texts)) problems.push_back(p);
    }
    // Problems go to standard error, one to a line, and a single one is enough to fail the run.
    for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    if (!problems.empty()) return kExitFailure;
    std::printf("the game's tables are sound\n");
    return kExitOk;
}
