/*
 * Reads the command line and runs one thing: help, version, the data check, the headless game or
 * the windowed one. Each stage returns its own exit code on failure, so paths are looked up only
 * for valid options and nothing is launched without them.
 */
#include <cstdio>
#include <string>

#include "app/GameVersion.h"
#include "platform/CommandLine.h"
#include "platform/GamePaths.h"
#include "platform/Launcher.h"

int main(int argc, char** argv)
{
    CommandLine options;
    std::string error;
    if (!CommandLine::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "yugemi: %s (see yugemi --help)\n", error.c_str());
        return Launcher::kExitUsage;
    }
    if (options.showHelp) {
        std::fputs(CommandLine::usage().c_str(), stdout);
        return Launcher::kExitOk;
    }
    if (options.showVersion) {
        std::printf("yugemi %s\n", gameVersion());
        return Launcher::kExitOk;
    }
    GamePaths paths;
    // The data check needs just the resource folder, so it succeeds even where resolve() would
    // fail on something else.
    GamePaths::Problem problem = options.checkData ? GamePaths::findResources(options, paths.resourceDir, error)
                                                   : GamePaths::resolve(options, paths, error);
    if (problem != GamePaths::Problem::None) {
        std::fprintf(stderr, "yugemi: %s\n", error.c_str());
        return problem == GamePaths::Problem::BadOption ? Launcher::kExitUsage : Launcher::kExitFailure;
    }
    if (options.checkData) return Launcher::checkData(paths.resourceDir);
    return options.headless ? Launcher::runHeadless(options, paths) : Launcher::runWindow(options, paths);
}
