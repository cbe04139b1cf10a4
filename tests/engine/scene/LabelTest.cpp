/*
 * Checks how a label breaks its text into lines, measures them, shrinks them to a width or box,
 * aligns them and draws them. Expected sizes are worked out by hand from the estimated character
 * widths and line height, so the numbers hold only with those metrics. Wrapping is tested both
 * through the static wrapText and through a created label, which must agree unless the label has a
 * reason to shrink or to take another line. Drawing is tested by passing a RecordingCanvas to draw
 * or visit and reading back the recorded text, size, transform and colour.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/scene/Label.h"

using namespace engine;

namespace {

// With the estimated metrics at 10 points: a Japanese character is 10 wide, a Latin one 5.5,
// and a line is 12 high.
constexpr float kSize = 10;
constexpr const char* kFont = "ttf_fonts/MiuraLinerMidashi.ttf";

using LabelTest = SceneFixture;

// The size text in a box is never shrunk below.
float smallestSize(float size)
{
    // The floor is 7 points or 60 % of the size, whichever is larger, but not above the size
    // itself: 10 gives 7, 20 gives 12, and 5 stays 5.
    return std::min(size, std::max(7.0f, size * 0.6f));
}

TEST_F(LabelTest, WrapsJapaneseAtTheSeamsOfItsWordsAndLatinAtSpaces)
{
    using Lines = std::vector<std::string>;
    // A width of 0 means no wrapping; only explicit breaks then divide the text.
    struct Case {
        const char* what;
        std::string text;
        float width;
        Lines expected;
    };
    // Lines are not simply filled. In the first case 120 holds twelve characters, yet the first
    // line stops after eight, where a word ends. Ten plain characters at 35 go three to a line and
    // need four lines, spread 2, 3, 3, 2 rather than 3, 3, 3, 1.
    const Case cases[] = {
        {"a word starts at a kanji after kana",
         "ゆげみの販売には時間がかかるけど・・",
         120,
         {"ゆげみの販売には", "時間がかかるけど・・"}},
        {"a quoted term stays whole",
         "研究所には「味」「美術」「伝統」「独創」の４部門があるんよ",
         140,
         {"研究所には「味」", "「美術」「伝統」「独創」", "の４部門があるんよ"}},
        {"no lone letter on the last line",
         "最後まで聞いてくれて、ありがとねえ",
         160,
         {"最後まで聞いてくれて、", "ありがとねえ"}},
        {"no lone letter before a full stop", "お店の売上が増えます。", 100, {"お店の売上が", "増えます。"}},
        {"after a comma",
         "ゆげみのだしは一晩寝かせると、味がしみるんよ",
         150,
         {"ゆげみのだしは一晩寝かせると、", "味がしみるんよ"}},
        {"between any characters, lines of even length",
         "あいうえおかきくけこ",
         35,
         {"あい", "うえお", "かきく", "けこ"}},
        {"a small kana keeps the rest of its word",
         "ゆげみは５個１セットで販売するんだよ",
         150,
         {"ゆげみは５個１セットで", "販売するんだよ"}},
        {"closing punctuation stays on the line before", "あいう。えお", 30, {"あい", "う。", "えお"}},
        {"opening bracket goes with what it opens", "あい「うえ」", 30, {"あい", "「う", "え」"}},
        {"a number keeps its counter", "値段は1,000両です", 50, {"値段は", "1,000両", "です"}},
        {"Latin at spaces", "the quick brown fox", 60, {"the quick", "brown fox"}},
        {"no word left alone", "Let ゆげみ broth rest overnight", 120, {"Let ゆげみ broth", "rest overnight"}},
        {"spaces at a break are dropped", "ab    cd", 12, {"ab", "cd"}},
        {"a word wider than the line breaks inside", "abcdefghij", 30, {"abcde", "fghij"}},
        {"a path after its slashes", "saved in /home/me/shares", 60, {"saved in", "/home/me/", "shares"}},
        {"a fraction stays whole", "ab 3/5 cd", 20, {"ab", "3/5", "cd"}},
        {"explicit breaks, an empty line kept", "一行目\n\n三行目", 0, {"一行目", "", "三行目"}},
        {"explicit break and wrapping together", "あいうえ\nお", 20, {"あい", "うえ", "お"}},
        {"no width: one line", "あいうえおかきくけこ", 0, {"あいうえおかきくけこ"}},
        {"everything fits", "ok", 100, {"ok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Label::wrapText(c.text, kFont, kSize, c.width), c.expected);
        // The label lays out the same lines in a box of that width (a word wider than the box
        // it draws smaller instead).
        if (c.text == "abcdefghij") continue;
        // A height of 0 sets no limit, so having too many lines is no reason to shrink. A label
        // may also add a line to keep a quoted term whole, but 「うえ」 is 40 wide and cannot fit in
        // 30, so it is split here too.
        auto label = Label::create(c.text, kFont, kSize, Size(c.width, 0), TextAlignment::Left);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->lines(), c.expected);
    }
}

TEST_F(LabelTest, TextThatGrowsTakesALineMoreRatherThanSplitAQuotedTerm)
{
    // Two lines of 14 characters can hold these 27 only by splitting 「ゆげみコイン」.
    const std::string text = "これで「目標」と「ゆげみコイン」について説明は終わりだよ";
    // wrapText knows no height, so it goes for the fewest lines even though that splits the term.
    EXPECT_EQ(Label::wrapText(text, kFont, kSize, 140).size(), 2u) << "the fewest lines unless asked";
    auto twoLinesHigh = Label::create(text, kFont, kSize, Size(140, 24), TextAlignment::Left);
    EXPECT_EQ(twoLinesHigh->lines().size(), 2u) << "a box two lines high keeps two";
    // At 12 a line, 36 has room for the third line that keeps the term whole.
    auto threeLinesHigh = Label::create(text, kFont, kSize, Size(140, 36), TextAlignment::Left);
    EXPECT_EQ(threeLinesHigh->lines().size(), 3u);

    auto growing = Label::create(text, kFont, kSize, Size(140, 0), TextAlignment::Left);
    // These lines are 80, 80 and 120 wide. No two neighbours fit together in 140, so keeping the
    // term whole takes three lines.
    EXPECT_EQ(growing->lines(),
              (std::vector<std::string>{"これで「目標」と", "「ゆげみコイン」", "について説明は終わりだよ"}));
    EXPECT_EQ(growing->contentSize().height, 36);
}

TEST_F(LabelTest, ContentSizeIsTheBoxOrTheMeasuredText)
{
    auto plain = Label::create("一行目\n\n三行目", kFont, kSize);
    ASSERT_TRUE(plain);
    // The widest line has three characters, 30 wide; the empty line counts towards the height, 3 ×
    // 12.
    EXPECT_EQ(plain->contentSize(), Size(30, 36));
    EXPECT_EQ(plain->describe(), "一行目\n\n三行目");
    EXPECT_EQ(plain->kind(), "Label");

    auto boxed =
        Label::create("あい", kFont, kSize, Size(100, 60), TextAlignment::Center, VerticalTextAlignment::Center);
    // With a box given, contentSize is the box, while textSize still tells what the text itself
    // takes up.
    EXPECT_EQ(boxed->contentSize(), Size(100, 60));
    EXPECT_EQ(boxed->textSize(), Size(20, 12));

    auto wrapOnly = Label::create("あいうえお", kFont, kSize, Size(25, 0), TextAlignment::Left);
    // 25 holds two characters, so five take three lines. The width stays the box's, and the height
    // of 0 is replaced by the text's 36.
    EXPECT_EQ(wrapOnly->contentSize(), Size(25, 36));

    // setString lays the text out again; so do a new size and a new wrapping width.
    plain->setString("ab");
    EXPECT_EQ(plain->contentSize(), Size(11, 12));
    EXPECT_EQ(plain->describe(), "ab");
    plain->setFontSize(20);
    EXPECT_EQ(plain->contentSize(), Size(22, 24));
    wrapOnly->setWidth(50);
    EXPECT_EQ(wrapOnly->lines(), std::vector<std::string>{"あいうえお"});
    EXPECT_EQ(wrapOnly->contentSize(), Size(50, 12));
    plain->setString("");
    EXPECT_EQ(plain->contentSize(), Size(0, 0));
    // A font size of 0 gives no label at all, so a caller must check the result of create.
    EXPECT_FALSE(Label::create("x", kFont, 0));
}

TEST_F(LabelTest, MaximumWidthShrinksOnlyTextThatIsTooWide)
{
    // "1,234,567両": 9 Latin characters of 5.5 and one Japanese of 10, 59.5 wide at 10 points.
    auto label = Label::create("1,234,567両", kFont, kSize);
    // 59.5 has to come down to 40, which takes about 6.7 points. That is below the 7-point floor
    // for text in a box: a maximum width is not held by that floor.
    label->setMaxWidth(40);
    EXPECT_LE(label->contentSize().width, 40.01f);
    EXPECT_GT(label->contentSize().width, 38) << "shrunk just enough";
    EXPECT_LT(label->drawnFontSize(), kSize);
    EXPECT_EQ(label->fontSize(), kSize) << "the font size stays as set";
    EXPECT_LT(label->contentSize().height, 12);
    RecordingCanvas canvas;
    label->visit(canvas, Transform(), DrawState());
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_FLOAT_EQ(canvas.texts[0].size, label->drawnFontSize()) << "drawn at the shrunk size";

    // Shorter text comes back to the full size; so does lifting the maximum.
    label->setString("12両");
    EXPECT_EQ(label->drawnFontSize(), kSize);
    // Two Latin characters and one Japanese: 2 × 5.5 + 10 = 21, within the maximum of 40 still in
    // force.
    EXPECT_EQ(label->contentSize(), Size(21, 12));
    // Shrinks again under the same maximum, so lifting it on the next line has something to undo.
    label->setString("1,234,567両");
    label->setMaxWidth(0);
    EXPECT_EQ(label->drawnFontSize(), kSize);
    EXPECT_FLOAT_EQ(label->contentSize().width, 59.5f);
}

TEST_F(LabelTest, TextInABoxIsDrawnSmallerToKeepInsideIt)
{
    using Lines = std::vector<std::string>;
    // The drawn size is given as a range, since the label need not land exactly on the largest
    // size that fits. Empty lines mean the expected ones are taken from wrapText at the size the
    // label chose.
    struct Case {
        const char* what;
        std::string text;
        float size;
        Size box;
        float drawnAtLeast, drawnAtMost;
        Lines lines;
    };
    // The upper bounds come from the widths. Ten Japanese characters in 80 allow 8 points;
    // "Strawberry" is 55 wide at 10 points, so 40 allows about 7.27; "Sell it now" is 60.5, so 50
    // allows about 8.26. In 30, "abcdefghij" would need about 5.5 points, so it stops at 7 and is
    // broken inside.
    const Case cases[] = {
        {"fits: as set", "Gone home", kSize, {30, 0}, kSize, kSize, {"Gone", "home"}},
        {"lines below the box: one line at 8 points",
         "あいうえおかきくけこ",
         kSize,
         {80, 12},
         7.75f,
         8,
         {"あいうえおかきくけこ"}},
        {"a word wider than the box is not cut", "Strawberry", kSize, {40, 0}, 7, 7.28f, {"Strawberry"}},
        {"English below the box: one line", "Sell it now", kSize, {50, 12}, 8, 8.27f, {"Sell it now"}},
        // At the floor the text is broken as it must be (lines: as wrapped at that size).
        {"at the floor and still too wide", "abcdefghij", kSize, {30, 0}, 7, 7, {}},
        {"the floor is 60 % of a large size", "Strawberry", 20, {60, 0}, 12, 12, {}},
        {"a size under the floor stays", "あいうえお", 5, {10, 6}, 5, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto label = Label::create(c.text, kFont, c.size, c.box, TextAlignment::Center);
        ASSERT_TRUE(label);
        EXPECT_GE(label->drawnFontSize(), c.drawnAtLeast);
        EXPECT_LE(label->drawnFontSize(), c.drawnAtMost);
        EXPECT_EQ(label->lines(),
                  c.lines.empty() ? Label::wrapText(c.text, kFont, label->drawnFontSize(), c.box.width) : c.lines);
        EXPECT_EQ(label->fontSize(), c.size) << "the font size stays as set";
        EXPECT_EQ(label->contentSize().width, c.box.width);
        // At the floor, text may still be larger than its box, so only cases bounded above the
        // floor are held to fit.
        bool fitted = c.drawnAtLeast > smallestSize(c.size);
        if (fitted) {
            EXPECT_LE(label->textSize().width, c.box.width + 0.01f);
            // A box height of 0 is no limit.
            if (c.box.height > 0) {
                EXPECT_LE(label->textSize().height, c.box.height + 0.01f);
            }
        }
        RecordingCanvas canvas;
        label->draw(canvas, Transform(), DrawState());
        ASSERT_FALSE(canvas.texts.empty());
        EXPECT_FLOAT_EQ(canvas.texts[0].size, label->drawnFontSize());
    }

    // Shorter text in the same box comes back to the font size.
    auto label = Label::create("Strawberry", kFont, kSize, Size(40, 0), TextAlignment::Left);
    // "Egg" is 16.5 wide at 10 points and fits in 40.
    label->setString("Egg");
    EXPECT_EQ(label->drawnFontSize(), kSize);
}

TEST_F(LabelTest, LinesAreAlignedInsideTheBox)
{
    // Heights run upwards from the bottom of the box. At the top the first line sits at 60 - 12 =
    // 48; centred, the 24-high block starts at 18, so its lines sit at 30 and 18. Across, centring
    // gives (100 - 20) / 2 = 40 and (100 - 30) / 2 = 35.
    struct Case {
        TextAlignment h;
        VerticalTextAlignment v;
        Point first, second;  // lower-left corners of the two line boxes in the label's space
    };
    // "あい" (20 wide) over "あいう" (30 wide), in a 100 x 60 box; the two lines are 24 high.
    const Case cases[] = {
        {TextAlignment::Left, VerticalTextAlignment::Top, {0, 48}, {0, 36}},
        {TextAlignment::Center, VerticalTextAlignment::Center, {40, 30}, {35, 18}},
        {TextAlignment::Right, VerticalTextAlignment::Bottom, {80, 12}, {70, 0}},
    };
    for (const Case& c : cases) {
        // Puts both alignments into one number: tens for the horizontal, units for the vertical.
        SCOPED_TRACE(int(c.h) * 10 + int(c.v));
        auto label = Label::create("あい\nあいう", kFont, kSize, Size(100, 60), c.h, c.v);
        RecordingCanvas canvas;
        label->draw(canvas, Transform(), DrawState());
        ASSERT_EQ(canvas.texts.size(), 2u);
        EXPECT_EQ(canvas.texts[0].text, "あい");
        EXPECT_EQ(canvas.texts[1].text, "あいう");
        EXPECT_NEAR(canvas.texts[0].world.tx, c.first.x, 1e-3);
        EXPECT_NEAR(canvas.texts[0].world.ty, c.first.y, 1e-3);
        EXPECT_NEAR(canvas.texts[1].world.tx, c.second.x, 1e-3);
        EXPECT_NEAR(canvas.texts[1].world.ty, c.second.y, 1e-3);
    }

    // Without a box the lines align inside the widest one.
    auto centred = Label::create("あい\nあいう", kFont, kSize);
    centred->setHorizontalAlignment(TextAlignment::Center);
    RecordingCanvas canvas;
    centred->draw(canvas, Transform(), DrawState());
    ASSERT_EQ(canvas.texts.size(), 2u);
    // The widest line is 30, so the 20-wide one is set in by 5.
    EXPECT_NEAR(canvas.texts[0].world.tx, 5, 1e-3);
    EXPECT_NEAR(canvas.texts[1].world.tx, 0, 1e-3);
}

TEST_F(LabelTest, DrawsInTheWorldWithItsColourAndOpacity)
{
    auto parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    auto label = Label::create("あい", kFont, kSize);  // 20 x 12, anchored at its centre
    label->setPosition(10, 0);
    label->setColor({255, 218, 164});
    label->setOpacity(51);
    parent->addChild(label);

    RecordingCanvas canvas;
    // Visiting the parent, not the label, brings the parent's position and scale into the recorded
    // transform.
    parent->visit(canvas, Transform(), DrawState());
    ASSERT_EQ(canvas.texts.size(), 1u);
    const auto& t = canvas.texts[0];
    EXPECT_EQ(t.font, kFont);
    // The size stays 10 under a doubled parent; the scale is carried by the transform alone.
    EXPECT_EQ(t.size, kSize);
    // The line's lower-left is the label's lower-left: (10 - 10, 0 - 6) in the parent, doubled.
    Point ll = t.world.apply({0, 0});
    EXPECT_NEAR(ll.x, 100, 1e-3);
    // 200 + 2 × (0 - 6) = 188.
    EXPECT_NEAR(ll.y, 188, 1e-3);
    EXPECT_NEAR(t.world.a, 2, 1e-5);
    EXPECT_EQ(t.color.r, 255);
    EXPECT_EQ(t.color.g, 218);
    EXPECT_EQ(t.color.b, 164);
    EXPECT_EQ(t.color.a, 51);
    EXPECT_EQ(label->worldBoundingBox().size, Size(40, 24));
}

}  // namespace
