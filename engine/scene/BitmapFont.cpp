/*
 * Loads bitmap fonts from property lists that name a PNG picture and give each character's
 * rectangle, offset and advance in it. load() resolves the name, returns the cached font for that
 * path or builds one through init(), and caches it only on success. A failed load gives null and
 * is tried again at the next call. Lookups then work on the glyph table alone, keyed by the UTF-8
 * character.
 */
#include "engine/scene/BitmapFont.h"

#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextMetrics.h"
#include "engine/store/PropertyList.h"

namespace engine {

namespace {

constexpr const char* kLogTag = "font";
// Without a space glyph a space is a quarter of the line height wide.
constexpr float kSpaceOfLineHeight = 0.25f;

std::map<std::string, Ptr<BitmapFont>>& loadedFonts()
{
    static std::map<std::string, Ptr<BitmapFont>> fonts;
    return fonts;
}

}  // namespace

Ptr<BitmapFont> BitmapFont::load(const std::string& fntName)
{
    std::string path = Director::instance().files().fullPath(fntName);
    if (path.empty()) {
        reportMissing("font", fntName);
        return nullptr;
    }
    auto& fonts = loadedFonts();
    auto it = fonts.find(path);
    // The cache goes by full path, so two names that lead to the same file share one font, which
    // keeps the first name.
    if (it != fonts.end()) return it->second;
    Ptr<BitmapFont> font(new BitmapFont());
    if (!font->init(fntName, path)) {
        reportMissing("font", fntName);
        return nullptr;
    }
    fonts[path] = font;
    return font;
}

void BitmapFont::purgeCache()
{
    // Drops only the cache's references; fonts held elsewhere live on, and the next load() reads
    // the file again.
    loadedFonts().clear();
}

bool BitmapFont::init(const std::string& fntName, const std::string& path)
{
    name_ = fntName;
    PropertyListResult plist = PropertyList::readFile(path);
    if (!plist.ok()) {
        logLine(kLogTag, plist.error);
        return false;
    }
    const Value& root = plist.value;
    std::string picture = root["picture"].asString();
    std::optional<double> lineHeight = root["lineHeight"].toReal();
    const Value& glyphs = root["glyphs"];
    if (picture.empty() || !lineHeight || *lineHeight <= 0 || !glyphs.isDictionary()) {
        logLine(kLogTag, fntName + ": needs \"picture\", a positive \"lineHeight\" and a \"glyphs\" dictionary");
        return false;
    }
    // The picture is looked for beside the font file, not through the search paths.
    texture_ = (std::filesystem::path(path).parent_path() / picture).string();
    std::optional<Size> pictureSize = SpriteFrameCache::readPngSize(texture_);
    if (!pictureSize) {
        logLine(kLogTag, fntName + ": picture \"" + picture + "\" is missing or not a PNG");
        reportMissing("picture", picture);
        return false;
    }
    lineHeight_ = float(*lineHeight);
    float s = Director::instance().contentScaleFactor();
    // A factor of zero or less counts as 1, which keeps the scale positive.
    scale_ = s > 0 ? s : 1.0f;

    for (const auto& [key, value] : glyphs.asDictionary()) {
        std::istringstream in(value.asString());
        float x, y, w, h, xo, yo, adv;
        std::string rest;
        // An entry such as "0 0 16 20 1 2 17" passes if the picture is at least 16 by 20; an
        // eighth word fails it. Offsets may be negative. One bad glyph rejects the whole font.
        bool ok = splitUtf8(key).size() == 1 && (in >> x >> y >> w >> h >> xo >> yo >> adv) && !(in >> rest) &&
                  x >= 0 && y >= 0 && w >= 0 && h >= 0 && adv >= 0 && x + w <= pictureSize->width &&
                  y + h <= pictureSize->height;
        if (!ok) {
            logLine(kLogTag, fntName + ": glyph \"" + key + "\": bad entry \"" + value.asString() +
                                 "\" (one character; x y w h xoffset yoffset advance inside the picture)");
            return false;
        }
        glyphs_[key] = Glyph{{x, y, w, h}, {xo, yo}, adv};
    }
    return true;
}

const BitmapFont::Glyph* BitmapFont::glyph(const std::string& character) const
{
    auto it = glyphs_.find(character);
    return it == glyphs_.end() ? nullptr : &it->second;
}

float BitmapFont::spaceAdvancePixels() const
{
    const Glyph* g = glyph(" ");
    // A space glyph in the font wins; without one, a line height of 40 gives 10 pixels.
    return g ? g->advancePixels : lineHeight_ * kSpaceOfLineHeight;
}

}  // namespace engine
