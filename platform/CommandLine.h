#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The options of the `yugemi` program.
struct CommandLine {
    bool headless = false;
    bool showVersion = false;
    bool showHelp = false;
    // Runs the content checks on every table and prints each problem.
    bool checkData = false;
    std::string savePath;     // empty: the default save file
    std::string resourceDir;  // empty: the build's resource folder
    std::optional<int64_t> clockStart;
    std::optional<uint32_t> seed;
    std::string script;  // a file, or "-" for standard input

    // Parses argv; false with `error` on an unknown option or a bad value.
    static bool parse(int argc, const char* const* argv, CommandLine& options, std::string& error);
    static std::string usage();
    // $XDG_DATA_HOME/yugemi/save.db, or ~/.local/share/yugemi/save.db; empty when neither
    // XDG_DATA_HOME nor HOME is set.
    static std::string defaultSavePath();
};
