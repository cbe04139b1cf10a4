#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// The frames of every loaded sheet, by frame name, and the plain pictures already looked at.
// Sheets are our own plist format (docs/formats.md) found through the director's file search;
// a missing frame, picture or sheet is reported once and looked up as null.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();
    // Loads a sheet plist found through the file search; false (reported) when it is missing or broken.
    // A sheet already loaded is not read again. A sheet found in several search folders (a few
    // of its frames drawn again for another use) is read from each, the frames of the folder
    // searched first winning.
    bool addSheet(const std::string& plistName);
    // Reads every loaded sheet again through the file search as it now stands, and forgets the
    // plain pictures looked at (after the search folders changed). Sprites made before keep
    // the frames they were made with.
    void reloadSheets();
    bool hasSheet(const std::string& plistName) const;
    // The frame, or null (reported once) when no loaded sheet has it.
    const SpriteFrame* frame(const std::string& name) const;
    // The same without reporting a miss.
    const SpriteFrame* findFrame(const std::string& name) const;
    // A frame for a plain picture file (reads its size from the file header); null (reported) when missing.
    const SpriteFrame* pictureFrame(const std::string& fileName);
    // Forgets every sheet and picture (a clean restart). Frames handed out before stay valid copies
    // inside the sprites that hold them, but pointers returned by the lookups become invalid.
    void clear();

    // The pixel size of a PNG file read from its header, or nothing when it is not a PNG.
    static std::optional<Size> readPngSize(const std::string& path);

private:
    // overriding: the sheet's frames replace those of the same sheet read from another folder.
    bool loadSheet(const std::string& plistName, const std::string& plistPath, bool overriding);

    std::map<std::string, SpriteFrame> frames_;
    std::map<std::string, SpriteFrame> pictures_;
    std::map<std::string, bool> sheets_;
};

}  // namespace engine
