/*
 * Finds sheets and pictures through the director's file search and keeps their frames in maps by
 * name. addSheet() hands each copy of a sheet to loadSheet(), which checks the plist and the
 * picture's PNG header before storing frames; pictureFrame() makes a whole-file frame on first
 * request. Lookups return pointers into the maps, which stay valid while other entries are added
 * but not past clear() or reloadSheets(). Sizes in points use the content scale at loading time,
 * so a later change of scale does not reach stored frames.
 */
#include "engine/scene/SpriteFrameCache.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/store/PropertyList.h"

namespace engine {

namespace {

constexpr const char* kLogTag = "sprites";
constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, IHDR length and type, then width and height (big-endian).
constexpr size_t kPngHeaderBytes = 24;

uint32_t readBigEndian(const unsigned char* p)
{
    // Widened before shifting, since a byte of 0x80 or more shifted by 24 would overflow a signed
    // int. Bytes 0, 0, 1, 0 give 256.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// "x y w h" in pixels; nothing unless exactly four numbers with a positive size.
std::optional<Rect> parseRect(const std::string& text)
{
    std::istringstream in(text);
    float x, y, w, h;
    if (!(in >> x >> y >> w >> h)) return std::nullopt;
    std::string rest;
    // Trailing blanks pass, but a fifth word does not: "0 0 64 32" is accepted and "0 0 64 32 1"
    // is refused.
    if (in >> rest) return std::nullopt;
    if (x < 0 || y < 0 || w <= 0 || h <= 0) return std::nullopt;
    return Rect{x, y, w, h};
}

float contentScale()
{
    float s = Director::instance().contentScaleFactor();
    // Frame sizes are divided by this, so it must never be zero or negative.
    return s > 0 ? s : 1.0f;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared()
{
    static SpriteFrameCache cache;
    return cache;
}

std::optional<Size> SpriteFrameCache::readPngSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    unsigned char header[kPngHeaderBytes];
    // A file shorter than the 24 header bytes fails here.
    if (!in.read(reinterpret_cast<char*>(header), kPngHeaderBytes)) return std::nullopt;
    for (size_t i = 0; i < kPngSignature.size(); ++i)
        if (header[i] != kPngSignature[i]) return std::nullopt;
    // The type is at bytes 12 to 15, the width at 16 to 19 and the height at 20 to 23. The image
    // data is not read, so a damaged picture with a good header still passes.
    if (std::string(reinterpret_cast<char*>(header + 12), 4) != "IHDR") return std::nullopt;
    uint32_t w = readBigEndian(header + 16), h = readBigEndian(header + 20);
    if (w == 0 || h == 0) return std::nullopt;
    return Size{float(w), float(h)};
}

bool SpriteFrameCache::addSheet(const std::string& plistName)
{
    if (hasSheet(plistName)) return true;
    std::vector<std::string> paths = Director::instance().files().allPaths(plistName);
    if (paths.empty()) {
        reportMissing("sheet", plistName);
        return false;
    }
    // The folder searched last is read first, so that the first one's frames win.
    for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
        // For folders A then B, B is read first with overriding false, then A with overriding
        // true, so A's frames replace B's without a log line.
        if (!loadSheet(plistName, *it, it != paths.rbegin())) {
            reportMissing("sheet", plistName);
            return false;
        }
    }
    // Recorded only once all copies have loaded, so after a failure the next addSheet() tries
    // again.
    sheets_[plistName] = true;
    return true;
}

void SpriteFrameCache::reloadSheets()
{
    // The names are copied first because clear() empties sheets_. A sheet that can no longer be
    // loaded drops out of the list.
    std::vector<std::string> names;
    for (const auto& [name, loaded] : sheets_) names.push_back(name);
    clear();
    for (const std::string& name : names) addSheet(name);
}

// Reads the whole sheet before adding any frame, so a broken sheet adds nothing.
bool SpriteFrameCache::loadSheet(const std::string& plistName, const std::string& plistPath, bool overriding)
{
    PropertyListResult plist = PropertyList::readFile(plistPath);
    if (!plist.ok()) {
        logLine(kLogTag, plist.error);
        return false;
    }
    const Value& root = plist.value;
    std::string pictureName = root["picture"].asString();
    const Value& frames = root["frames"];
    if (pictureName.empty() || !frames.isDictionary()) {
        logLine(kLogTag, plistName + ": needs a \"picture\" and a \"frames\" dictionary");
        return false;
    }
    // Resolved beside the plist, so a copy of the sheet in another folder uses that folder's
    // picture.
    std::string picturePath = (std::filesystem::path(plistPath).parent_path() / pictureName).string();
    std::optional<Size> pictureSize = readPngSize(picturePath);
    if (!pictureSize) {
        logLine(kLogTag, plistName + ": picture \"" + pictureName + "\" is missing or not a PNG");
        reportMissing("picture", pictureName);
        return false;
    }

    float scale = contentScale();
    std::map<std::string, SpriteFrame> loaded;
    for (const auto& [name, rectValue] : frames.asDictionary()) {
        std::optional<Rect> r = parseRect(rectValue.asString());
        // Touching the edge is allowed: x = 96 with w = 32 fits a picture 128 pixels wide.
        if (!r || r->maxX() > pictureSize->width || r->maxY() > pictureSize->height) {
            logLine(kLogTag, plistName + ": frame \"" + name + "\": bad rectangle \"" + rectValue.asString() +
                                 "\" (x y w h inside a picture of " + std::to_string(int(pictureSize->width)) + " x " +
                                 std::to_string(int(pictureSize->height)) + " pixels)");
            return false;
        }
        SpriteFrame f;
        f.name = name;
        f.texture = picturePath;
        f.sourcePixels = *r;
        // At scale 2 a frame of 64 pixels is 32 points wide.
        f.sizePoints = {r->size.width / scale, r->size.height / scale};
        f.textureSizePixels = *pictureSize;
        loaded.emplace(name, std::move(f));
    }
    for (auto& [name, f] : loaded) {
        auto it = frames_.find(name);
        if (it != frames_.end() && it->second.texture != f.texture && !overriding)
            logLine(kLogTag, plistName + ": frame \"" + name + "\" replaces the one of another sheet");
        // The later sheet wins even when the clash was logged. Assigning to an existing entry
        // keeps its address, so a pointer obtained earlier now shows the new frame.
        frames_[name] = std::move(f);
    }
    return true;
}

bool SpriteFrameCache::hasSheet(const std::string& plistName) const
{
    return sheets_.count(plistName) > 0;
}

const SpriteFrame* SpriteFrameCache::findFrame(const std::string& name) const
{
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : &it->second;
}

const SpriteFrame* SpriteFrameCache::frame(const std::string& name) const
{
    const SpriteFrame* f = findFrame(name);
    if (!f) reportMissing("frame", name);
    return f;
}

const SpriteFrame* SpriteFrameCache::pictureFrame(const std::string& fileName)
{
    auto it = pictures_.find(fileName);
    // Hits skip the file system. Misses are not stored, so a missing file is searched for again on
    // the next call.
    if (it != pictures_.end()) return &it->second;
    std::string path = Director::instance().files().fullPath(fileName);
    std::optional<Size> size = path.empty() ? std::nullopt : readPngSize(path);
    if (!size) {
        // An empty path means the file was not found; this line covers a file that was found but
        // whose header could not be used.
        if (!path.empty()) logLine(kLogTag, "\"" + path + "\" is not a PNG picture");
        reportMissing("picture", fileName);
        return nullptr;
    }
    float scale = contentScale();
    SpriteFrame f;
    f.name = fileName;
    f.texture = path;
    f.sourcePixels = {0, 0, size->width, size->height};
    f.sizePoints = {size->width / scale, size->height / scale};
    f.textureSizePixels = *size;
    return &pictures_.emplace(fileName, std::move(f)).first->second;
}

void SpriteFrameCache::clear()
{
    frames_.clear();
    pictures_.clear();
    // Must go together with the frames: a name left here would make addSheet() return true without
    // loading anything.
    sheets_.clear();
}

}  // namespace engine
