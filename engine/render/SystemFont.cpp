#include <fontconfig/fontconfig.h>

#include "engine/render/FontLibrary.h"

// The desktop's lookup of a Japanese font, through fontconfig. A build without fontconfig (the
// browser's) ships the game's font file and links a lookup of its own instead of this file.
namespace engine {

namespace {
// Asked of fontconfig when the game's font is absent: a gothic face that covers Japanese.
constexpr const char* kJapanesePattern = "IPAGothic:lang=ja";
}  // namespace

std::string FontLibrary::systemJapaneseFont()
{
    return systemFont(kJapanesePattern);
}

std::string FontLibrary::systemFont(const std::string& wanted)
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return "";
    std::string file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(wanted.c_str()));
    if (pattern) {
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        if (match) {
            FcChar8* path = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
                file = reinterpret_cast<const char*>(path);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return file;
}

}  // namespace engine
