#include "platform/Launcher.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "engine/audio/AudioEngine.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Director.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/ScriptRunner.h"
#include "platform/DemoApplication.h"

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

std::unique_ptr<engine::Application> Launcher::makeApplication()
{
    // The game's title scene takes this place once it exists.
    return std::make_unique<DemoApplication>();
}

void Launcher::resetGame()
{
    // The game's singletons (catalogues, save accessors, bridge) are reset here.
}

void Launcher::addGameCommands(engine::ScriptRunner& runner, engine::HeadlessDriver& driver)
{
    // The bridge's commands are registered here with runner.addCommand(name, handler).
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
