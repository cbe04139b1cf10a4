#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/scene/Canvas.h"
#include "engine/scene/LineBreaker.h"
#include "engine/scene/TextMetrics.h"

namespace engine {

namespace {

// Measured widths may differ by rounding; a line this much wider than the box still fits.
constexpr float kFitTolerance = 0.01f;
// Shrinking to a maximum width never goes below this size, in steps of this much.
constexpr float kSmallestShrunkSize = 4;
constexpr float kShrinkStep = 0.25f;
// Fitting text into its box shrinks it at most to this share of its font size, and never
// below this size (a smaller font size is left as it is).
constexpr float kSmallestFittedShare = 0.6f;
constexpr float kSmallestFittedSize = 7;
}  // namespace

std::vector<std::string> Label::wrapText(const std::string& text, const std::string& font, float pointSize,
                                         float maxWidth, float maxHeight)
{
    TextMetrics& metrics = TextMetrics::current();
    auto measure = [&](const std::string& s) { return metrics.lineWidth(font, pointSize, s); };

    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        start = end + 1;

        // A paragraph may take the lines the height leaves beside those the text already has.
        size_t maxLines = 1;
        if (std::isinf(maxHeight)) {
            maxLines = 0;
        } else if (maxHeight > 0) {
            size_t room = size_t(maxHeight / metrics.lineHeight(font, pointSize) + kFitTolerance);
            auto rest = text.begin() + std::ptrdiff_t(std::min(start, text.size()));
            size_t taken = out.size() + size_t(std::count(rest, text.end(), '\n'));
            maxLines = room > taken ? room - taken : 1;
        }
        for (std::string& line : LineBreaker::breakParagraph(paragraph, measure, maxWidth, maxLines))
            out.push_back(std::move(line));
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
    // Negative sides become 0, which means no box in that direction.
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
    // A size of 0 or less is ignored and the old one stays.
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

std::vector<std::string> Label::layOut(float pointSize) const
{
    if (text_.empty()) return {};
    return wrapText(text_, font_, pointSize, box_.width,
                    box_.height > 0 ? box_.height : std::numeric_limits<float>::infinity());
}

bool Label::fitsBox(float pointSize, const std::vector<std::string>& lines) const
{
    TextMetrics& metrics = TextMetrics::current();
    if (box_.height > 0 && metrics.lineHeight(font_, pointSize) * float(lines.size()) > box_.height + kFitTolerance)
        return false;
    auto measure = [&](const std::string& s) { return metrics.lineWidth(font_, pointSize, s); };
    size_t start = 0;
    while (start <= text_.size()) {
        size_t end = std::min(text_.find('\n', start), text_.size());
        if (LineBreaker::widestUnbrokenPiece(text_.substr(start, end - start), measure) > box_.width + kFitTolerance)
            return false;
        start = end + 1;
    }
    return true;
}

float Label::smallestFittedSize() const
{
    return std::min(size_, std::max(kSmallestFittedSize, size_ * kSmallestFittedShare));
}

void Label::layout()
{
    noteChange();
    TextMetrics& metrics = TextMetrics::current();
    auto measure = [&](float pointSize) {
        lines_ = layOut(pointSize);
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
    // A box keeps its text inside: where the lines would run below the box, or a word would be
    // cut for being wider than the box, the text is drawn smaller, the largest size that fits
    // but never below the floor (at the floor it is drawn as well as it goes).
    if (box_.width > 0 && !fitsBox(drawnSize_, lines_)) {
        float fits = smallestFittedSize(), tooBig = drawnSize_;
        if (fitsBox(fits, layOut(fits))) {
            while (tooBig - fits > kShrinkStep) {
                float middle = (fits + tooBig) / 2;
                (fitsBox(middle, layOut(middle)) ? fits : tooBig) = middle;
            }
        }
        drawnSize_ = fits;
        widest = measure(drawnSize_);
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
    // The top of the text block. An area 100 high with text 40 high gives 70, so the block spans
    // 70 down to 30. Text taller than the area sticks out equally above and below.
    if (valign_ == VerticalTextAlignment::Center) top = (area.height + textSize_.height) / 2;
    if (valign_ == VerticalTextAlignment::Bottom) top = textSize_.height;

    float alpha = std::clamp(state.opacity, 0.0f, 1.0f) * 255.0f + 0.5f;
    Color4 color{state.tint.r, state.tint.g, state.tint.b, static_cast<uint8_t>(alpha)};
    for (size_t i = 0; i < lines_.size(); ++i) {
        // A blank line draws nothing, but i still counts it, so the lines below keep their places.
        if (lines_[i].empty()) continue;
        float x = 0;
        if (align_ == TextAlignment::Center) x = (area.width - lineWidths_[i]) / 2;
        if (align_ == TextAlignment::Right) x = area.width - lineWidths_[i];
        // drawText() wants the lower-left corner of the line, hence i + 1: the first line sits one
        // line height below the top.
        float y = top - lineHeight_ * float(i + 1);
        Transform line;
        line.tx = x;
        line.ty = y;
        // The line's shift applies first, in local space, then the node's world transform.
        canvas.drawText(font_, drawnSize_, lines_[i], world * line, color);
    }
}

}  // namespace engine
