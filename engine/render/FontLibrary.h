#pragma once

#include <map>
#include <string>

#include "engine/render/FaceRuns.h"

struct _TTF_Font;

namespace engine {

// Opens TTF fonts by the name the game uses ("ttf_fonts/MiuraLinerMidashi.ttf") at a pixel
// size. The name is looked up through the file search; when the game's own font file is
// absent, a Japanese system font found with fontconfig stands in (logged once).
class FontLibrary {
public:
    FontLibrary() = default;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // The full path of the font file used for the name, "" when there is none at all.
    std::string resolve(const std::string& name);
    // The font at the pixel size, or null when no font file can be opened.
    _TTF_Font* font(const std::string& name, int pixelSize);
    // Closes every open font and forgets the resolved paths.
    void clear();

    // A face drawn before every named font: each character it has is drawn with it, the rest
    // with the named font (a Latin face for English lines that keep a Japanese word). Given as
    // a fontconfig pattern ("Quicksand:weight=bold"); empty, or no match, draws the named
    // fonts alone. Returns whether a lead face is in use.
    bool setLeadFace(const std::string& pattern);
    const std::string& leadFacePath() const { return leadPath_; }
    // The named font with the lead face, at the pixel size; `base` null when none opens.
    FacePair faces(const std::string& name, int pixelSize);
    // What a line drawn with the named font is cached by: both faces' files and the size.
    std::string faceKey(const std::string& name, int pixelSize);

    // The fontconfig match for a Japanese gothic font, "" when fontconfig finds none.
    static std::string systemJapaneseFont();
    // The fontconfig match for a pattern, "" when it finds none (or has no fonts at all).
    static std::string systemFont(const std::string& pattern);

private:
    _TTF_Font* openPath(const std::string& path, int pixelSize);

    std::map<std::string, std::string> paths_;
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
    std::string fallback_;
    bool fallbackLooked_ = false;
    std::string leadPattern_, leadPath_;
};

}  // namespace engine
