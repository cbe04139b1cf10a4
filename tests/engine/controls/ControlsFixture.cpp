/*
 * Builds a clean engine for each test and takes it down again. SetUp makes a unique resource
 * directory, resets the director, points its file lookup at that directory, seeds the random
 * source and starts an empty scene. Missing assets reported while the test runs are collected as
 * strings in the fixture. Helpers write files under the same root, so the lookups find them, and
 * step the director frame by frame.
 */
#include "ControlsFixture.h"

#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/scene/SpriteFrameCache.h"

namespace fs = std::filesystem;
using namespace engine;

void ControlsFixture::SetUp()
{
    std::random_device rd;
    root = fs::temp_directory_path() / ("yugemi-controls-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(root / "iphonehd");
    fs::create_directories(root / "particle");
    // The reset comes before instance() is taken, so the roots, paths and random source below are
    // set on the new director.
    Director::reset();
    Director& d = Director::instance();
    d.files().setRoots({root.string()});
    d.files().setSearchPaths({"iphonehd", "particle"});
    // A fixed seed makes runs repeatable.
    d.setRandom(std::make_shared<RandomSource>(1234));
    SpriteFrameCache::shared().clear();
    resetMissingReports();
    // The listener captures this fixture, so TearDown has to unset it before the fixture dies. An
    // entry looks like "particle:particle_none.plist".
    setMissingListener(
        [this](const std::string& kind, const std::string& name) { missing.push_back(kind + ":" + name); });
    scene = Scene::create();
    d.runWithScene(scene);
}

void ControlsFixture::TearDown()
{
    scene.reset();
    Director::reset();
    setMissingListener(nullptr);
    resetMissingReports();
    SpriteFrameCache::shared().clear();
    std::error_code ec;
    fs::remove_all(root, ec);
}

std::string ControlsFixture::writeResource(const std::string& relativePath, const std::string& contents)
{
    fs::path p = root / relativePath;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << contents;
    return p.string();
}

void ControlsFixture::writePngHeader(const std::string& relativePath, int width, int height)
{
    std::string png = "\x89PNG\r\n\x1a\n";
    // Appends 32 bits high byte first, as PNG requires: 200 becomes 00 00 00 C8.
    auto be = [&](uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) png.push_back(char((v >> s) & 0xFF));
    };
    // The length of the IHDR data: 4 bytes of width, 4 of height and the 5 bytes appended after
    // them.
    be(13);
    png += "IHDR";
    be(uint32_t(width));
    be(uint32_t(height));
    png += std::string{8, 6, 0, 0, 0};
    be(0);  // the checksum is not read by the header probe
    writeResource(relativePath, png);
}

Ptr<Sprite> ControlsFixture::frameSprite(const std::string& name, float w, float h, float x, float y)
{
    SpriteFrame f;
    f.name = name;
    f.texture = "/sheet.png";
    // At content scale 2 a 40 × 20 point sprite covers 80 × 40 pixels of the sheet.
    f.sourcePixels = Rect(x, y, w * 2, h * 2);
    f.sizePoints = Size(w, h);
    f.textureSizePixels = Size(1024, 1024);
    return Sprite::createWithFrame(f);
}

void ControlsFixture::frames(int n, float dt)
{
    // With the default step of 1/24, 24 frames make one second.
    for (int i = 0; i < n; ++i) Director::instance().drawFrame(dt);
}
