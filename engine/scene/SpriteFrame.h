#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

// A rectangle of a picture file: the whole file for a plain picture, or one frame of a sheet.
struct SpriteFrame {
    std::string name;        // the frame or file name the game asked for
    std::string texture;     // full path of the picture file
    Rect sourcePixels;       // inside the picture, pixels, origin top-left
    Size sizePoints;         // sourcePixels' size divided by the content scale
    Size textureSizePixels;  // the whole picture file, pixels (for texture coordinates)

    bool isValid() const { return !texture.empty(); }
    // Pixels per point of this frame (the content scale it was loaded at).
    float pixelsPerPoint() const { return sizePoints.width > 0 ? sourcePixels.size.width / sizePoints.width : 1.0f; }
};

}  // namespace engine

// The cache of frames is declared in its own header; callers that include only this one get it too.
#include "engine/scene/SpriteFrameCache.h"
