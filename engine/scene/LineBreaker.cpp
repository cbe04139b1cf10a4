#include "engine/scene/LineBreaker.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/scene/TextMetrics.h"

namespace engine {

namespace {

// Measured widths may differ by rounding; a line this much wider than the box still fits.
constexpr float kFitTolerance = 0.01f;
// Code points from here on (general punctuation, CJK, kana, full-width forms) break between characters.
constexpr char32_t kFirstBreakableCodePoint = 0x2000;

// Characters that must not start a line: closing punctuation, small kana, the long-vowel mark.
constexpr std::u32string_view kNoLineStart =
    U"。、，．・：；？！ー）」』】〕〉》］｝…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々〜～)]},.!?:;%";
// Characters after which a line may end at no cost: closing punctuation. A small kana or the
// long-vowel mark also may not start a line, but a break after one still splits its word.
constexpr std::u32string_view kFreeBreakAfter = U"。、，．・：；？！）」』】〕〉》］｝…‥〜～)]},.!?:;%";
// Characters that must not end a line: opening brackets.
constexpr std::u32string_view kNoLineEnd = U"（「『【〔〈《［｛([{";
// Quotes whose contents are kept on one line where they fit.
constexpr std::u32string_view kQuoteOpen = U"「『（";
constexpr std::u32string_view kQuoteClose = U"」』）";

// What a break costs, by the kinds of the characters either side of it. A break costs nothing
// after punctuation or at a space, little where a word plainly begins (a kana followed by a
// kanji or a katakana word), and much inside a word (between two kanji, inside a katakana word,
// between a number and its counter).
constexpr int kFreeBreak = 0;
constexpr int kQuoteSplit = 20;   // a quoted term that would fit on one line, split
constexpr int kLoneLetter = 30;   // a line holding a single letter
constexpr int kLoneWord = 30;     // a line holding one word of a text written with spaces
constexpr float kUnevenLine = 6;  // times the square of the share of a line left empty
constexpr float kExtraLine = 12;  // a line more than the fewest, where the text may grow

enum class Kind { Hiragana, Katakana, Kanji, Latin, Other };

constexpr int kCost[5][5] = {
    // next: Hiragana Katakana Kanji Latin Other          previous:
    {4, 1, 1, 1, 2},   // Hiragana
    {5, 14, 2, 2, 2},  // Katakana
    {5, 2, 6, 2, 2},   // Kanji
    {6, 6, 6, 3, 2},   // Latin (a number and its counter, or a word too long for a line)
    {1, 1, 1, 1, 1},   // Other
};

char32_t codePoint(std::string_view ch)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(ch[i]); };
    if (ch.empty()) return 0;
    unsigned char c = byte(0);
    if (c < 0x80 || ch.size() == 1) return c;
    if (ch.size() == 2) return char32_t(c & 0x1F) << 6 | (byte(1) & 0x3F);
    if (ch.size() == 3) return char32_t(c & 0x0F) << 12 | char32_t(byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    return char32_t(c & 0x07) << 18 | char32_t(byte(1) & 0x3F) << 12 | char32_t(byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
}

bool inSet(std::u32string_view set, const std::string& ch)
{
    return set.find(codePoint(ch)) != set.npos;
}

Kind kindOf(const std::string& ch)
{
    char32_t c = codePoint(ch);
    if (c >= 0x3041 && c <= 0x309F) return Kind::Hiragana;
    if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F))
        return Kind::Katakana;
    if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || c == 0x3005)
        return Kind::Kanji;
    bool fullWidthLetter = (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
    bool latin = c < kFirstBreakableCodePoint &&
                 ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0);
    if (latin || fullWidthLetter) return Kind::Latin;
    return Kind::Other;
}

bool isSpace(const std::string& ch)
{
    return ch == " " || ch == "\t";
}

// A piece of text that is never broken (unless it is wider than a whole line), with the
// spaces that came before it.
struct Unit {
    std::string lead;
    std::string text;
    std::string first, last;  // its first and last characters
};

std::vector<Unit> splitUnits(const std::string& paragraph)
{
    std::vector<Unit> units;
    std::string pendingSpace;
    bool inWord = false;
    for (const std::string& ch : splitUtf8(paragraph)) {
        if (isSpace(ch)) {
            pendingSpace += ch;
            inWord = false;
            continue;
        }
        bool breakable = codePoint(ch) >= kFirstBreakableCodePoint;
        // A path breaks after its slashes (a slash before a letter: "3/5" stays whole).
        bool afterSlash =
            inWord && units.back().last == "/" && kindOf(ch) == Kind::Latin && !(ch[0] >= '0' && ch[0] <= '9');
        if (inWord && !breakable && !afterSlash) {
            units.back().text += ch;
            units.back().last = ch;
            continue;
        }
        units.push_back({pendingSpace, ch, ch, ch});
        pendingSpace.clear();
        inWord = !breakable;
    }
    // Keep closing punctuation with what it closes, and opening brackets with what they open.
    std::vector<Unit> merged;
    for (Unit& u : units) {
        bool joinPrevious = !merged.empty() && u.lead.empty() &&
                            (inSet(kNoLineStart, u.first) || inSet(kNoLineEnd, merged.back().last));
        if (joinPrevious) {
            merged.back().text += u.text;
            merged.back().last = u.last;
        } else {
            merged.push_back(std::move(u));
        }
    }
    return merged;
}

// A unit wider than a whole line is cut into its characters, the only places it can break.
std::vector<Unit> splitTooWide(std::vector<Unit> units, const LineBreaker::Measure& measure, float maxWidth)
{
    std::vector<Unit> out;
    for (Unit& u : units) {
        if (measure(u.text) <= maxWidth + kFitTolerance) {
            out.push_back(std::move(u));
            continue;
        }
        std::string lead = u.lead;
        for (const std::string& ch : splitUtf8(u.text)) {
            out.push_back({lead, ch, ch, ch});
            lead.clear();
        }
    }
    return out;
}

// The cost of a break before unit k, by what it separates.
std::vector<int> breakCosts(const std::vector<Unit>& units, const LineBreaker::Measure& measure, float maxWidth)
{
    std::vector<int> cost(units.size() + 1, 0);
    for (size_t k = 1; k < units.size(); ++k) {
        const Unit& before = units[k - 1];
        const Unit& after = units[k];
        if (!after.lead.empty() || inSet(kFreeBreakAfter, before.last) || inSet(kQuoteOpen, after.first)) {
            cost[k] = kFreeBreak;
            continue;
        }
        // を is only ever a particle: a phrase ends after it. お and ご before a kanji are prefixes.
        if (before.last == "を") {
            cost[k] = 1;
            continue;
        }
        if ((before.last == "お" || before.last == "ご") && kindOf(after.first) == Kind::Kanji) {
            cost[k] = 5;
            continue;
        }
        cost[k] = kCost[int(kindOf(before.last))][int(kindOf(after.first))];
    }

    // Breaks inside a quoted term that fits on one line.
    std::vector<size_t> open;
    for (size_t k = 0; k < units.size(); ++k) {
        for (const std::string& ch : splitUtf8(units[k].text)) {
            if (inSet(kQuoteOpen, ch)) {
                open.push_back(k);
            } else if (inSet(kQuoteClose, ch) && !open.empty()) {
                size_t from = open.back();
                open.pop_back();
                std::string quoted;
                for (size_t i = from; i <= k; ++i) quoted += (i > from ? units[i].lead : "") + units[i].text;
                if (from < k && measure(quoted) <= maxWidth + kFitTolerance)
                    for (size_t i = from + 1; i <= k; ++i) cost[i] += kQuoteSplit;
            }
        }
    }
    return cost;
}

}  // namespace

float LineBreaker::widestUnbrokenPiece(const std::string& paragraph, const Measure& measure)
{
    float widest = 0;
    for (const Unit& u : splitUnits(paragraph)) widest = std::max(widest, measure(u.text));
    return widest;
}

int LineBreaker::letterCount(const std::string& line)
{
    int n = 0;
    for (const std::string& ch : splitUtf8(line)) {
        Kind k = kindOf(ch);
        if (k != Kind::Other && !inSet(kNoLineStart, ch)) ++n;
    }
    return n;
}

bool LineBreaker::mayNotStartLine(const std::string& ch)
{
    return inSet(kNoLineStart, ch);
}

bool LineBreaker::mayNotEndLine(const std::string& ch)
{
    return inSet(kNoLineEnd, ch);
}

std::vector<std::string> LineBreaker::breakParagraph(const std::string& paragraph, const Measure& measure,
                                                     float maxWidth, size_t maxLines)
{
    // Spaces at the paragraph's end are not drawn.
    std::string text = paragraph.substr(0, paragraph.find_last_not_of(" \t") + 1);
    if (maxWidth <= 0 || measure(text) <= maxWidth + kFitTolerance) return {text};
    std::vector<Unit> units = splitTooWide(splitUnits(text), measure, maxWidth);
    const size_t n = units.size();
    if (n == 0) return {""};
    std::vector<int> cost = breakCosts(units, measure, maxWidth);

    auto lineText = [&](size_t i, size_t j) {
        // The paragraph's own leading spaces stay; those at a break are dropped.
        std::string line = i == 0 ? units[0].lead : "";
        for (size_t k = i; k < j; ++k) line += (k > i ? units[k].lead : "") + units[k].text;
        return line;
    };
    const bool severalLetters = letterCount(text) > 1;
    // Text written with spaces between its words (English) should not leave one word alone.
    auto spaced = [](const std::string& line) { return line.find_first_of(" \t") != std::string::npos; };
    const bool severalWords = spaced(text);
    // The cost of a line of units i..j-1, or nothing when it does not fit.
    auto lineCost = [&](size_t i, size_t j) -> std::optional<float> {
        std::string line = lineText(i, j);
        float width = measure(line);
        // One unit always makes a line, even where the box is narrower than a character.
        if (j > i + 1 && width > maxWidth + kFitTolerance) return std::nullopt;
        float c = 0;
        if (j < n) {
            float empty = std::max(0.0f, (maxWidth - width) / maxWidth);
            c += float(cost[j]) + kUnevenLine * empty * empty;
        }
        if (severalLetters && letterCount(line) == 1) c += kLoneLetter;
        if (severalWords && !spaced(line.substr(std::min(line.size(), line.find_first_not_of(" \t"))))) c += kLoneWord;
        return c;
    };

    // best[l][j]: the lowest cost of the first j units in l lines; from[l][j]: where the last of
    // those lines starts. Lines are added one at a time until the whole paragraph is laid out,
    // and one more where the paragraph may take it.
    constexpr float kNone = std::numeric_limits<float>::infinity();
    std::vector<std::vector<float>> best{std::vector<float>(n + 1, kNone)};
    std::vector<std::vector<size_t>> from{std::vector<size_t>(n + 1, 0)};
    best[0][0] = 0;
    size_t fewest = 0;
    for (size_t l = 1; l <= n; ++l) {
        best.emplace_back(n + 1, kNone);
        from.emplace_back(n + 1, 0);
        for (size_t i = 0; i < n; ++i) {
            if (best[l - 1][i] == kNone) continue;
            for (size_t j = i + 1; j <= n; ++j) {
                std::optional<float> c = lineCost(i, j);
                if (!c) break;
                if (best[l - 1][i] + *c < best[l][j]) {
                    best[l][j] = best[l - 1][i] + *c;
                    from[l][j] = i;
                }
            }
        }
        if (best[l][n] == kNone) continue;
        if (!fewest) fewest = l;
        if (l > fewest || l == n || (maxLines && l >= maxLines)) break;
    }
    size_t lines = fewest;
    if (best.size() > fewest + 1 && best[fewest + 1][n] + kExtraLine < best[fewest][n]) lines = fewest + 1;

    std::vector<std::string> out;
    for (size_t j = n; lines > 0; j = from[lines--][j]) out.insert(out.begin(), lineText(from[lines][j], j));
    return out;
}

}  // namespace engine
