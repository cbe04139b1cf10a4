#pragma once

#include <string>
#include <vector>

// Encodes mono 44.1 kHz samples (-1..1) to an MP3 file with LAME: constant bit rate, no tags,
// so the file starts with a frame header.
class Mp3Encoder {
public:
    static bool write(const std::vector<float>& samples, int kbps, const std::string& path);
};
