#pragma once

#include <optional>
#include <string>

#include "tools/common/Manifest.h"

// Small readers of the generated files, for the asset tests.
namespace assetfiles {

struct PixelSize {
    int width = 0, height = 0;
};

std::string resourceDir();
std::string manifestPath();
ManifestResult manifest();
// Width and height from a PNG's header; nothing when the file is missing or not a PNG.
std::optional<PixelSize> pngSize(const std::string& path);
std::optional<std::string> readFile(const std::string& path);

// Walks an MP3 file frame by frame from its first byte. Nothing when the first bytes are not
// a valid MPEG audio frame header; else the number of frames and the seconds they last.
struct Mp3Info {
    int frames = 0;
    double seconds = 0;
    int sampleRate = 0;
};
std::optional<Mp3Info> readMp3(const std::string& bytes);

}  // namespace assetfiles
