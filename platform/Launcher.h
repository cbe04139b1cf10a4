#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Application.h"
#include "platform/CommandLine.h"

namespace engine {
class HeadlessDriver;
class ScriptRunner;
}  // namespace engine

// Starts the game in the mode the command line asks for and returns the exit code.
class Launcher {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailure = 1;
    static constexpr int kExitUsage = 2;

    // The application this program runs (a new one for every launch and restart).
    static std::unique_ptr<engine::Application> makeApplication();
    // Resets the game's own singletons after the game has been killed (headless restart).
    static void resetGame();
    // The desktop stand-in for the phone's activity, keeping its files beside the save file.
    static void installActivity(const std::string& savePath);
    // Prints every problem of the game's tables; the exit code.
    static int checkData(const CommandLine& options);

    // Adds the script commands of the game and the activity stand-in (calls, reward, tweet).
    static void addGameCommands(engine::ScriptRunner& runner, engine::HeadlessDriver& driver);

    static int runHeadless(const CommandLine& options);
    static int runWindow(const CommandLine& options);

    // The save file to use: --save, or the default one with its folder created. Empty with
    // `error` when there is none.
    static std::string savePath(const CommandLine& options, std::string& error);
    // The resource root: --resources, the build's resource folder, or `resources` beside the binary.
    static std::string resourceDir(const CommandLine& options);
};
