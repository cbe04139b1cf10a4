#include "engine/render/FontLibrary.h"

namespace engine {

// A browser has no system fonts to look in: the site ships the game's own font file (a subset
// of a Japanese gothic with every character the game draws), so nothing stands in for it.
std::string FontLibrary::systemJapaneseFont()
{
    return "";
}

// Nor a Latin face: English is drawn with the game's font there.
std::string FontLibrary::systemFont(const std::string&)
{
    return "";
}

}  // namespace engine
