/*
 * Checks the game's texts in two ways: that wrapped lines break by the typographic rules, and that
 * the shipped font has a glyph for each character. The ...Texts() functions collect the tables as
 * pairs of a name for failure messages and the text itself. For the breaks, a text is laid out
 * either by the real screen or in a label copied from one that screen made, and badBreaks() then
 * compares the label's lines with its string. The started game must come first, because the
 * screens and fonts are used from there.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/HelloWorld.h"
#include "app/LoadingData.h"
#include "app/NowLoadingLayer.h"
#include "catalogue/HowToPlayData.h"
#include "catalogue/ObjectiveData.h"
#include "catalogue/OnigiriData.h"
#include "catalogue/SerifData.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/LineBreaker.h"
#include "engine/scene/TextMetrics.h"
#include "kit/AlertLayer.h"
#include "kit/KitConstants.h"
#include "lab/StudySerifLayer.h"
#include "rewards/HowToPlayDetailLayer.h"
#include "tests/support/GameSession.h"
#include "tutorial/TutorialScript.h"
#include "workplace/OnigiriDetailLayer.h"

namespace {

using engine::Label;
using engine::LineBreaker;
using engine::Node;

// Splits at each newline and keeps empty paragraphs: "a\n\nb" gives "a", "" and "b", and an empty
// text gives one empty paragraph. Blank lines must be kept so that the paragraphs stay in step
// with the label's lines.
std::vector<std::string> paragraphsOf(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    out.push_back(text.substr(start));
    return out;
}

// Lets a paragraph be compared with its lines by length even if spaces at a break were dropped.
// Only single-byte blanks go; a full-width space stays.
std::string withoutSpaces(std::string s)
{
    std::erase_if(s, [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
    return s;
}

// What is wrong with the breaks of a wrapped label: a line that starts with closing
// punctuation or a small kana, ends with an opening bracket or holds a single letter, or a
// quoted term split although it fits on a line.
std::vector<std::string> badBreaks(const Label& label)
{
    std::vector<std::string> faults;
    const std::vector<std::string>& lines = label.lines();
    // Runs on across the paragraphs, so each one takes up the lines where the one before it
    // stopped.
    size_t next = 0;
    for (const std::string& paragraph : paragraphsOf(label.getString())) {
        std::vector<std::string> own;  // the lines of this paragraph
        std::string sofar;
        // Takes lines until their bytes without blanks add up to the paragraph's. For "ab cd" laid
        // out as "ab" and "cd", the sum is 2 after the first line and 4 after the second, which
        // ends it. An empty paragraph takes exactly one line.
        while (next < lines.size()) {
            own.push_back(lines[next++]);
            sofar += withoutSpaces(own.back());
            if (sofar.size() >= withoutSpaces(paragraph).size()) break;
        }
        // A paragraph on one line has no break to judge, so a text that is a single letter is no
        // fault.
        if (own.size() < 2) continue;
        for (size_t i = 0; i < own.size(); ++i) {
            std::vector<std::string> chars = engine::splitUtf8(own[i]);
            if (chars.empty()) continue;
            // The start of the first line and the end of the last are given by the text and not by
            // a break, so these two rules leave them out.
            if (i > 0 && LineBreaker::mayNotStartLine(chars.front())) faults.push_back("starts with: " + own[i]);
            if (i + 1 < own.size() && LineBreaker::mayNotEndLine(chars.back()))
                faults.push_back("ends with: " + own[i]);
            if (LineBreaker::letterCount(own[i]) == 1) faults.push_back("a lone letter: " + own[i]);
        }
        // Each opening bracket is paired with the next closing one; a bracket that is never closed
        // ends the search.
        for (size_t open = paragraph.find("「"); open != std::string::npos; open = paragraph.find("「", open + 1)) {
            size_t close = paragraph.find("」", open);
            if (close == std::string::npos) break;
            std::string quoted = paragraph.substr(open, close + std::string("」").size() - open);
            float width = engine::TextMetrics::current().lineWidth(label.fontName(), label.drawnFontSize(), quoted);
            // Measured in the label's font at the size it is drawn. A term wider than the label
            // has to be split somewhere, so it is not held against the breaks.
            if (width > label.dimensions().width) continue;
            bool whole = false;
            for (const std::string& line : own) whole = whole || line.find(quoted) != std::string::npos;
            if (!whole) faults.push_back("split: " + quoted);
        }
    }
    return faults;
}

// The width and the lines as laid out, to be appended to a failure message so that the bad break
// can be seen in its context.
std::string linesOf(const Label& label)
{
    std::string out = " in " + std::to_string(label.dimensions().width) + ":";
    for (const std::string& line : label.lines()) out += "\n  " + line;
    return out;
}

// Every wrapped label under a node.
void eachWrappedLabel(Node* node, const std::function<void(const Label&)>& check)
{
    // A width above zero marks a label that wraps; others are passed over, but their children are
    // still visited.
    if (auto* label = dynamic_cast<Label*>(node); label && label->dimensions().width > 0) check(*label);
    for (const engine::Ptr<Node>& child : node->children()) eachWrappedLabel(child.get(), check);
}

// Decodes one UTF-8 character. The string must hold exactly one whole character of one to four
// bytes, as splitUtf8() is expected to deliver, since the length alone decides the form. For "あ",
// the bytes E3 81 82 give 3 << 12 | 1 << 6 | 2, which is 0x3042. The cast to unsigned char keeps
// bytes above 0x7F from turning negative and filling the upper bits.
char32_t codePointOf(const std::string& ch)
{
    auto byte = [&](size_t i) { return char32_t(static_cast<unsigned char>(ch[i])); };
    if (ch.size() == 1) return byte(0);
    if (ch.size() == 2) return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    if (ch.size() == 3) return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
}

using Texts = std::vector<std::pair<std::string, std::string>>;

// Steps may hold lines without text, which are skipped. The rest are put together by textOf() from
// default facts, so what is checked is the finished sentence.
Texts tutorialTexts()
{
    Texts out;
    TutorialFacts facts;
    for (const TutorialStep& step : TutorialScript::allSteps())
        for (const TutorialLine& line : step.lines)
            if (line.text) out.emplace_back("stage " + std::to_string(step.stage), TutorialScript::textOf(line, facts));
    return out;
}

// The three tables are counted from 1 up to and including their count, as are the other tables
// below.
Texts researcherTexts()
{
    Texts out;
    SerifData* serifs = SerifData::sharedSerifData();
    for (int n = 1; n <= serifs->getInvasionDescCount(); ++n)
        out.emplace_back("lab line", serifs->getInvasionDescription(n).asString());
    for (int n = 1; n <= serifs->getTriviaDescCount(); ++n)
        out.emplace_back("lab trivia", serifs->getTriviaDescription(n).asString());
    for (int n = 1; n <= serifs->getPlayDescCount(); ++n)
        out.emplace_back("lab hint", serifs->getPlayDescription(n).asString());
    return out;
}

Texts itemTexts()
{
    Texts out;
    OnigiriData* items = OnigiriData::sharedOnigiriData();
    for (int n = 1; n <= items->getOnigiriDataCount(); ++n) {
        out.emplace_back("item " + std::to_string(n), items->getOnigiriName(n).asString());
        out.emplace_back("item " + std::to_string(n), items->getOnigiriDescription(n).asString());
    }
    return out;
}

// The tips come from an instance made for this call, so the texts are stored as strings of their
// own before it is released.
Texts tipTexts()
{
    Texts out;
    engine::Ptr<LoadingData> tips = LoadingData::create();
    for (int n = 1; n <= tips->getDescCount(); ++n)
        out.emplace_back("tip " + std::to_string(n), tips->getDescription(n));
    return out;
}

Texts helpTexts()
{
    Texts out;
    HowToPlayData* pages = HowToPlayData::sharedHowToPlayData();
    for (int n = 1; n <= pages->getDescCount(); ++n) {
        out.emplace_back("help page " + std::to_string(n), pages->getTitle(n).asString());
        out.emplace_back("help page " + std::to_string(n), pages->getDescription(n).asString());
    }
    return out;
}

// The brackets are added around each text so that the font check covers them as well.
Texts objectiveTexts()
{
    Texts out;
    ObjectiveData* objectives = ObjectiveData::sharedObjectiveData();
    for (int n = 1; n <= 10; ++n)
        out.emplace_back("objective " + std::to_string(n), "【" + objectives->getText(n).asString() + "】");
    return out;
}

class TextBreaksTest : public GameSession {
protected:
    // For a screen that lays out its own text. The assertion on a null screen leaves only this
    // helper, so the calling test goes on with its next text.
    void expectGoodBreaks(Node* screen, const std::string& what)
    {
        ASSERT_NE(screen, nullptr) << what;
        int wrapped = 0;
        eachWrappedLabel(screen, [&](const Label& label) {
            ++wrapped;
            for (const std::string& fault : badBreaks(label)) ADD_FAILURE() << what << ": " << fault << linesOf(label);
        });
        // Without this, a screen that showed no wrapped label at all would pass unnoticed.
        EXPECT_GT(wrapped, 0) << what << " shows no wrapped text";
    }
    // Lays a text out as a model label of a screen is laid out, and checks its breaks.
    void expectGoodBreaksAs(const Label& model, const std::string& text, const std::string& what)
    {
        // Font, size, width and alignment come from the model, because the breaks depend on what
        // fits in a line. The height is not copied, as the new text may need more lines than the
        // model's.
        engine::Ptr<Label> label = Label::create(text, model.fontName(), model.fontSize(),
                                                 {model.dimensions().width, 0}, model.horizontalAlignment());
        ASSERT_TRUE(label);
        for (const std::string& fault : badBreaks(*label)) ADD_FAILURE() << what << ": " << fault << linesOf(*label);
    }
    // The first in tree order, a parent before its children. The walk cannot be stopped, so the
    // lambda keeps its first find and ignores the later ones. The label still belongs to the node,
    // so the caller must hold on to the screen for as long as it uses the model. A null node gives
    // null.
    static const Label* firstWrappedLabel(Node* node)
    {
        const Label* found = nullptr;
        if (node) eachWrappedLabel(node, [&](const Label& l) { found = found ? found : &l; });
        return found;
    }
};

TEST_F(TextBreaksTest, EveryTextOfEveryTableBreaksByTheRules)
{
    startGame();
    skipOpening();
    HelloWorld* game = main();
    ASSERT_NE(game, nullptr);

    // The tutorial's balloons, each line as its balloon lays it out.
    int balloons = 0;
    for (const auto& [what, text] : tutorialTexts()) {
        engine::Ptr<AlertLayer> balloon =
            AlertLayer::create(text, nullptr, AlertLayer::kPositionCentre, true, true, false, "", {}, {}, 1);
        expectGoodBreaks(balloon.get(), what);
        // Taken down before the next one is made, so that the balloons do not pile up.
        if (balloon) balloon->removeFromParent();
        ++balloons;
    }
    // Guards against a script that came out empty or cut short, for which the loop would pass
    // without checking much.
    EXPECT_GT(balloons, 50);

    // The help pages, each opened.
    HowToPlayData* pages = HowToPlayData::sharedHowToPlayData();
    ASSERT_NE(pages, nullptr);
    for (int i = 0; i < pages->getDescCount(); ++i) {
        // Pages are created by an index from 0, while the tables and the failure messages count
        // from 1.
        engine::Ptr<HowToPlayDetailLayer> page = HowToPlayDetailLayer::create(i);
        expectGoodBreaks(page.get(), "help page " + std::to_string(i + 1));
    }

    // The researcher's lines, laid out as the lab's balloon lays out the one it draws.
    engine::Ptr<StudySerifLayer> serif = StudySerifLayer::create(0);
    const Label* serifModel = firstWrappedLabel(serif.get());
    ASSERT_NE(serifModel, nullptr);
    for (const auto& [what, text] : researcherTexts()) expectGoodBreaksAs(*serifModel, text, what);

    // Every item's description, as its card lays it out.
    engine::Ptr<OnigiriDetailLayer> card = OnigiriDetailLayer::create(1, 0, nullptr);
    const Label* cardModel = firstWrappedLabel(card.get());
    ASSERT_NE(cardModel, nullptr);
    // The item names are in the list too and are laid out at the same width as the descriptions.
    for (const auto& [what, text] : itemTexts()) expectGoodBreaksAs(*cardModel, text, what);

    // The loading tips, as the loading layer lays out its first.
    engine::Ptr<NowLoadingLayer> loading = NowLoadingLayer::create();
    ASSERT_TRUE(loading);
    // Found by its tag and not as the first wrapped label, so the model is surely the label that
    // shows the tip.
    auto* tipModel = dynamic_cast<Label*>(loading->getChildByTag(NowLoadingLayer::kTagDescription));
    ASSERT_NE(tipModel, nullptr);
    for (const auto& [what, text] : tipTexts()) expectGoodBreaksAs(*tipModel, text, what);
}

TEST_F(TextBreaksTest, TheShippedFontDrawsEveryCharacterOfEveryText)
{
    startGame();
    std::shared_ptr<engine::FontLibrary> fonts = engine::RenderSystem::fonts();
    ASSERT_TRUE(fonts);
    const std::string path = fonts->resolve(KitConstants::kTextFont);
    // Going up twice from the file must reach the resource folder, so the font has to lie in a
    // folder directly inside it. A system font used in its place would make the glyph check below
    // worthless.
    EXPECT_EQ(std::filesystem::path(path).parent_path().parent_path(), std::filesystem::path(YUGEMI_RESOURCE_DIR))
        << "the game's own font, not a stand-in: " << path;
    // Whether a glyph exists does not depend on the size, so one size is enough.
    TTF_Font* font = fonts->font(KitConstants::kTextFont, 32);
    ASSERT_NE(font, nullptr);

    std::vector<std::pair<std::string, std::string>> texts = tutorialTexts();
    for (auto group : {researcherTexts(), itemTexts(), tipTexts(), helpTexts(), objectiveTexts()})
        texts.insert(texts.end(), group.begin(), group.end());
    // Makes sure that the tables were really loaded, since empty ones would have nothing missing.
    EXPECT_GT(texts.size(), 300u);
    for (const auto& [what, text] : texts) {
        std::string missing;
        for (const std::string& ch : engine::splitUtf8(text)) {
            char32_t c = codePointOf(ch);
            // Control characters such as the newline are never drawn and need no glyph. The
            // missing characters are gathered first, so one failure names all of them for a text.
            if (c >= 0x20 && !TTF_GlyphIsProvided32(font, c)) missing += ch;
        }
        EXPECT_EQ(missing, "") << what << ": " << text;
    }
}

}  // namespace
