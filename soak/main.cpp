// yugemi-soak: plays the real game headless with random events and kills, and checks that
// nothing breaks. See the README's section on testing.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "soak/SoakRun.h"

namespace {

const char* const kUsage =
    "usage: yugemi-soak [--events N] [--kill-every N] [--seed N] [--save FILE] [--program PATH]\n"
    "                   [--resources DIR] [--clock EPOCH] [--verbose]\n";

// Reads the whole text as a decimal number no smaller than `least`. On failure `out` keeps its
// value.
bool number(const std::string& text, long long least, long long& out)
{
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // strtoll stops at the first character it cannot use, so "12x" leaves `end` at the x. An empty
    // text leaves `end` on the terminator and would pass as 0, hence its own check.
    if (text.empty() || *end != '\0' || v < least) return false;
    out = v;
    return true;
}

}  // namespace

// Exits with 0 after a clean soak or --help, 1 when the soak reports a failure, and 2 when the
// arguments or the program path cannot be used and no soak ran.
int main(int argc, char** argv)
{
    SoakOptions o;
    o.program = YUGEMI_DEFAULT_PROGRAM;
    bool ownSave = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The options without a value come before the check for one, so that they can stand last.
        if (arg == "--verbose") {
            o.verbose = true;
            continue;
        }
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (i + 1 >= argc) {
            std::cerr << "yugemi-soak: " << arg << " needs a value\n" << kUsage;
            return 2;
        }
        // Whatever follows is taken as the value, even with leading dashes: "--save --verbose"
        // names a save file.
        const std::string value = argv[++i];
        long long n = 0;
        bool ok = true;
        // The seed goes through `n` because number() fills a signed value. The part after the
        // comma runs even when parsing failed, but the check of `ok` below then ends the program.
        if (arg == "--events")
            ok = number(value, 1, o.events);
        else if (arg == "--kill-every")
            ok = number(value, 0, o.killEvery);
        else if (arg == "--seed")
            ok = number(value, 0, n), o.seed = static_cast<unsigned long long>(n);
        else if (arg == "--clock")
            ok = number(value, 1, o.clockStart);
        else if (arg == "--save")
            o.save = value, ownSave = false;
        else if (arg == "--program")
            o.program = value;
        else if (arg == "--resources")
            o.resources = value;
        else {
            std::cerr << "yugemi-soak: unknown option " << arg << "\n" << kUsage;
            return 2;
        }
        if (!ok) {
            std::cerr << "yugemi-soak: " << arg << " needs a whole number, not \"" << value << "\"\n";
            return 2;
        }
    }
    // Checked before the temporary directory is made, so this exit leaves none behind.
    if (!std::filesystem::exists(o.program)) {
        std::cerr << "yugemi-soak: no game program at " << o.program << " (build it, or pass --program)\n";
        return 2;
    }
    std::filesystem::path tempDir;
    if (ownSave) {
        // The process id keeps soaks running side by side on separate saves.
        tempDir = std::filesystem::temp_directory_path() / ("yugemi-soak-" + std::to_string(::getpid()));
        std::filesystem::create_directories(tempDir);
        o.save = (tempDir / "save.db").string();
    }

    SoakReport r = runSoak(o);
    std::cout << "events " << r.events << ", kills " << r.kills << ", restarts " << r.restarts << "\n";
    for (const auto& [kind, n] : r.eventsByKind) std::cout << "  event " << kind << ": " << n << "\n";
    for (const auto& [kind, n] : r.reached) {
        // A save passed in may already hold progress: 12 at the start and 30 now print as 18 in
        // the soak. A kind absent at the start counts as 0, where at() alone would throw.
        const long long before = r.atStart.count(kind) ? r.atStart.at(kind) : 0;
        std::cout << "  reached " << kind << ": " << n;
        if (before != 0) std::cout << " (" << before << " at the start, " << n - before << " in the soak)";
        std::cout << "\n";
    }
    // Runs after a failed soak too; a file given with --save stays in place.
    if (ownSave) std::filesystem::remove_all(tempDir);
    if (!r.failure.empty()) {
        std::cout << "FAILED: " << r.failure << "\n";
        return 1;
    }
    std::cout << "no failure\n";
    return 0;
}
