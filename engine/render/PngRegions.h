#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace engine {

// Reads rectangles out of a PNG file row by row, without ever holding the whole picture: what
// a big sprite sheet costs in memory is the frames taken from it, not the sheet. Each rectangle
// comes back as an ARGB8888 surface of its own.
class PngRegions {
public:
    // The file's size in pixels; false when it is not a PNG that can be read.
    static bool size(const std::string& path, int& width, int& height);
    // One surface per rectangle (clipped to the picture; null for one that lies outside it);
    // false (logged) when the file cannot be read, and then nothing is returned.
    static bool read(const std::string& path, const std::vector<SDL_Rect>& rects, std::vector<SDL_Surface*>& out);
};

}  // namespace engine
