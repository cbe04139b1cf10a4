#include <unistd.h>

#include "engine/render/FontLibrary.h"

namespace engine {

// A browser has no system fonts to look in: the site ships the game's own font file (a subset
// of a Japanese gothic with every character the game draws), so nothing stands in for it.
std::string FontLibrary::systemJapaneseFont()
{
    return "";
}

// The one Latin face the game asks for (Quicksand, for English) ships with the site, cut down
// to the characters the game draws and renamed (platform/web/make-site.sh); nothing else is.
std::string FontLibrary::systemFont(const std::string& pattern)
{
    static const std::string kLatinFace = "/resources/ttf_fonts/YugemiRounded-Bold.ttf";
    if (pattern.rfind("Quicksand", 0) != 0) return "";
    return access(kLatinFace.c_str(), R_OK) == 0 ? kLatinFace : "";
}

}  // namespace engine
