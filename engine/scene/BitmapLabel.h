#pragma once

#include <string>
#include <vector>

#include "engine/scene/BitmapFont.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

namespace engine {

// Text drawn with the glyphs of a bitmap font ("font/time_font_white.fnt"). Lines break at "\n"
// only; the content size is the widest line's advances by the number of lines times the line
// height, and shorter lines are aligned inside that width. The node's colour tints the glyphs.
class BitmapLabel : public Node {
public:
    // Null when the font is missing or broken (reported once).
    static Ptr<BitmapLabel> create(const std::string& text, const std::string& fntName,
                                   TextAlignment alignment = TextAlignment::Left);
    bool init(const std::string& text, const std::string& fntName, TextAlignment alignment);
    std::string kind() const override { return "BitmapLabel"; }
    std::string describe() const override { return text_; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setAlignment(TextAlignment alignment) { changeTo(align_, alignment); }
    TextAlignment alignment() const { return align_; }
    const BitmapFont& font() const { return *font_; }

    void draw(Canvas& canvas, const Transform& world, const DrawState& state) override;

protected:
    void addPictures(PictureUses& into) const override
    {
        if (font_) into.addWhole(font_->texture());
    }

private:
    struct Line {
        std::vector<std::string> characters;
        float widthPixels = 0;
    };
    void layout();
    // The advance of one character in pixels (a missing glyph is reported once and advances 0).
    float advanceOf(const std::string& character) const;

    std::string text_;
    Ptr<BitmapFont> font_;
    TextAlignment align_ = TextAlignment::Left;
    std::vector<Line> lines_;
};

}  // namespace engine
