#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Application.h"
#include "platform/CommandLine.h"
#include "platform/GamePaths.h"

namespace engine {
class HeadlessDriver;
class ScriptRunner;
}  // namespace engine
class DesktopActivity;
class Notifier;

// Starts the game in the mode the command line asks for and returns the exit code.
class Launcher {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailure = 1;
    static constexpr int kExitUsage = 2;

    // The name the desktop knows the program by: its launcher entry, icons, metainfo and the
    // class of its windows.
    static const char* appId();
    // The window's title and the sender of its notifications.
    static constexpr const char* kDisplayName = "ゆげみ屋";
    // The program's icon among the resources.
    static constexpr const char* kIconFile = "icons/yugemi-128.png";

    // The application this program runs (a new one for every launch and restart).
    static std::unique_ptr<engine::Application> makeApplication();
    // Resets the game's own singletons after the game has been killed (headless restart).
    static void resetGame();
    // The desktop stand-in for the phone's activity, keeping its files in the data folder.
    static std::shared_ptr<DesktopActivity> installActivity(const std::string& dataFolder,
                                                            std::shared_ptr<Notifier> notifier = nullptr);
    // Prints every problem of the game's tables; the exit code.
    static int checkData(const std::string& resourceDir);

    // Adds the script commands of the game and the activity stand-in (calls, reward, tweet).
    static void addGameCommands(engine::ScriptRunner& runner, engine::HeadlessDriver& driver);

    static int runHeadless(const CommandLine& options, const GamePaths& paths);
    static int runWindow(const CommandLine& options, const GamePaths& paths);
};
