#include "platform/Launcher.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "app/GameApplication.h"
#include "bridge/NativeInterface.h"
#include "catalogue/DataCheck.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Director.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/ScriptRunner.h"
#include "platform/DesktopActivity.h"

namespace fs = std::filesystem;

namespace {

void complain(const std::string& message)
{
    std::fprintf(stderr, "yugemi: %s\n", message.c_str());
}

// Draws the director's current frame offscreen and saves it as a PNG.
bool captureFrame(const std::string& file)
{
    auto renderer = engine::OffscreenRenderer::create();
    if (!renderer) return false;
    renderer->renderFrame();
    return renderer->savePng(file);
}

}  // namespace

std::unique_ptr<engine::Application> Launcher::makeApplication() { return std::make_unique<GameApplication>(); }

void Launcher::resetGame() { GameApplication::resetGameState(); }

void Launcher::installActivity(const std::string& savePath)
{
    NativeInterface::installActivity(std::make_shared<DesktopActivity>(fs::absolute(savePath).parent_path()));
}

namespace {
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
        long long points = std::strtoll(word, &end, 10);
        if (end == word || *end != '\0' || points < INT_MIN || points > INT_MAX) return badLine(call, "reward N");
        NativeInterface::addRewardPoint(static_cast<int>(points));
        return Status::Ok;
    });
    runner.addCommand("tweet", [](Call& call) {
        if (call.size() != 1 || (call.word(0) != "ok" && call.word(0) != "failed"))
            return badLine(call, "tweet ok|failed");
        NativeInterface::didTwitter(call.word(0) == "ok");
        return Status::Ok;
    });
}

std::string Launcher::savePath(const CommandLine& options, std::string& error)
{
    if (!options.savePath.empty()) return options.savePath;
    std::string path = CommandLine::defaultSavePath();
    if (path.empty()) {
        error = "no save folder: neither XDG_DATA_HOME nor HOME is set; give --save FILE";
        return "";
    }
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (ec) {
        error = "cannot create the save folder " + fs::path(path).parent_path().string() + ": " + ec.message();
        return "";
    }
    return path;
}

std::string Launcher::resourceDir(const CommandLine& options)
{
    if (!options.resourceDir.empty()) return options.resourceDir;
    std::error_code ec;
#ifdef YUGEMI_RESOURCE_DIR
    if (fs::is_directory(YUGEMI_RESOURCE_DIR, ec)) return YUGEMI_RESOURCE_DIR;
#endif
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return (self.parent_path() / "resources").string();
    return "resources";
}

int Launcher::runHeadless(const CommandLine& options)
{
    std::string error;
    std::string save = savePath(options, error);
    if (save.empty()) {
        complain(error);
        return kExitFailure;
    }
    std::ifstream file;
    if (options.script != "-") {
        file.open(options.script);
        if (!file) {
            complain("cannot read the script " + options.script);
            return kExitUsage;
        }
    }
    std::string resources = resourceDir(options);
    if (!fs::is_directory(resources)) {
        // A folder asked for by name must exist; without one the game runs and reports
        // each missing asset by name.
        if (!options.resourceDir.empty()) {
            complain("the resource folder " + resources + " does not exist");
            return kExitFailure;
        }
        complain("no resource folder found (looked for " + resources + ")");
    }

    engine::DriverOptions driverOptions;
    driverOptions.savePath = save;
    driverOptions.resourceDir = resources;
    driverOptions.clockStart = options.clockStart;
    if (options.seed) driverOptions.seed = *options.seed;
    // Shots and label sizes use the real fonts; without them the run goes on, minus shots.
    bool drawing = engine::RenderSystem::start(false);
    if (!drawing) complain("offscreen drawing is unavailable; shot will fail");
    int code = kExitFailure;
    {
        engine::HeadlessDriver driver(&Launcher::makeApplication, driverOptions);
        driver.setRestartHook(&Launcher::resetGame);
        if (drawing) driver.setCaptureHook(captureFrame);
        installActivity(save);
        if (driver.boot(error)) {
            engine::ScriptRunner runner(driver);
            addGameCommands(runner, driver);
            code = runner.run(options.script == "-" ? std::cin : file, std::cout, std::cerr);
        } else {
            complain(error);
        }
    }
    if (drawing) engine::RenderSystem::stop();
    std::cout.flush();
    return code;
}

int Launcher::runWindow(const CommandLine& options)
{
    std::string error;
    std::string save = savePath(options, error);
    if (save.empty()) {
        complain(error);
        return kExitFailure;
    }
    auto store = engine::KeyValueStore::open(save, error);
    if (!store) {
        complain(error);
        return kExitFailure;
    }
    engine::KeyValueStore::install(std::move(store));
    installActivity(save);

    engine::Director& director = engine::Director::instance();
    director.files().setRoots({resourceDir(options)});
    director.files().setSearchPaths({"iphonehd", "particle"});
    director.files().setWritableFolder(fs::absolute(save).parent_path().string());
    if (options.seed) director.setRandom(std::make_shared<engine::RandomSource>(*options.seed));

    int code = kExitFailure;
    {
        auto app = makeApplication();
        engine::DesktopWindow window;
        code = window.run(*app);
        engine::Director::reset();
    }
    resetGame();
    engine::KeyValueStore::install(nullptr);
    return code;
}

int Launcher::checkData(const CommandLine& options)
{
    engine::FileSearch files;
    files.setRoots({resourceDir(options)});
    files.setSearchPaths({"iphonehd", "particle"});
    std::vector<std::string> problems = checkGameData(files);
    for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    if (!problems.empty()) return kExitFailure;
    std::printf("the game's tables are sound\n");
    return kExitOk;
}
