#pragma once

#include <map>
#include <string>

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

    // The fontconfig match for a Japanese gothic font, "" when fontconfig finds none.
    static std::string systemJapaneseFont();

private:
    std::map<std::string, std::string> paths_;
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
    std::string fallback_;
    bool fallbackLooked_ = false;
};

}  // namespace engine
