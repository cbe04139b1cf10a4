// yugemi-autoplay: plays a new game from its first start to every recipe and the largest shop
// through the real game's screens, and writes the balance report. See the README.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "autoplay/AutoplayOptions.h"
#include "autoplay/AutoplayRun.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    AutoplayOptions options;
    options.program = YUGEMI_DEFAULT_PROGRAM;
    options.resources = YUGEMI_DEFAULT_RESOURCES;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& a : args)
        if (a == "--help") {
            std::cout << AutoplayOptions::usage();
            return 0;
        }
    std::string error;
    if (!options.parse(args, error)) {
        std::cerr << "yugemi-autoplay: " << error << "\n" << AutoplayOptions::usage();
        return kAutoplayBadInput;
    }
    return runAutoplay(options, std::cout, std::cerr);
}
