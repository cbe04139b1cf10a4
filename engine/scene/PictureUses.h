#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// The picture files a tree of nodes draws from, and the frames of each (rectangles in pixels
// of the file, origin top left) its nodes show, hidden nodes included: what a renderer must
// keep, and what it may let go.
struct PictureUses {
    std::unordered_map<std::string, std::vector<Rect>> files;

    // A node showing the frame `frame` of the file.
    void add(const std::string& path, const Rect& frame) { files[path].push_back(frame); }
    // A node drawing from anywhere in the file.
    void addWhole(const std::string& path) { add(path, Rect{0, 0, kWhole, kWhole}); }
    static constexpr float kWhole = 1e9f;
    bool uses(const std::string& path) const { return files.count(path) != 0; }
    // Whether some node shows a frame of the file that holds all of `rect`.
    bool uses(const std::string& path, const Rect& rect) const;
};

inline bool PictureUses::uses(const std::string& path, const Rect& rect) const
{
    auto it = files.find(path);
    if (it == files.end()) return false;
    for (const Rect& frame : it->second)
        if (frame.minX() <= rect.minX() && frame.minY() <= rect.minY() && frame.maxX() >= rect.maxX() &&
            frame.maxY() >= rect.maxY())
            return true;
    return false;
}

}  // namespace engine
