// A lead face before the labels' font: Latin letters in it, every character it lacks in the
// label's own font, measured as drawn and on one baseline.
#include <gtest/gtest.h>

#include "engine/render/FaceRuns.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlTextMetrics.h"
#include "engine/scene/Label.h"
#include "engine/scene/TextMetrics.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

const std::string kFont = "ttf_fonts/MiuraLinerMidashi.ttf";
constexpr const char* kLatin = "Quicksand:weight=bold";
constexpr int kTargetPixels = 200;  // 100 × 100 points

class LeadFaceTest : public RenderFixture {
protected:
    void TearDown() override
    {
        TextMetrics::current().setLeadFace("");
        RenderFixture::TearDown();
    }
    FacePair faces() { return RenderSystem::fonts()->faces(kFont, SdlTextMetrics::pixelSize(12)); }
};

TEST_F(LeadFaceTest, LettersGoToTheLeadFaceAndTheRestToTheLabelsFont)
{
    ASSERT_TRUE(RenderSystem::fonts()->setLeadFace(kLatin)) << "the Latin face is installed by install-deps.sh";
    FacePair pair = faces();
    ASSERT_NE(pair.lead, nullptr);
    ASSERT_NE(pair.base, nullptr);
    std::vector<FaceRun> runs = splitIntoFaceRuns(pair, "Star of ゆげみ!");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].font, pair.lead);
    EXPECT_EQ(runs[0].text, "Star of ");
    EXPECT_EQ(runs[1].font, pair.base);
    EXPECT_EQ(runs[1].text, "ゆげみ");
    EXPECT_EQ(runs[2].font, pair.lead);
    // A broken byte stays in the line as one character and ends no run early.
    EXPECT_EQ(splitIntoFaceRuns(pair, std::string("ab\xE3")).back().text.back(), '\xE3');
    // Without a lead face the whole line is the label's font.
    RenderSystem::fonts()->setLeadFace("");
    runs = splitIntoFaceRuns(faces(), "Star of ゆげみ!");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].font, faces().base);
}

TEST_F(LeadFaceTest, AMixedLineIsMeasuredAsItIsDrawnAndKeepsTheLinesHeight)
{
    TextMetrics& metrics = TextMetrics::current();
    const float plainWidth = metrics.lineWidth(kFont, 12, "Star of ゆげみ");
    const float plainHeight = metrics.lineHeight(kFont, 12);
    const float japaneseWidth = metrics.lineWidth(kFont, 12, "ゆげみ");
    metrics.setLeadFace(kLatin);
    EXPECT_NE(metrics.lineWidth(kFont, 12, "Star of ゆげみ"), plainWidth) << "the letters are in the Latin face";
    EXPECT_FLOAT_EQ(metrics.lineWidth(kFont, 12, "ゆげみ"), japaneseWidth) << "Japanese keeps its own font";
    EXPECT_FLOAT_EQ(metrics.lineHeight(kFont, 12), plainHeight) << "the layout's lines stay where they were";

    auto t = target(kTargetPixels, kTargetPixels);
    Ptr<Label> label = Label::create("Star of ゆげみ", kFont, 12);
    ASSERT_TRUE(label);
    label->setPosition(50, 50);
    draw(*t, label.get());
    PixelBox box = paintedBox(*t, Color4{0, 0, 0, 255});
    ASSERT_FALSE(box.empty());
    Rect world = label->worldBoundingBox();
    const float slack = 2;
    EXPECT_GE(box.x0, world.minX() * 2 - slack);
    EXPECT_LE(box.x1 + 1, world.maxX() * 2 + slack);
    EXPECT_GE(box.y0, (100 - world.maxY()) * 2 - slack);
    EXPECT_LE(box.y1 + 1, (100 - world.minY()) * 2 + slack);
    // The glyphs fill most of the measured width: the two faces' runs sit side by side.
    EXPECT_GT(box.x1 - box.x0 + 1, world.size.width * 2 * 0.85f);
}

}  // namespace
