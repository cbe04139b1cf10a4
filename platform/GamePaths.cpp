/*
 * Works out where the game's resources, save file, data folder and state folder lie, and checks
 * the paths named on the command line. Control enters at resolve, which calls checkScript,
 * findSave and findResources in a fixed order and stops at the first problem. Each step returns a
 * Problem and, on failure, fills in a message for the player: BadOption when a given option is
 * wrong, NotFound when a default cannot be found or made. The file queries take an error_code, so
 * a path that cannot be examined becomes an answer instead of an exception.
 */
#include "platform/GamePaths.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "engine/core/PrivateFile.h"

namespace fs = std::filesystem;

namespace {

// A table every resource folder of the game has.
constexpr const char* kMarkerTable = "ONIGIRI.plist";

#ifndef YUGEMI_INSTALLED_RESOURCES
#define YUGEMI_INSTALLED_RESOURCES "../share/yugemi/resources"
#endif

// The kernel's link to the running program gives its full path whatever the working folder or
// argv[0]. Empty when the link cannot be read, which findResources must allow for.
std::string programPath()
{
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

bool writable(const fs::path& p)
{
    return ::access(p.c_str(), W_OK) == 0;
}

}  // namespace

std::string GamePaths::installedResourceDir(const std::string& program)
{
    // The ".." is folded away as text, without touching the disk: /usr/bin/yugemi gives
    // /usr/bin/../share/yugemi/resources, then /usr/share/yugemi/resources.
    return (fs::path(program).parent_path() / YUGEMI_INSTALLED_RESOURCES).lexically_normal().string();
}

std::string GamePaths::buildResourceDir(const std::string& program)
{
    return (fs::path(program).parent_path() / "resources").string();
}

bool GamePaths::holdsResources(const std::string& dir)
{
    std::error_code ec;
    // A missing or unreadable folder simply counts as holding no resources.
    return fs::is_regular_file(fs::path(dir) / kMarkerTable, ec);
}

GamePaths::Problem GamePaths::findResources(const CommandLine& options, std::string& dir, std::string& error)
{
    std::error_code ec;
    // A given --resources is final: when it is wrong, the search beside the program is not tried,
    // so a mistyped folder cannot be silently replaced by another.
    if (!options.resourceDir.empty()) {
        const std::string& given = options.resourceDir;
        if (!fs::exists(given, ec)) {
            error = "--resources " + given + ": no such folder";
        } else if (!fs::is_directory(given, ec)) {
            error = "--resources " + given + ": not a folder";
        } else if (!holdsResources(given)) {
            error = "--resources " + given + ": not the game's resources (it has no " + kMarkerTable + ")";
        } else {
            dir = given;
            return Problem::None;
        }
        return Problem::BadOption;
    }
    std::string program = programPath();
    // The installed folder comes first and wins when both exist. With an empty program path both
    // candidates would be relative to the working folder, so they are refused.
    for (const std::string& candidate : {installedResourceDir(program), buildResourceDir(program)}) {
        if (!program.empty() && holdsResources(candidate)) {
            dir = candidate;
            return Problem::None;
        }
    }
    error = "the game's resources are not beside the program (looked in " + installedResourceDir(program) + " and " +
            buildResourceDir(program) + "); give --resources DIR";
    return Problem::NotFound;
}

GamePaths::Problem GamePaths::findSave(const CommandLine& options, std::string& path, std::string& error)
{
    std::error_code ec;
    if (!options.savePath.empty()) {
        const fs::path given = options.savePath;
        // Made absolute before taking the parent, because a bare name has none: "--save game.db"
        // run in /tmp/run gives the folder /tmp/run. Unlike the default save folder, this one must
        // already exist.
        const fs::path folder = fs::absolute(given, ec).parent_path();
        const std::string name = "--save " + given.string() + ": ";
        if (fs::is_directory(given, ec)) {
            error = name + "is a folder, not a file";
        } else if (!fs::is_directory(folder, ec)) {
            error = name + "the folder " + folder.string() + " does not exist";
        } else if (fs::exists(given, ec) && !fs::is_regular_file(given, ec)) {
            // A file that does not exist yet passes these tests, since a new save may be started
            // there. Only an existing one must be plain, readable and writable.
            error = name + "not a plain file";
        } else if (fs::exists(given, ec) && (::access(given.c_str(), R_OK | W_OK) != 0)) {
            error = name + "cannot be read and written (permission denied)";
        } else if (!writable(folder)) {
            // The store keeps its journal beside the file.
            error = name + "the folder " + folder.string() + " is not writable";
        } else {
            path = given.string();
            return Problem::None;
        }
        return Problem::BadOption;
    }
    path = CommandLine::defaultSavePath();
    if (path.empty()) {
        error = "no save folder: neither XDG_DATA_HOME nor HOME is set; give --save FILE";
        return Problem::NotFound;
    }
    fs::path folder = fs::path(path).parent_path();
    std::string why;
    // This creates folders on disk, so resolve calls the default branch only after everything else
    // has been found.
    if (!engine::PrivateFile::makeFolders(folder.string(), why)) {
        error = "cannot create the save folder " + folder.string() + " (" + why + ")";
        return Problem::NotFound;
    }
    return Problem::None;
}

GamePaths::Problem GamePaths::checkScript(const CommandLine& options, std::string& error)
{
    if (options.script.empty() || options.script == "-") return Problem::None;
    const std::string name = "--script " + options.script + ": ";
    std::error_code ec;
    // Follows symbolic links, so a link to a script is judged by its target.
    const fs::file_status status = fs::status(options.script, ec);
    if (!fs::exists(status)) {
        error = name + "no such file";
    } else if (fs::is_directory(status)) {
        error = name + "is a folder, not a script";
    } else if (!fs::is_regular_file(status) && !fs::is_fifo(status) && !fs::is_character_file(status)) {
        error = name + "not a plain file";
    } else if (::access(options.script.c_str(), R_OK) != 0) {
        error = name + "cannot be read (permission denied)";
    } else {
        return Problem::None;
    }
    return Problem::BadOption;
}

GamePaths::Problem GamePaths::resolve(const CommandLine& options, GamePaths& paths, std::string& error)
{
    // The command line's own paths are checked first, so that a wrong one is named even when
    // the other is wrong too, and before anything is opened or made.
    if (Problem p = checkScript(options, error); p != Problem::None) return p;
    if (!options.savePath.empty()) {
        if (Problem p = findSave(options, paths.savePath, error); p != Problem::None) return p;
    }
    if (Problem p = findResources(options, paths.resourceDir, error); p != Problem::None) return p;
    // The default save waits until the resources are found, so a failed start leaves no new folder
    // behind.
    if (options.savePath.empty()) {
        if (Problem p = findSave(options, paths.savePath, error); p != Problem::None) return p;
    }
    std::error_code ec;
    paths.dataFolder = fs::absolute(paths.savePath, ec).parent_path().string();
    // Without --save the state folder can still come back empty, for instance when only
    // XDG_DATA_HOME is set. The data folder then serves for both.
    paths.stateFolder = options.savePath.empty() ? CommandLine::defaultStateFolder() : paths.dataFolder;
    if (paths.stateFolder.empty()) paths.stateFolder = paths.dataFolder;
    return Problem::None;
}
