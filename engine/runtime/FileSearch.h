#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Finds resource files: a name is looked up under each root, first in every search path
// ("iphonehd", then "particle"), then at the root itself. Absolute paths are taken as they are.
// A file once found is remembered (a sound played every few frames is not looked for on the
// disk each time); a name not found is looked for again at the next call.
class FileSearch {
public:
    void setRoots(std::vector<std::string> roots)
    {
        roots_ = std::move(roots);
        found_.clear();
    }
    const std::vector<std::string>& roots() const { return roots_; }
    void setSearchPaths(std::vector<std::string> paths)
    {
        paths_ = std::move(paths);
        found_.clear();
    }
    const std::vector<std::string>& searchPaths() const { return paths_; }

    // The full path of an existing file, or "" when it is nowhere.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }
    // Every existing file of that name, in the order of the search (fullPath is the first).
    std::vector<std::string> allPaths(const std::string& name) const;
    // Reads a whole file found by name; false when it is missing or unreadable.
    bool readFile(const std::string& name, std::string& contents) const;

    // The folder the game writes its files into ($XDG_DATA_HOME/yugemi by default).
    void setWritableFolder(std::string folder) { writable_ = std::move(folder); }
    const std::string& writableFolder() const { return writable_; }

private:
    std::vector<std::string> roots_;
    std::vector<std::string> paths_;
    std::string writable_;
    mutable std::unordered_map<std::string, std::string> found_;
};

}  // namespace engine
