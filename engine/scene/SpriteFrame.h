#pragma once

#include <map>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

// A rectangle of a picture file: the whole file for a plain picture, or one frame of a sheet.
struct SpriteFrame {
    std::string name;      // the frame or file name the game asked for
    std::string texture;   // full path of the picture file
    Rect sourcePixels;     // inside the picture, pixels, origin top-left
    Size sizePoints;       // sourcePixels' size divided by the content scale
};

// The frames of every loaded sheet, by frame name. Sheets are our own plist format
// (docs/formats.md); a missing frame is reported once and looked up as null.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();
    // Loads a sheet plist found through the file search; false (reported) when it is missing or broken.
    bool addSheet(const std::string& plistName);
    bool hasSheet(const std::string& plistName) const;
    // The frame, or null (reported once) when no loaded sheet has it.
    const SpriteFrame* frame(const std::string& name) const;
    // The same without reporting a miss.
    const SpriteFrame* findFrame(const std::string& name) const;
    // A frame for a plain picture file (reads its size from the file header); null when missing.
    const SpriteFrame* pictureFrame(const std::string& fileName);
    void clear();

private:
    std::map<std::string, SpriteFrame> frames_;
    std::map<std::string, SpriteFrame> pictures_;
    std::map<std::string, bool> sheets_;
};

}  // namespace engine
