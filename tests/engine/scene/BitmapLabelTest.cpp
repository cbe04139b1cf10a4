/*
 * Checks the measuring, drawing and error reporting of text set in a picture font. The fixture
 * writes a 256 x 64 PNG and a small font description into the temporary resource folder, and the
 * tests compare label sizes and recorded images with numbers worked out from them. Font values are
 * in pixels while labels measure in points, at two pixels to a point. The font cache can outlive a
 * test, so it is purged before and after each one to keep fonts from carrying over.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/scene/BitmapLabel.h"

using namespace engine;

namespace {

class BitmapLabelTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        BitmapFont::purgeCache();
        writePng("font/time_font_white.png", 256, 64);
        // Each glyph string holds the rectangle in the picture (x, y, width, height), the drawing
        // offset (right, down from the top of the line) and the advance, all in pixels. For "1"
        // that is 16 x 36 pixels taken at 24, 0, drawn 2 to the right and 4 down, after which the
        // pen moves on by 20.
        writeResource("font/time_font_white.fnt", fontXml("<key>0</key><string>0 0 24 40 0 0 24</string>"
                                                          "<key>1</key><string>24 0 16 36 2 4 20</string>"
                                                          "<key>:</key><string>240 0 12 40 0 0 12</string>"));
    }
    void TearDown() override
    {
        BitmapFont::purgeCache();
        SceneFixture::TearDown();
    }
    // Wraps glyph entries in an otherwise fixed property list, so that a test can spoil a single
    // glyph and know that nothing else differs.
    static std::string fontXml(const std::string& glyphs)
    {
        return "<plist><dict><key>picture</key><string>time_font_white.png</string>"
               "<key>lineHeight</key><string>40</string><key>glyphs</key><dict>" +
               glyphs + "</dict></dict></plist>";
    }
};

TEST_F(BitmapLabelTest, SizeComesFromGlyphAdvancesAndLines)
{
    auto timer = BitmapLabel::create("10:01", "font/time_font_white.fnt");
    ASSERT_TRUE(timer);
    // 20 + 24 + 12 + 24 + 20 pixels wide, one 40-pixel line, at content scale 2.
    EXPECT_EQ(timer->contentSize(), Size(50, 20));
    EXPECT_EQ(timer->describe(), "10:01");

    timer->setString("1\n00");
    // The wider line "00" gives (24 + 24) / 2 = 24 points, and two 40-pixel lines give 40 points.
    EXPECT_EQ(timer->contentSize(), Size(24, 40));
    timer->setString("");
    EXPECT_EQ(timer->contentSize(), Size(0, 0));
    EXPECT_TRUE(missing.empty());
}

TEST_F(BitmapLabelTest, DrawsEachGlyphFromItsRectangle)
{
    auto label = BitmapLabel::create("1\n00", "font/time_font_white.fnt", TextAlignment::Right);
    ASSERT_TRUE(label);
    label->setAnchorPoint({0, 0});
    label->setColor({255, 0, 0});
    RecordingCanvas canvas;
    label->visit(canvas, Transform(), DrawState());
    // The line break draws nothing, so four characters make three images.
    ASSERT_EQ(canvas.images.size(), 3u);
    const auto& one = canvas.images[0];
    EXPECT_EQ(one.texture, (root / "iphonehd" / "font" / "time_font_white.png").string());
    EXPECT_EQ(one.source, Rect(24, 0, 16, 36));
    // "1" is 10 points wide in a 24-point label aligned right: pen at 14, offset by 1, 2 down from the top.
    EXPECT_NEAR(one.corners[0].x, 15, 1e-3);
    // With y pointing up in a label 40 points high, the glyph's top is 40 - 2 = 38 and its bottom
    // 38 - 36 / 2 = 20. Corner 0 is the lower left and corner 3 the upper right.
    EXPECT_NEAR(one.corners[0].y, 20, 1e-3);
    EXPECT_NEAR(one.corners[3].x, 23, 1e-3);
    EXPECT_NEAR(one.corners[3].y, 38, 1e-3);
    EXPECT_EQ(one.tint.r, 255);
    EXPECT_EQ(one.tint.g, 0);
    // The second line's glyphs sit side by side below.
    EXPECT_NEAR(canvas.images[1].corners[0].x, 0, 1e-3);
    EXPECT_NEAR(canvas.images[2].corners[0].x, 12, 1e-3);
    EXPECT_NEAR(canvas.images[2].corners[3].y, 20, 1e-3);
}

TEST_F(BitmapLabelTest, MissingGlyphsAndFontsAreReported)
{
    auto label = BitmapLabel::create("1x1x", "font/time_font_white.fnt");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->contentSize(), Size(20, 20));  // the unknown glyph takes no room
    // The unknown glyph occurs twice in the text but is reported once.
    EXPECT_EQ(missing, std::vector<std::string>{"glyph:font/time_font_white.fnt \"x\""});

    EXPECT_FALSE(BitmapLabel::create("1", "font/none.fnt"));
    // The key has two characters where a glyph has one, and the whole font is refused for it.
    writeResource("font/bad.fnt", fontXml("<key>12</key><string>0 0 24 40 0 0 24</string>"));
    EXPECT_FALSE(BitmapLabel::create("1", "font/bad.fnt"));
    // The rectangle would end at 250 + 24 = 274, beyond the picture's 256 pixels.
    writeResource("font/outside.fnt", fontXml("<key>1</key><string>250 0 24 40 0 0 24</string>"));
    EXPECT_FALSE(BitmapLabel::create("1", "font/outside.fnt"));
    EXPECT_EQ(missing, (std::vector<std::string>{"glyph:font/time_font_white.fnt \"x\"", "font:font/none.fnt",
                                                 "font:font/bad.fnt", "font:font/outside.fnt"}));
}

}  // namespace
