#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The options of the `yugemi` program.
struct CommandLine {
    // The latest --clock: about 31 million years on, far enough for any test of the far future,
    // and near enough that every time the game adds to it stays a whole number of seconds.
    static constexpr int64_t kLatestClock = 1000000000000000;

    bool headless = false;
    bool showVersion = false;
    bool showHelp = false;
    // Runs the content checks on every table and prints each problem.
    bool checkData = false;
    // Headless: every shot also checks that no label runs out of its box or overlaps another.
    bool checkLabels = false;
    // Opens the window in fullscreen (remembered like F11).
    bool fullscreen = false;
    std::string savePath;     // empty: the default save file
    std::string resourceDir;  // empty: the build's resource folder
    std::optional<int64_t> clockStart;
    std::optional<uint32_t> seed;
    std::string script;    // a file, or "-" for standard input
    std::string language;  // "ja" or "en" for this run; empty: the player's choice

    // Parses argv; false with `error` on an unknown option or a bad value.
    static bool parse(int argc, const char* const* argv, CommandLine& options, std::string& error);
    static std::string usage();
    // $XDG_DATA_HOME/yugemi/save.db, or ~/.local/share/yugemi/save.db; empty when neither
    // XDG_DATA_HOME nor HOME is set.
    static std::string defaultSavePath();
    // $XDG_STATE_HOME/yugemi, or ~/.local/state/yugemi: where the window's state is kept; empty
    // when neither XDG_STATE_HOME nor HOME is set.
    static std::string defaultStateFolder();
};
