#pragma once

#include <string>

#include "platform/CommandLine.h"

// Where the game's files are. The resources are found beside the program, so that a build and
// an installed copy both run from any working folder: `resources/` next to the program in a
// build, `../share/yugemi/resources` from an installed `bin/yugemi`. The save file is --save or
// the default one in the data folder; the data folder is the save file's folder, where the
// desktop stand-in keeps its logs and the window its geometry.
struct GamePaths {
    std::string resourceDir;
    std::string savePath;
    std::string dataFolder;
    // Where the window's state (window.conf) lives: the desktop's state folder, or with --save
    // the save file's folder, so that a save given on the command line keeps all beside it.
    std::string stateFolder;

    enum class Problem { None, BadOption, NotFound };

    // The resource folder: --resources (checked) or the one found beside the program.
    static Problem findResources(const CommandLine& options, std::string& dir, std::string& error);
    // The save file: --save (checked) or the default one, with its folder created.
    static Problem findSave(const CommandLine& options, std::string& path, std::string& error);
    // The --script file: one that can be read (a pipe or a terminal too), never a folder.
    static Problem checkScript(const CommandLine& options, std::string& error);
    // The script, then both, and the data folder.
    static Problem resolve(const CommandLine& options, GamePaths& paths, std::string& error);

    // The folders beside `program` where resources are looked for, in order.
    static std::string installedResourceDir(const std::string& program);
    static std::string buildResourceDir(const std::string& program);
    // Whether `dir` holds the game's resources (its tables).
    static bool holdsResources(const std::string& dir);
};
