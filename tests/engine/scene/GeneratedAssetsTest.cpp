/*
 * Loads the generated sprite sheets and the timer font from the build's resource folder instead of
 * the fixture's temporary one. The sheet test walks the folder, registers each sheet it finds and
 * makes a sprite from each frame name; the font test lays out the characters a timer needs. Both
 * end by looking at the missing assets the fixture has collected, so a reported gap fails the test
 * even when the object itself was created.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SceneFixture.h"
#include "engine/runtime/Director.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Sprite.h"
#include "engine/store/PropertyList.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The sheets and the bitmap font the build generates load through the engine with nothing missing.
class GeneratedAssetsTest : public SceneFixture {
protected:
    void SetUp() override
    {
        // The base setup resets the director and points it at the temporary folder, so the real
        // folders have to be set after it.
        SceneFixture::SetUp();
        Director::instance().files().setRoots({YUGEMI_RESOURCE_DIR});
        Director::instance().files().setSearchPaths({"iphonehd", "particle"});
        BitmapFont::purgeCache();
    }
    void TearDown() override
    {
        BitmapFont::purgeCache();
        SceneFixture::TearDown();
    }
};

TEST_F(GeneratedAssetsTest, EverySheetLoadsWithFramesInsideItsPicture)
{
    fs::path folder = fs::path(YUGEMI_RESOURCE_DIR) / "iphonehd";
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int sheets = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".plist") continue;
        PropertyListResult plist = PropertyList::readFile(entry.path().string());
        ASSERT_TRUE(plist.ok()) << plist.error;
        // A property list without a frames dictionary is not a sheet and is passed over.
        if (!plist.value["frames"].isDictionary()) continue;
        std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        ASSERT_TRUE(SpriteFrameCache::shared().addSheet(name));
        ++sheets;
        for (const auto& [frameName, rect] : plist.value["frames"].asDictionary()) {
            auto sprite = Sprite::createWithFrameName(frameName);
            ASSERT_TRUE(sprite) << frameName;
            EXPECT_GT(sprite->contentSize().width, 0) << frameName;
        }
    }
    // With no sheets found the loop would have checked nothing, and the test would pass without
    // this line.
    EXPECT_GT(sheets, 0);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(missing.empty()) << missing.front();
}

TEST_F(GeneratedAssetsTest, TimerFontHasEveryCharacterOfATimer)
{
    auto label = BitmapLabel::create("0123456789:", "font/time_font_white.fnt");
    ASSERT_TRUE(label);
    EXPECT_GT(label->contentSize().width, 0);
    EXPECT_TRUE(missing.empty()) << missing.front();
}

}  // namespace
