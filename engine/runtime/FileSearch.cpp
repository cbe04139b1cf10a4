/*
 * Resolves a file name against each root in turn, first joined with each search path, then alone.
 * fullPath() stops at the first match, allPaths() collects them in that order, and readFile()
 * loads what fullPath() finds. Absolute names skip the search.
 */
#include "engine/runtime/FileSearch.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

std::string FileSearch::fullPath(const std::string& name) const
{
    if (name.empty()) return "";
    std::error_code ec;
    if (fs::path(name).is_absolute()) return fs::is_regular_file(name, ec) ? name : "";
    // Only hits are remembered, so a missing file is looked for again each time, while a known one
    // is returned without checking the disk.
    if (auto it = found_.find(name); it != found_.end()) return it->second;
    for (const auto& root : roots_) {
        for (const auto& sp : paths_) {
            fs::path p = fs::path(root) / sp / name;
            if (fs::is_regular_file(p, ec)) return found_[name] = p.string();
        }
        fs::path p = fs::path(root) / name;
        if (fs::is_regular_file(p, ec)) return found_[name] = p.string();
    }
    return "";
}

std::vector<std::string> FileSearch::allPaths(const std::string& name) const
{
    std::vector<std::string> out;
    if (name.empty()) return out;
    std::error_code ec;
    if (fs::path(name).is_absolute()) {
        if (fs::is_regular_file(name, ec)) out.push_back(name);
        return out;
    }
    for (const auto& root : roots_) {
        for (const auto& sp : paths_) {
            fs::path p = fs::path(root) / sp / name;
            if (fs::is_regular_file(p, ec)) out.push_back(p.string());
        }
        fs::path p = fs::path(root) / name;
        if (fs::is_regular_file(p, ec)) out.push_back(p.string());
    }
    return out;
}

bool FileSearch::readFile(const std::string& name, std::string& contents) const
{
    std::string path = fullPath(name);
    // `contents` is assigned only after the file has opened, so a name not found leaves it as it
    // was.
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    contents = ss.str();
    return true;
}

}  // namespace engine
