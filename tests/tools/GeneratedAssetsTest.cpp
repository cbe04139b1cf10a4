// The generated resources of the build: every asset of the manifest exists and loads.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/store/PropertyList.h"
#include "tests/tools/AssetFiles.h"

namespace {

using assetfiles::pngSize;
using assetfiles::resourceDir;

// Manifest sizes are in points and the built pictures have two pixels to a point, so an entry of
// 100 × 40 must come out as 200 × 80.
constexpr int kScale = 2;

// A frame's place in its sheet, in pixels. The right and lower edges, x + w and y + h, are
// exclusive.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Reads four whole numbers parted by white space: "10 20 200 80" gives x 10, y 20, w 200, h 80. A
// text with fewer numbers, the empty one included, gives false. Anything after the fourth number
// is not looked at.
bool parseRect(const std::string& text, Rect& r)
{
    std::istringstream in(text);
    return static_cast<bool>(in >> r.x >> r.y >> r.w >> r.h);
}

class GeneratedAssets : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so the tests can take the entries
        // as parsed. The message calls front() only when the assertion fails.
        auto result = assetfiles::manifest();
        ASSERT_TRUE(result.ok()) << result.errors.front();
        entries = result.entries;
    }
    // The sheet tests keep pointers into this vector, so it must not grow or be reassigned once a
    // test body has begun.
    std::vector<AssetEntry> entries;
};

// Every sheet of a set lists exactly its frames, each at its size, inside its picture, apart.
void expectSheets(const std::string& folder, const std::map<std::string, std::vector<const AssetEntry*>>& sheets)
{
    // Without this, an empty map would skip the loop and pass with nothing checked.
    ASSERT_FALSE(sheets.empty());
    for (const auto& [sheet, frames] : sheets) {
        SCOPED_TRACE(folder + sheet);
        auto plist = engine::PropertyList::readFile(resourceDir() + folder + sheet);
        ASSERT_TRUE(plist.ok()) << plist.error;
        std::string picture = plist.value["picture"].asString();
        auto size = pngSize(resourceDir() + folder + picture);
        ASSERT_TRUE(size) << sheet << ": picture \"" << picture << "\" missing";
        const engine::Value& listed = plist.value["frames"];
        // Equal counts together with finding each name below prove that the sheet has no extra
        // frames, since the manifest refuses a name listed twice.
        EXPECT_EQ(listed.size(), frames.size()) << sheet;
        std::vector<Rect> placed;
        for (const AssetEntry* f : frames) {
            Rect r;
            ASSERT_TRUE(parseRect(listed[f->name].asString(), r)) << sheet << " lacks " << f->name;
            EXPECT_EQ(r.w, f->width * kScale) << f->name;
            EXPECT_EQ(r.h, f->height * kScale) << f->name;
            // A frame may touch the picture's border: x + w equal to the width still passes.
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= size->width && r.y + r.h <= size->height)
                << f->name << " lies outside " << picture;
            // Two frames overlap only when their spans cross on both axes. Neighbours that share
            // an edge pass: with one at x 0, 200 wide, and the next at x 200, the test 200 < 0 +
            // 200 is false. Each pair is compared once, because placed holds only the frames
            // before this one.
            for (const Rect& o : placed) {
                EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h)
                    << f->name << " overlaps another frame in " << sheet;
            }
            placed.push_back(r);
        }
        // Textures of any renderer hold sheets of this size.
        EXPECT_LE(size->width, 4096) << sheet;
        EXPECT_LE(size->height, 4096) << sheet;
    }
}

TEST_F(GeneratedAssets, SheetsListEveryFrameAtItsSizeInsideTheirPicture)
{
    std::map<std::string, std::vector<const AssetEntry*>> sheets;
    for (const auto& e : entries)
        if (e.kind == "frame") sheets[e.sheet].push_back(&e);
    expectSheets("/iphonehd/", sheets);
}

TEST_F(GeneratedAssets, TheEnglishSetHoldsEveryPictureWithWordsUnderItsNameAndSize)
{
    std::map<std::string, std::vector<const AssetEntry*>> sheets;
    for (const auto& e : entries)
        if (e.kind == "frame" && !e.english.empty()) sheets[e.sheet].push_back(&e);
    // The English sheets hold only the frames with words: the rest come from the Japanese sheet.
    expectSheets("/en/iphonehd/", sheets);
    // A fatal failure in expectSheets ends that helper, not this test, so the plain pictures are
    // checked even when a sheet is missing.
    for (const auto& e : entries) {
        if (e.kind != "picture" || e.english.empty()) continue;
        auto size = pngSize(resourceDir() + "/en/iphonehd/" + e.name);
        ASSERT_TRUE(size) << e.name << " missing from the English set";
        EXPECT_EQ(size->width, e.width * kScale) << e.name;
    }
}

TEST_F(GeneratedAssets, PlainPicturesExistAtTwiceTheirPointSize)
{
    // Counts the pictures met, so that a manifest without any cannot pass.
    int count = 0;
    for (const auto& e : entries) {
        if (e.kind != "picture") continue;
        ++count;
        // The role picks the folder: particle sprites lie beside the particle files, the app icon
        // in the resource root, and the rest with the screen pictures.
        std::string folder = e.role == "sprite" ? "/particle/" : e.role == "appicon" ? "/" : "/iphonehd/";
        auto size = pngSize(resourceDir() + folder + e.name);
        ASSERT_TRUE(size) << e.name << " missing from " << folder;
        EXPECT_EQ(size->width, e.width * kScale) << e.name;
        EXPECT_EQ(size->height, e.height * kScale) << e.name;
    }
    EXPECT_GT(count, 0);
}

TEST_F(GeneratedAssets, ParticlesHaveTheirKeysAndPicture)
{
    int count = 0;
    for (const auto& e : entries) {
        if (e.kind != "particle") continue;
        ++count;
        auto plist = engine::PropertyList::readFile(resourceDir() + "/particle/" + e.name);
        ASSERT_TRUE(plist.ok()) << plist.error;
        const engine::Value& p = plist.value;
        // These keys are checked by presence first, so that a failure names the missing key and
        // not just a zero value.
        for (const char* key : {"picture", "maxParticles", "lifespan"})
            EXPECT_TRUE(p.contains(key)) << e.name << " " << key;
        EXPECT_GT(p["maxParticles"].asInt(), 0) << e.name;
        EXPECT_GT(p["lifespan"].asDouble(), 0) << e.name;
        EXPECT_TRUE(pngSize(resourceDir() + "/particle/" + p["picture"].asString())) << e.name << "'s picture";
        // Every number the file holds reads as a number: colours have four parts, vectors two.
        for (const auto& [key, value] : p.asDictionary()) {
            // The picture is a file name and autoRemove is read as a boolean, so the number rule
            // below passes over them, as it does over additive.
            if (key == "picture" || key == "additive" || key == "autoRemove") continue;
            std::istringstream in(value.asString());
            double part;
            int parts = 0;
            while (in >> part) ++parts;
            // The loop stops at the end of the text or at the first part that is no number. "1 2"
            // reaches the end, while "1 2 x" stops before it and fails. An empty text reaches the
            // end too, but its 0 parts fail the count below.
            EXPECT_TRUE(in.eof()) << e.name << " " << key << " = " << value.asString();
            int expected = key.find("Color") != std::string::npos                                      ? 4
                           : (key == "gravity" || key == "positionVariance" || key == "emitterRadius") ? 2
                                                                                                       : 1;
            EXPECT_EQ(parts, expected) << e.name << " " << key;
        }
        // A one-shot effect must end for autoRemove to take it away.
        if (p["autoRemove"].asBool()) {
            EXPECT_GT(p["duration"].asDouble(), 0) << e.name;
        }
    }
    // An exact count: a particle added to the manifest or taken out of it needs this number
    // changed too.
    EXPECT_EQ(count, 11);
}

TEST_F(GeneratedAssets, SoundsAreMp3FramesFromTheFirstByte)
{
    int count = 0;
    for (const auto& e : entries) {
        if (e.kind != "sound" && e.kind != "music") continue;
        ++count;
        auto bytes = assetfiles::readFile(resourceDir() + "/iphonehd/" + e.name);
        ASSERT_TRUE(bytes) << e.name << " missing";
        auto info = assetfiles::readMp3(*bytes);
        ASSERT_TRUE(info) << e.name << " does not start with an MP3 frame header";
        EXPECT_EQ(info->sampleRate, 44100) << e.name;
        // Music must last at least 20 seconds, and effects must lie strictly between 0.05 and 3
        // seconds.
        if (e.kind == "music") {
            EXPECT_GE(info->seconds, 20.0) << e.name;
        } else {
            EXPECT_GT(info->seconds, 0.05) << e.name;
            EXPECT_LT(info->seconds, 3.0) << e.name << ": effects are short";
        }
    }
    EXPECT_GT(count, 0);
}

TEST(Mp3Reader, RejectsWhatIsNotAFrame)
{
    EXPECT_FALSE(assetfiles::readMp3(""));
    // The frames must begin at the first byte, so a file that opens with an ID3 tag is refused.
    EXPECT_FALSE(assetfiles::readMp3("ID3\x04\x00\x00\x00\x00\x00\x00"));
    // The explicit length keeps the final zero byte, which a plain literal would lose.
    EXPECT_FALSE(assetfiles::readMp3(std::string("\xFF\xFB\xF0\x00", 4)));  // bit-rate index 15 is invalid
    // A frame of 128 kbps at 44100 Hz takes 144 × 128000 / 44100 = 417 bytes, rounded down: the 4
    // of the header and the 413 zeros after it.
    auto one = assetfiles::readMp3(std::string("\xFF\xFB\x90\x00", 4) + std::string(413, '\0'));  // 128 kbps
    ASSERT_TRUE(one);
    EXPECT_EQ(one->frames, 1);
}

TEST_F(GeneratedAssets, BitmapFontHasTheDigitsAndSigns)
{
    for (const auto& e : entries) {
        if (e.kind != "font") continue;
        std::string path = resourceDir() + "/iphonehd/" + e.name;
        auto plist = engine::PropertyList::readFile(path);
        ASSERT_TRUE(plist.ok()) << plist.error;
        // The font's picture is named relative to the font file, whose own name may hold a
        // subfolder, as font/time_font_white.fnt does. The slash stays in dir.
        std::string dir = path.substr(0, path.rfind('/') + 1);
        auto size = pngSize(dir + plist.value["picture"].asString());
        ASSERT_TRUE(size) << "font picture missing";
        int lineHeight = plist.value["lineHeight"].asInt();
        EXPECT_GT(lineHeight, 0);
        const engine::Value& glyphs = plist.value["glyphs"];
        for (const char* ch : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", ",", "/", "+", "-"}) {
            // A glyph is seven numbers: its place and size in the picture, its two offsets and its
            // advance. Fewer than seven fail the test at that glyph.
            std::istringstream in(glyphs[ch].asString());
            int x, y, w, h, xo, yo, advance;
            ASSERT_TRUE(in >> x >> y >> w >> h >> xo >> yo >> advance) << "glyph " << ch;
            EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= size->width && y + h <= size->height) << "glyph " << ch;
            EXPECT_GT(advance, 0) << "glyph " << ch;
            EXPECT_LE(h, lineHeight);
        }
    }
}

}  // namespace
