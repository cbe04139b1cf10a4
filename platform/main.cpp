#include <cstdio>
#include <string>

#include "app/GameVersion.h"
#include "platform/CommandLine.h"
#include "platform/Launcher.h"

int main(int argc, char** argv)
{
    CommandLine options;
    std::string error;
    if (!CommandLine::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "yugemi: %s\n%s", error.c_str(), CommandLine::usage().c_str());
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
    if (options.checkData) return Launcher::checkData(options);
    return options.headless ? Launcher::runHeadless(options) : Launcher::runWindow(options);
}
