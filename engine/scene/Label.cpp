#include "engine/scene/Label.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/Canvas.h"
#include "engine/scene/TextMetrics.h"

namespace engine {

namespace {

// Measured widths may differ by rounding; a line this much wider than the box still fits.
constexpr float kFitTolerance = 0.01f;
// Shrinking to a maximum width never goes below this size, in steps of this much.
constexpr float kSmallestShrunkSize = 4;
constexpr float kShrinkStep = 0.25f;
// Code points from here on (general punctuation, CJK, kana, full-width forms) break between characters.
constexpr char32_t kFirstBreakableCodePoint = 0x2000;

// Characters that must not start a line: closing punctuation, small kana, the long-vowel mark.
constexpr std::u32string_view kNoLineStart =
    U"。、，．・：；？！ー）」』】〕〉》］｝…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々〜～)]},.!?:;%";
// Characters that must not end a line: opening brackets.
constexpr std::u32string_view kNoLineEnd = U"（「『【〔〈《［｛([{";

char32_t codePoint(const std::string& ch)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(ch[i]); };
    if (ch.empty()) return 0;
    unsigned char c = byte(0);
    if (c < 0x80 || ch.size() == 1) return c;
    if (ch.size() == 2) return char32_t(c & 0x1F) << 6 | (byte(1) & 0x3F);
    if (ch.size() == 3) return char32_t(c & 0x0F) << 12 | char32_t(byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    return char32_t(c & 0x07) << 18 | char32_t(byte(1) & 0x3F) << 12 | char32_t(byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
}

bool isSpace(const std::string& ch)
{
    return ch == " " || ch == "\t";
}
bool isBreakable(const std::string& ch)
{
    return codePoint(ch) >= kFirstBreakableCodePoint;
}
bool inSet(std::u32string_view set, const std::string& ch)
{
    return set.find(codePoint(ch)) != set.npos;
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
        bool breakable = isBreakable(ch);
        if (inWord && !breakable) {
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

}  // namespace

std::vector<std::string> Label::wrapText(const std::string& text, const std::string& font, float pointSize,
                                         float maxWidth)
{
    TextMetrics& metrics = TextMetrics::current();
    auto fits = [&](const std::string& s) {
        return maxWidth <= 0 || metrics.lineWidth(font, pointSize, s) <= maxWidth + kFitTolerance;
    };

    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        start = end + 1;

        std::string line;
        bool wrapped = false;  // the current line continues the paragraph after a break
        for (const Unit& u : splitUnits(paragraph)) {
            std::string lead = line.empty() && wrapped ? "" : u.lead;
            if (fits(line + lead + u.text)) {
                line += lead + u.text;
                continue;
            }
            if (!line.empty()) {
                out.push_back(line);
                line.clear();
                wrapped = true;
                if (fits(u.text)) {
                    line = u.text;
                    continue;
                }
                lead.clear();
            }
            // Wider than a whole line: break it between characters.
            for (const std::string& ch : splitUtf8(lead + u.text)) {
                if (!line.empty() && !fits(line + ch)) {
                    out.push_back(line);
                    line.clear();
                    wrapped = true;
                }
                if (line.empty() && wrapped && isSpace(ch)) continue;
                line += ch;
            }
        }
        out.push_back(line);
        if (end == text.size()) break;
    }
    return out;
}

Ptr<Label> Label::create(const std::string& text, const std::string& font, float pointSize)
{
    return makeObject<Label>(text, font, pointSize, Size(), TextAlignment::Left, VerticalTextAlignment::Top);
}

Ptr<Label> Label::create(const std::string& text, const std::string& font, float pointSize, Size dimensions,
                         TextAlignment alignment, VerticalTextAlignment verticalAlignment)
{
    return makeObject<Label>(text, font, pointSize, dimensions, alignment, verticalAlignment);
}

bool Label::init(const std::string& text, const std::string& font, float pointSize, Size dimensions,
                 TextAlignment alignment, VerticalTextAlignment verticalAlignment)
{
    if (pointSize <= 0) return false;
    text_ = text;
    font_ = font;
    size_ = pointSize;
    box_ = {std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height)};
    align_ = alignment;
    valign_ = verticalAlignment;
    setAnchorPoint({0.5f, 0.5f});
    layout();
    return true;
}

void Label::setString(const std::string& text)
{
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setFontName(const std::string& font)
{
    font_ = font;
    layout();
}

void Label::setFontSize(float pointSize)
{
    if (pointSize <= 0) return;
    size_ = pointSize;
    layout();
}

void Label::setDimensions(Size dimensions)
{
    box_ = {std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height)};
    layout();
}

void Label::setMaxWidth(float width)
{
    maxWidth_ = std::max(0.0f, width);
    layout();
}

void Label::setHorizontalAlignment(TextAlignment a)
{
    changeTo(align_, a);
}

void Label::setVerticalAlignment(VerticalTextAlignment a)
{
    changeTo(valign_, a);
}

void Label::layout()
{
    notePictureChange();
    TextMetrics& metrics = TextMetrics::current();
    auto measure = [&](float pointSize) {
        lines_ = text_.empty() ? std::vector<std::string>{} : wrapText(text_, font_, pointSize, box_.width);
        lineWidths_.clear();
        float widest = 0;
        for (const std::string& line : lines_) {
            lineWidths_.push_back(line.empty() ? 0 : metrics.lineWidth(font_, pointSize, line));
            widest = std::max(widest, lineWidths_.back());
        }
        return widest;
    };
    drawnSize_ = size_;
    float widest = measure(drawnSize_);
    // Too wide for the maximum: shrink in proportion, then in small steps where rounding of the
    // glyph widths still leaves it a little too wide.
    if (maxWidth_ > 0 && widest > maxWidth_ + kFitTolerance) {
        drawnSize_ = size_ * maxWidth_ / widest;
        widest = measure(drawnSize_);
        while (widest > maxWidth_ + kFitTolerance && drawnSize_ > kSmallestShrunkSize) {
            drawnSize_ = std::max(kSmallestShrunkSize, drawnSize_ - kShrinkStep);
            widest = measure(drawnSize_);
        }
    }
    lineHeight_ = metrics.lineHeight(font_, drawnSize_);
    textSize_ = {widest, lineHeight_ * float(lines_.size())};
    Node::setContentSize(
        {box_.width > 0 ? box_.width : textSize_.width, box_.height > 0 ? box_.height : textSize_.height});
}

void Label::draw(Canvas& canvas, const Transform& world, const DrawState& state)
{
    if (lines_.empty()) return;
    Size area = contentSize();
    float top = area.height;
    if (valign_ == VerticalTextAlignment::Center) top = (area.height + textSize_.height) / 2;
    if (valign_ == VerticalTextAlignment::Bottom) top = textSize_.height;

    float alpha = std::clamp(state.opacity, 0.0f, 1.0f) * 255.0f + 0.5f;
    Color4 color{state.tint.r, state.tint.g, state.tint.b, static_cast<uint8_t>(alpha)};
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].empty()) continue;
        float x = 0;
        if (align_ == TextAlignment::Center) x = (area.width - lineWidths_[i]) / 2;
        if (align_ == TextAlignment::Right) x = area.width - lineWidths_[i];
        float y = top - lineHeight_ * float(i + 1);
        Transform line;
        line.tx = x;
        line.ty = y;
        canvas.drawText(font_, drawnSize_, lines_[i], world * line, color);
    }
}

}  // namespace engine
