/*
 * Checks how sprites get their frames, from a sheet or a plain picture, and what they then draw.
 * The tests write small pictures and sheet files to a temporary folder, load them through the
 * shared frame cache, make sprites from the results and visit them on a canvas that records each
 * draw call. Rectangles in a sheet and on the canvas are in picture pixels, while sprite sizes and
 * positions are in points, at two pixels to the point. The cache, the search paths and the list of
 * missing assets are shared state, so the base fixture's set-up has to run before anything is
 * written or loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Each pair is a frame name and its rectangle as "x y width height" in pixels. The rectangle goes
// in unchecked, which lets the broken-sheet test pass malformed ones such as "0 0 2". Nothing is
// escaped, so names must not contain XML markup characters.
std::string sheetXml(const std::string& picture, const std::vector<std::pair<std::string, std::string>>& frames)
{
    std::string xml = "<plist><dict><key>picture</key><string>" + picture + "</string><key>frames</key><dict>";
    for (auto& [name, rect] : frames) xml += "<key>" + name + "</key><string>" + rect + "</string>";
    return xml + "</dict></dict></plist>";
}

class SpriteTest : public SceneFixture {
protected:
    // The base set-up comes first because the files are written under the root it makes. The
    // picture and the sheet must both exist before addSheet, which fails when the picture is
    // missing. In points, a.png is 50 x 30 and b.png is 20 x 20, and the tests below count on
    // those sizes.
    void SetUp() override
    {
        SceneFixture::SetUp();
        writePng("sheet.png", 256, 128);
        writeResource("sheet.plist", sheetXml("sheet.png", {{"a.png", "0 0 100 60"}, {"b.png", "100 20 40 40"}}));
        ASSERT_TRUE(SpriteFrameCache::shared().addSheet("sheet.plist"));
    }
};

// Positions come out of float transforms, so they are compared within a thousandth of a point
// rather than exactly.
void expectPoint(Point actual, Point expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST_F(SpriteTest, SheetFramesAreInPointsAtContentScaleTwo)
{
    auto& cache = SpriteFrameCache::shared();
    EXPECT_TRUE(cache.hasSheet("sheet.plist"));
    const SpriteFrame* b = cache.frame("b.png");
    ASSERT_NE(b, nullptr);
    // The source rectangle stays in pixels; only the size is halved, from 40 x 40 pixels to 20 x
    // 20 points.
    EXPECT_EQ(b->sourcePixels, Rect(100, 20, 40, 40));
    EXPECT_EQ(b->sizePoints, Size(20, 20));
    EXPECT_EQ(b->textureSizePixels, Size(256, 128));
    EXPECT_EQ(b->texture, (root / "iphonehd" / "sheet.png").string());

    auto s = Sprite::createWithFrameName("a.png");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->contentSize(), Size(50, 30));
    EXPECT_EQ(s->describe(), "a.png");
    EXPECT_EQ(s->kind(), "Sprite");
    EXPECT_EQ(s->anchorPoint(), Point(0.5f, 0.5f));
    // Loading the same sheet again is a no-op that succeeds.
    EXPECT_TRUE(cache.addSheet("sheet.plist"));
    EXPECT_TRUE(missing.empty());
}

TEST_F(SpriteTest, ASheetInTwoSearchFoldersTakesTheFramesOfTheFirstAndTheRestFromTheOther)
{
    // A set of a few frames drawn again (another language's words), under the same sheet name.
    std::filesystem::create_directories(root / "en" / "iphonehd");
    // The helpers write under "iphonehd", so the name climbs out with ".." to reach the second
    // folder. The same ".." is in the expected path, which is why it is normalised before the
    // comparison further down.
    writePng("../en/iphonehd/sheet.png", 64, 64);
    writeResource("../en/iphonehd/sheet.plist", sheetXml("sheet.png", {{"b.png", "0 0 40 40"}}));
    const std::string japanese = (root / "iphonehd" / "sheet.png").string();
    const std::string english = (root / "iphonehd" / ".." / "en" / "iphonehd" / "sheet.png").string();
    auto& cache = SpriteFrameCache::shared();
    // Gives "none" for a lost frame, so that the test fails on a mismatch instead of reading
    // through a null pointer.
    auto textureOf = [&](const char* name) {
        const SpriteFrame* f = cache.frame(name);
        return f ? f->texture : std::string("none");
    };
    EXPECT_EQ(textureOf("b.png"), japanese) << "loaded before the search changed";

    // Changing the search paths does not touch frames already loaded. The sprite made here, before
    // the reload, therefore still gets the old b.png.
    Director::instance().files().setSearchPaths({"en/iphonehd", "iphonehd"});
    auto before = Sprite::createWithFrameName("b.png");
    cache.reloadSheets();
    EXPECT_EQ(std::filesystem::path(textureOf("b.png")), std::filesystem::path(english).lexically_normal());
    // The rectangle must change along with the texture: the first folder's sheet puts b.png at 0
    // 0, not at 100 20.
    EXPECT_EQ(cache.frame("b.png")->sourcePixels, Rect(0, 0, 40, 40));
    EXPECT_EQ(textureOf("a.png"), japanese) << "a frame the first folder lacks comes from the other";
    EXPECT_EQ(before->displayFrame().texture, japanese) << "a sprite keeps the frame it was made with";

    Director::instance().files().setSearchPaths({"iphonehd"});
    cache.reloadSheets();
    EXPECT_EQ(textureOf("b.png"), japanese) << "and back";
    EXPECT_TRUE(missing.empty());
}

// Two failed lookups of the same name leave a single report, and findFrame leaves none, so the
// exact comparison of the list covers both rules.
TEST_F(SpriteTest, MissingFrameIsReportedOnceAndGivesNull)
{
    EXPECT_EQ(Sprite::createWithFrameName("nothing.png"), nullptr);
    EXPECT_EQ(SpriteFrameCache::shared().frame("nothing.png"), nullptr);
    EXPECT_EQ(SpriteFrameCache::shared().findFrame("quiet.png"), nullptr);
    EXPECT_EQ(missing, std::vector<std::string>{"frame:nothing.png"});
}

TEST_F(SpriteTest, BrokenSheetsAddNothingAndAreReported)
{
    writePng("small.png", 64, 64);
    writeResource("notpng.png", "this is text");
    struct Case {
        const char* what;
        std::string plist;  // contents, or empty for a sheet that does not exist
        const char* expectedMiss;
    };
    // A sheet is taken whole or not at all. In "frame outside the picture", x3.png is valid, but
    // x4.png reaches 40 + 32 = 72 pixels across a picture 64 wide, so neither may be added.
    const Case cases[] = {
        {"no such sheet", "", "sheet:broken.plist"},
        {"picture missing", sheetXml("gone.png", {{"x1.png", "0 0 2 2"}}), "picture:gone.png"},
        {"picture not a PNG", sheetXml("notpng.png", {{"x2.png", "0 0 2 2"}}), "picture:notpng.png"},
        {"frame outside the picture", sheetXml("small.png", {{"x3.png", "0 0 2 2"}, {"x4.png", "40 40 32 8"}}),
         "sheet:broken.plist"},
        {"frame not four numbers", sheetXml("small.png", {{"x5.png", "0 0 2"}}), "sheet:broken.plist"},
        {"frame with trailing text", sheetXml("small.png", {{"x6.png", "0 0 2 2 px"}}), "sheet:broken.plist"},
        {"frame of no size", sheetXml("small.png", {{"x7.png", "0 0 0 2"}}), "sheet:broken.plist"},
        {"no frames", "<plist><dict><key>picture</key><string>small.png</string></dict></plist>", "sheet:broken.plist"},
        {"not a property list", "<plist><dict><key>", "sheet:broken.plist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one file name, so the previous case's sheet has to go, or "no such
        // sheet" could find a file.
        std::filesystem::remove(root / "iphonehd" / "broken.plist");
        if (!c.plist.empty()) writeResource("broken.plist", c.plist);
        missing.clear();
        // A name is reported only once until this reset. Several cases expect the same
        // "sheet:broken.plist", and without the reset the later ones would see no report.
        resetMissingReports();
        EXPECT_FALSE(SpriteFrameCache::shared().addSheet("broken.plist"));
        EXPECT_FALSE(SpriteFrameCache::shared().hasSheet("broken.plist"));
        EXPECT_NE(std::find(missing.begin(), missing.end(), c.expectedMiss), missing.end());
    }
    // Frame names differ between the cases, so a leftover frame shows which broken sheet let it
    // in.
    for (const char* name : {"x1.png", "x2.png", "x3.png", "x4.png", "x5.png", "x6.png", "x7.png"})
        EXPECT_EQ(SpriteFrameCache::shared().findFrame(name), nullptr) << name;
    // The good sheet is untouched.
    EXPECT_NE(SpriteFrameCache::shared().findFrame("a.png"), nullptr);
}

TEST_F(SpriteTest, PlainPictureTakesItsSizeFromThePngHeader)
{
    writePng("title.png", 90, 41);
    writeResource("fake.png", "GIF89a not a png at all");
    auto s = Sprite::create("title.png");
    ASSERT_TRUE(s);
    // An odd pixel size is not rounded: 41 pixels give 20.5 points.
    EXPECT_EQ(s->contentSize(), Size(45, 20.5f));
    EXPECT_EQ(s->displayFrame().sourcePixels, Rect(0, 0, 90, 41));
    EXPECT_EQ(s->describe(), "title.png");

    EXPECT_EQ(Sprite::create("absent.png"), nullptr);
    EXPECT_EQ(Sprite::create("fake.png"), nullptr);
    // The repeated request still gives null but adds no second report.
    EXPECT_EQ(Sprite::create("absent.png"), nullptr);
    EXPECT_EQ(missing, (std::vector<std::string>{"picture:absent.png", "picture:fake.png"}));
}

TEST_F(SpriteTest, BoundingBoxFollowsAnchorScaleAndRotation)
{
    struct Case {
        const char* what;
        Point anchor;
        float scaleX, scaleY, rotation;
        Rect expected;  // in the parent, sprite at (100, 200), content 50 x 30
    };
    // With the anchor at the top right and scale 2, the box is 100 x 60 and ends at (100, 200), so
    // it starts at (0, 140). Positive rotation is clockwise: about the lower left, the 50-point
    // width turns downwards, giving y from 150 to 200. The centred quarter turn would look the
    // same in either direction, so only the last row settles this.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, 1, 1, 0, {75, 185, 50, 30}},
        {"lower left", {0, 0}, 1, 1, 0, {100, 200, 50, 30}},
        {"top right, doubled", {1, 1}, 2, 2, 0, {0, 140, 100, 60}},
        {"squashed", {0.5f, 0.5f}, 2, 0.5f, 0, {50, 192.5f, 100, 15}},
        {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {85, 175, 30, 50}},
        {"quarter turn about the lower left", {0, 0}, 1, 1, 90, {100, 150, 30, 50}},
    };
    auto s = Sprite::createWithFrameName("a.png");
    ASSERT_TRUE(s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One sprite serves all the cases, so each round sets every property again and nothing
        // carries over.
        s->setAnchorPoint(c.anchor);
        s->setScaleX(c.scaleX);
        s->setScaleY(c.scaleY);
        s->setRotation(c.rotation);
        s->setPosition(100, 200);
        Rect r = s->boundingBox();
        EXPECT_NEAR(r.minX(), c.expected.minX(), 1e-3);
        EXPECT_NEAR(r.minY(), c.expected.minY(), 1e-3);
        EXPECT_NEAR(r.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(r.size.height, c.expected.size.height, 1e-3);
    }
}

TEST_F(SpriteTest, DrawsItsFrameQuadWithTintAndFlips)
{
    auto s = Sprite::createWithFrameName("b.png");  // 20 x 20 points
    ASSERT_TRUE(s);
    s->setPosition(10, 10);
    s->setColor({255, 0, 128});
    s->setOpacity(128);

    RecordingCanvas canvas;
    DrawState half;
    // The inherited opacity multiplies the sprite's own: 128 x 0.5 = 64, with a tolerance of one
    // for rounding.
    half.opacity = 0.5f;
    s->visit(canvas, Transform(), half);
    ASSERT_EQ(canvas.images.size(), 1u);
    const auto& img = canvas.images[0];
    EXPECT_EQ(img.texture, (root / "iphonehd" / "sheet.png").string());
    EXPECT_EQ(img.source, Rect(100, 20, 40, 40));
    // The corner order is lower left, lower right, upper left, upper right. The sprite is centred
    // on (10, 10) and 20 points wide, so it covers 0 to 20 both ways.
    expectPoint(img.corners[0], {0, 0}, "lower left");
    expectPoint(img.corners[1], {20, 0}, "lower right");
    expectPoint(img.corners[2], {0, 20}, "upper left");
    expectPoint(img.corners[3], {20, 20}, "upper right");
    EXPECT_EQ(img.tint.r, 255);
    EXPECT_EQ(img.tint.g, 0);
    EXPECT_EQ(img.tint.b, 128);
    EXPECT_NEAR(img.tint.a, 64, 1);

    s->setFlipX(true);
    s->setFlipY(true);
    canvas.images.clear();
    s->visit(canvas, Transform(), DrawState());
    ASSERT_EQ(canvas.images.size(), 1u);
    // A corner's index stays with the corner of the picture, and flipping moves where it lands:
    // both flips together send the lower left to (20, 20).
    expectPoint(canvas.images[0].corners[0], {20, 20}, "flipped lower left");
    expectPoint(canvas.images[0].corners[3], {0, 0}, "flipped upper right");

    s->setFlipY(false);
    canvas.images.clear();
    s->visit(canvas, Transform(), DrawState());
    expectPoint(canvas.images[0].corners[0], {20, 0}, "mirrored lower left");
    expectPoint(canvas.images[0].corners[2], {20, 20}, "mirrored upper left");

    // An empty sprite or a hidden one draws nothing.
    canvas.images.clear();
    Sprite::create()->visit(canvas, Transform(), DrawState());
    s->setVisible(false);
    s->visit(canvas, Transform(), DrawState());
    EXPECT_TRUE(canvas.images.empty());
}

TEST_F(SpriteTest, TextureRectShowsPartOfTheFrame)
{
    auto s = Sprite::createWithFrameName("a.png");  // 50 x 30 points at (0, 0) pixels
    ASSERT_TRUE(s);
    s->setAnchorPoint({0, 0});
    // The left 40 % and the lower two thirds: from the frame's lower-left, in points.
    s->setTextureRect({0, 0, 20, 20});
    EXPECT_EQ(s->contentSize(), Size(20, 20));
    RecordingCanvas canvas;
    s->visit(canvas, Transform(), DrawState());
    ASSERT_EQ(canvas.images.size(), 1u);
    // The texture rectangle counts up from the frame's bottom in points, the source down from the
    // top in pixels. The top of the shown part is at 20 of 30 points, leaving 10 points, or 20
    // pixels, above it.
    EXPECT_EQ(canvas.images[0].source, Rect(0, 20, 40, 40));
    expectPoint(canvas.images[0].corners[3], {20, 20}, "upper right");

    // A rectangle reaching past the frame is clipped to it; an empty one draws nothing.
    s->setTextureRect({30, 10, 100, 100});
    // From (30, 10) a 50 x 30 frame has only 20 points left in each direction.
    EXPECT_EQ(s->textureRect(), Rect(30, 10, 20, 20));
    s->setTextureRect({0, 0, 0, 30});
    canvas.images.clear();
    s->visit(canvas, Transform(), DrawState());
    EXPECT_TRUE(canvas.images.empty());

    // A new display frame shows the whole of it again.
    s->setDisplayFrame(*SpriteFrameCache::shared().frame("b.png"));
    EXPECT_EQ(s->textureRect(), Rect(0, 0, 20, 20));
    EXPECT_EQ(s->contentSize(), Size(20, 20));
    EXPECT_TRUE(s->isFrameDisplayed(*SpriteFrameCache::shared().frame("b.png")));
}

TEST_F(SpriteTest, AdditiveSpriteDrawsTexturedTriangles)
{
    auto s = Sprite::createWithFrameName("b.png");
    ASSERT_TRUE(s);
    s->setAnchorPoint({0, 0});
    s->setAdditive(true);
    s->setFlipX(true);
    RecordingCanvas canvas;
    s->visit(canvas, Transform(), DrawState());
    EXPECT_TRUE(canvas.images.empty());
    ASSERT_EQ(canvas.triangles.size(), 1u);
    const auto& t = canvas.triangles[0];
    EXPECT_TRUE(t.additive);
    // Two triangles of three vertices each, with no shared corners.
    ASSERT_EQ(t.vertices.size(), 6u);
    // The frame's left edge (u = 100/256) lands on the right, as the sprite is mirrored.
    expectPoint(t.vertices[0].position, {20, 0}, "first corner");
    EXPECT_NEAR(t.vertices[0].uv.x, 100.0f / 256, 1e-5);
    // Texture coordinates are pixels divided by the whole sheet's size, and v grows downwards. The
    // frame's bottom edge is at 20 + 40 = 60 of 128 pixels.
    EXPECT_NEAR(t.vertices[0].uv.y, 60.0f / 128, 1e-5);
    // The last vertex is the frame's opposite corner, the upper right: 100 + 40 = 140 pixels
    // across and 20 down.
    EXPECT_NEAR(t.vertices[5].uv.x, 140.0f / 256, 1e-5);
    EXPECT_NEAR(t.vertices[5].uv.y, 20.0f / 128, 1e-5);
}

}  // namespace
