/*
 * Gives scene tests a world of their own: a temporary asset folder, a reset director and a canvas
 * that stores draw calls instead of painting them. SetUp points the director's file lookup at the
 * new folder and starts collecting reports of missing assets, and TearDown undoes this because the
 * director, the frame cache and the listener are shared between tests. Pictures are encoded here
 * byte by byte, as PNG chunks around an uncompressed zlib stream, so no image library is needed to
 * write them.
 */
#include "SceneFixture.h"

#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextMetrics.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// The checksum PNG chunks require, worked out bit by bit without a table. 0 - (c & 1) is all ones
// when the lowest bit is set and zero otherwise, so the polynomial is applied without a branch.
uint32_t crc32(const std::string& data)
{
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        c ^= byte;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}

void putBigEndian(std::string& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((v >> shift) & 0xFF));
}

// Appends length, type, data and checksum. The length counts the data alone, while the checksum
// covers type and data together. Exactly four characters of type are read, so it must not be
// shorter.
void putChunk(std::string& out, const char* type, const std::string& data)
{
    putBigEndian(out, uint32_t(data.size()));
    std::string typed = std::string(type, 4) + data;
    out += typed;
    putBigEndian(out, crc32(typed));
}

}  // namespace

std::string encodePng(int width, int height, unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) raw += std::string{char(r), char(g), char(b), char(a)};
    }
    // zlib stream of stored blocks (at most 65535 bytes each) and its Adler-32.
    std::string z = "\x78\x01";
    // The test for pos == 0 lets an empty picture still get its one final block. A 256 x 64
    // picture has 64 * (1 + 256 * 4) = 65600 bytes, which makes a block of 65535 and a last one of
    // 65.
    for (size_t pos = 0; pos < raw.size() || pos == 0;) {
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n >= raw.size();
        z.push_back(last ? 1 : 0);
        // A stored block begins with its length and the complement of that length, both low byte
        // first, unlike the big-endian numbers in the rest of the file.
        z.push_back(char(n & 0xFF));
        z.push_back(char(n >> 8));
        z.push_back(char(~n & 0xFF));
        z.push_back(char((~n >> 8) & 0xFF));
        z += raw.substr(pos, n);
        pos += n;
        if (last) break;
    }
    uint32_t s1 = 1, s2 = 0;
    for (unsigned char byte : raw) {
        // Reducing at each byte keeps both sums below 65521, so each fits the 16 bits it gets in
        // the final value.
        s1 = (s1 + byte) % 65521;
        s2 = (s2 + s1) % 65521;
    }
    putBigEndian(z, (s2 << 16) | s1);

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    putBigEndian(ihdr, uint32_t(width));
    putBigEndian(ihdr, uint32_t(height));
    ihdr += std::string{8, 6, 0, 0, 0};  // 8 bits, RGBA, deflate, no filter, no interlace
    putChunk(png, "IHDR", ihdr);
    putChunk(png, "IDAT", z);
    putChunk(png, "IEND", "");
    return png;
}

void SceneFixture::SetUp()
{
    std::random_device rd;
    root = fs::temp_directory_path() / ("yugemi-scene-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    fs::create_directories(root / "iphonehd");
    Director::reset();
    Director::instance().files().setRoots({root.string()});
    Director::instance().files().setSearchPaths({"iphonehd"});
    SpriteFrameCache::shared().clear();
    TextMetrics::install(nullptr);
    resetMissingReports();
    setMissingListener(
        [this](const std::string& kind, const std::string& name) { missing.push_back(kind + ":" + name); });
}

void SceneFixture::TearDown()
{
    // The listener holds a pointer to this fixture, so it has to go before the fixture is
    // destroyed.
    setMissingListener(nullptr);
    resetMissingReports();
    SpriteFrameCache::shared().clear();
    Director::reset();
    std::error_code ec;
    // Given an error code, remove_all reports a failed deletion there instead of throwing, so a
    // leftover folder does not fail the test.
    fs::remove_all(root, ec);
}

std::string SceneFixture::writeResource(const std::string& name, const std::string& contents)
{
    fs::path p = root / "iphonehd" / name;
    fs::create_directories(p.parent_path());
    // The stream is a temporary, so the file is closed by the end of this statement and can be
    // read as soon as the path is returned. Binary mode keeps the line-feed bytes of a PNG
    // unchanged.
    std::ofstream(p, std::ios::binary) << contents;
    return p.string();
}

std::string SceneFixture::writePng(const std::string& name, int width, int height)
{
    return writeResource(name, encodePng(width, height, 200, 120, 40, 255));
}

void SceneFixture::frames(int n)
{
    for (int i = 0; i < n; ++i) Director::instance().drawFrame(1.0f / 24);
}

void RecordingCanvas::drawImage(const std::string& texture, const Rect& sourcePixels, const Point corners[4],
                                Color4 tint)
{
    // An array parameter is only a pointer to the caller's points, so they are copied one by one
    // to outlive the call.
    Image img{texture, sourcePixels, {corners[0], corners[1], corners[2], corners[3]}, tint};
    images.push_back(img);
}

void RecordingCanvas::drawTriangles(const std::vector<Vertex>& vertices, const std::string& texture, bool additive)
{
    triangles.push_back({vertices, texture, additive});
}

void RecordingCanvas::drawText(const std::string& font, float pointSize, const std::string& text,
                               const Transform& world, Color4 color)
{
    texts.push_back({font, pointSize, text, world, color});
}
