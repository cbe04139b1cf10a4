// Feeds arbitrary lines to the script runner of a small headless game: every line must be run,
// refused as unparsable or fail cleanly, never crash. Commands that write files outside the run
// (shot), restart the game or kill it on purpose (kill-at) are left out, and counts are kept
// small so that each line is quick.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/testing/ScriptText.h"

namespace {

using namespace engine;

// A screen with a few tagged nodes, a button and a text to find by path.
class FuzzApplication : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        Director::instance().setDesignResolution(320, 480);
        Ptr<Scene> scene = Scene::create();
        Ptr<Layer> layer = Layer::create();
        Ptr<Menu> menu = Menu::create();
        Ptr<MenuItem> button = MenuItem::create([](Node*) {});
        button->setContentSize({60, 30});
        button->setPosition(160, 240);
        menu->addChild(button, 1, 1);
        layer->addChild(menu, 2, 2);
        layer->addChild(Label::create("ゆげみ", "", 12), 3, 3);
        scene->addChild(layer);
        Director::instance().runWithScene(scene);
        return true;
    }
};

struct Harness {
    Harness()
    {
        // In memory where the machine has it: every delivered input commits the save.
        dir = (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                         : std::filesystem::temp_directory_path()) /
              ("yugemi-fuzz-script-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        DriverOptions options;
        options.savePath = (dir / "save.db").string();
        options.clockStart = 1766502300;
        driver = std::make_unique<HeadlessDriver>([] { return std::make_unique<FuzzApplication>(); }, options);
        std::string error;
        if (!driver->boot(error)) std::abort();
        runner = std::make_unique<ScriptRunner>(*driver);
    }
    std::filesystem::path dir;
    std::unique_ptr<HeadlessDriver> driver;
    std::unique_ptr<ScriptRunner> runner;
};

// Lines the harness does not run: file writes, restarts, kills, and counts of frames, touches or drag
// steps that would make one line slow (a few are enough to reach every branch of the parser).
bool tooCostly(const std::string& line)
{
    std::vector<ScriptText::Word> words;
    std::string error;
    if (!ScriptText::splitWords(line, words, error) || words.empty()) return false;
    const std::string& command = words[0].text;
    if (command == "shot" || command == "restart" || command == "kill-at") return true;
    const bool counts = command == "frames" || command == "monkey" || command == "drag";
    for (size_t i = 1; i < words.size(); ++i) {
        double v = 0;
        if (ScriptText::parseFloat(words[i].text, v) && counts && words.size() - i <= 1 && v > 4) return true;
        if (command == "drag" && i == 5 && ScriptText::parseFloat(words[i].text, v) && v > 4) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness harness;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream lines(text);
    std::string line;
    for (int n = 0; n < 8 && std::getline(lines, line); ++n) {
        if (tooCostly(line)) continue;
        std::ostringstream out;
        std::string message;
        harness.runner->runLine(line, out, message);
    }
    return 0;
}
