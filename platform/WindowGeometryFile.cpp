/*
 * Turns a window placement into key=value text and back, and keeps that text on disk. Reading is
 * all or nothing: parse gathers the lines into a map, then checks the values against their ranges,
 * and the first fault gives no placement and a short reason in problem. Writing hands the output
 * of format to PrivateFile. takeOver joins both ways, parsing the older file and writing the
 * result at the new place, so text that parse refuses is not carried over.
 */
#include "platform/WindowGeometryFile.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/PrivateFile.h"

namespace fs = std::filesystem;

namespace {

// Larger than any real file of ours: anything bigger is somebody else's.
constexpr std::uintmax_t kMaxFileBytes = 4096;
// Desktop coordinates beyond this are nonsense on any display there is.
constexpr long kCoordinateLimit = 1000000;

// Takes a whole decimal number within least and most, and leaves out untouched on failure.
bool parseInt(const std::string& text, long least, long most, int& out)
{
    // strtol would read empty text as 0 with no error and nothing left over, so "x=" would pass as
    // x=0.
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < least || v > most) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::optional<engine::WindowPlacement> WindowGeometryFile::parse(const std::string& text, std::string& problem)
{
    std::map<std::string, std::string> values;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t eq = line.find('=');
        std::string key = line.substr(0, eq);
        if (eq == std::string::npos ||
            (key != "x" && key != "y" && key != "width" && key != "height" && key != "fullscreen")) {
            problem = "line " + std::to_string(number) + " is not one of ours";
            return std::nullopt;
        }
        // emplace does not overwrite, so a second "x=" line is refused here and neither value
        // wins.
        if (!values.emplace(key, line.substr(eq + 1)).second) {
            problem = "line " + std::to_string(number) + " repeats " + key;
            return std::nullopt;
        }
    }
    engine::WindowPlacement p;
    struct Field {
        const char* key;
        int* out;
        long least;
    };
    // The four numbers are required. x and y may be negative, for a window left of or above the
    // origin, but a size starts at 1: "x=-200" passes and "width=0" ends as "a bad width".
    for (Field f : {Field{"x", &p.x, -kCoordinateLimit}, Field{"y", &p.y, -kCoordinateLimit},
                    Field{"width", &p.width, 1}, Field{"height", &p.height, 1}}) {
        auto it = values.find(f.key);
        if (it == values.end() || !parseInt(it->second, f.least, kCoordinateLimit, *f.out)) {
            problem = std::string(it == values.end() ? "no " : "a bad ") + f.key;
            return std::nullopt;
        }
    }
    // Unlike the numbers, this key may be missing; the placement then keeps its initial fullscreen
    // value.
    auto full = values.find("fullscreen");
    if (full != values.end()) {
        if (full->second != "true" && full->second != "false") {
            problem = "a bad fullscreen";
            return std::nullopt;
        }
        p.fullscreen = full->second == "true";
    }
    return p;
}

std::string WindowGeometryFile::format(const engine::WindowPlacement& p)
{
    std::ostringstream out;
    out << "# Where the ゆげみ屋 window was when it last closed. Delete the file to open it centred.\n"
        << "x=" << p.x << "\ny=" << p.y << "\nwidth=" << p.width << "\nheight=" << p.height
        << "\nfullscreen=" << (p.fullscreen ? "true" : "false") << "\n";
    return out.str();
}

std::optional<engine::WindowPlacement> WindowGeometryFile::read(std::string& problem) const
{
    problem.clear();
    std::error_code ec;
    if (!fs::exists(file_, ec)) return std::nullopt;
    // When file_size fails it returns the largest uintmax_t, so the size test refuses that file
    // too.
    if (!fs::is_regular_file(file_, ec) || fs::file_size(file_, ec) > kMaxFileBytes || ec) {
        problem = "not a window file of ours";
        return std::nullopt;
    }
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        problem = "unreadable";
        return std::nullopt;
    }
    return parse(text.str(), problem);
}

bool WindowGeometryFile::write(const engine::WindowPlacement& placement) const
{
    std::string error;
    if (engine::PrivateFile::makeFolders(file_.parent_path().string(), error) &&
        engine::PrivateFile::replace(file_.string(), format(placement), error))
        return true;
    engine::logLine("window", error);
    return false;
}

bool WindowGeometryFile::takeOver(const fs::path& older, std::string& problem) const
{
    std::error_code ec;
    // symlink_status looks at the link itself: a dangling link at the new place counts as present,
    // and a link at the older place is not a regular file. These cases return false without
    // touching problem.
    if (older == file_ || fs::exists(fs::symlink_status(file_, ec)) ||
        !fs::is_regular_file(fs::symlink_status(older, ec)))
        return false;
    std::string text;
    {
        std::ifstream in(older, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            problem = "cannot read " + older.string();
            return false;
        }
    }
    std::string ignored;
    std::optional<engine::WindowPlacement> placement = parse(text, ignored);
    // A damaged old file is not worth keeping: it is left where it was and ignored.
    if (!placement || !write(*placement)) {
        problem = placement ? "cannot write " + file_.string() : "the old file is damaged";
        return false;
    }
    // The old file goes only after the new one is written, so a failed write cannot lose the
    // placement.
    fs::remove(older, ec);
    return true;
}
