#pragma once

#include <map>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/RefCounted.h"

namespace engine {

// A bitmap font: glyph rectangles of one picture, read from our plist format (docs/formats.md).
// Fonts are loaded once per file and shared.
class BitmapFont : public RefCounted {
public:
    struct Glyph {
        Rect sourcePixels;   // in the picture, origin top-left
        Point offsetPixels;  // from the pen position; y measured down from the top of the line
        float advancePixels = 0;
    };

    // The font of a .fnt file found through the file search; null (reported once) when it is
    // missing or broken.
    static Ptr<BitmapFont> load(const std::string& fntName);
    // Forgets the loaded fonts.
    static void purgeCache();

    bool init(const std::string& fntName, const std::string& path);

    const std::string& name() const { return name_; }
    // Full path of the picture.
    const std::string& texture() const { return texture_; }
    // The glyph of one UTF-8 character, or null.
    const Glyph* glyph(const std::string& character) const;
    float lineHeightPixels() const { return lineHeight_; }
    // Pixels per point: the content scale the font was loaded at.
    float pixelsPerPoint() const { return scale_; }
    // The advance of a space when the font has no glyph for it, in pixels.
    float spaceAdvancePixels() const;

private:
    std::string name_;
    std::string texture_;
    float lineHeight_ = 0;
    float scale_ = 1;
    std::map<std::string, Glyph> glyphs_;
};

}  // namespace engine
