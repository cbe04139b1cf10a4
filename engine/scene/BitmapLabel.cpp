/*
 * Lays text out in font pixels and draws it in points, dividing by the font's pixels per point.
 * init must succeed before anything else, since layout and draw use the font unchecked. layout
 * splits the text into measured lines and sets the content size, which draw then uses to place
 * each glyph.
 */
#include "engine/scene/BitmapLabel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/TextMetrics.h"

namespace engine {

Ptr<BitmapLabel> BitmapLabel::create(const std::string& text, const std::string& fntName, TextAlignment alignment)
{
    return makeObject<BitmapLabel>(text, fntName, alignment);
}

bool BitmapLabel::init(const std::string& text, const std::string& fntName, TextAlignment alignment)
{
    font_ = BitmapFont::load(fntName);
    if (!font_) return false;
    text_ = text;
    align_ = alignment;
    setAnchorPoint({0.5f, 0.5f});
    layout();
    return true;
}

// Unchanged text returns early, which spares a layout for labels set every frame.
void BitmapLabel::setString(const std::string& text)
{
    if (text == text_) return;
    text_ = text;
    layout();
}

float BitmapLabel::advanceOf(const std::string& character) const
{
    if (const BitmapFont::Glyph* g = font_->glyph(character)) return g->advancePixels;
    if (character == " ") return font_->spaceAdvancePixels();
    reportMissing("glyph", font_->name() + " \"" + character + "\"");
    return 0;
}

// Empty text has no lines and a size of zero, while a trailing "\n" adds an empty line. Two lines
// of 40 pixels, the widest 100, at 2 pixels per point give 50 by 40 points.
void BitmapLabel::layout()
{
    noteChange();
    lines_.clear();
    if (!text_.empty()) {
        lines_.emplace_back();
        for (const std::string& ch : splitUtf8(text_)) {
            if (ch == "\n") {
                lines_.emplace_back();
                continue;
            }
            if (ch == "\r") continue;
            lines_.back().characters.push_back(ch);
            lines_.back().widthPixels += advanceOf(ch);
        }
    }
    float widest = 0;
    for (const Line& l : lines_) widest = std::max(widest, l.widthPixels);
    float ppp = font_->pixelsPerPoint();
    setContentSize({widest / ppp, font_->lineHeightPixels() * float(lines_.size()) / ppp});
}

void BitmapLabel::draw(Canvas& canvas, const Transform& world, const DrawState& state)
{
    float ppp = font_->pixelsPerPoint();
    float lineHeight = font_->lineHeightPixels() / ppp;
    float width = contentSize().width;
    // The added half rounds to nearest when cut to a byte: 0.5 gives 128, and 1 gives 255.5, cut
    // to 255.
    float alpha = std::clamp(state.opacity, 0.0f, 1.0f) * 255.0f + 0.5f;
    Color4 tint{state.tint.r, state.tint.g, state.tint.b, static_cast<uint8_t>(alpha)};

    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        float pen = 0;
        if (align_ == TextAlignment::Center) pen = (width - line.widthPixels / ppp) / 2;
        if (align_ == TextAlignment::Right) pen = width - line.widthPixels / ppp;
        float lineTop = contentSize().height - lineHeight * float(i);
        for (const std::string& ch : line.characters) {
            const BitmapFont::Glyph* g = font_->glyph(ch);
            // Must advance exactly as advanceOf does, or the drawn line would not match its
            // measured width.
            if (!g) {
                if (ch == " ") pen += font_->spaceAdvancePixels() / ppp;
                continue;
            }
            float w = g->sourcePixels.size.width / ppp, h = g->sourcePixels.size.height / ppp;
            float left = pen + g->offsetPixels.x / ppp, top = lineTop - g->offsetPixels.y / ppp;
            if (w > 0 && h > 0) {
                Point corners[4] = {world.apply({left, top - h}), world.apply({left + w, top - h}),
                                    world.apply({left, top}), world.apply({left + w, top})};
                canvas.drawImage(font_->texture(), g->sourcePixels, corners, tint);
            }
            pen += g->advancePixels / ppp;
        }
    }
}

}  // namespace engine
