#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

// Text in a TTF font. Without a box the content size is the measured text; with a box
// (dimensions) the content size is the box, the text wraps at its width and is aligned inside it.
// A box of height 0 wraps at its width and takes the text's height. Text in a box keeps inside
// it: where its lines would run below the box, or a word is wider than the box, it is drawn
// smaller (drawnFontSize), down to 60 % of the font size (7 points at the least). Lines break at "\n" and
// wrap by the rules of Japanese text (LineBreaker): Latin words at spaces, Japanese at the
// seams of its words, never closing punctuation (。、」...) at a line's start.
// The node's colour is the text colour.
class Label : public Node {
public:
    static Ptr<Label> create(const std::string& text, const std::string& font, float pointSize);
    static Ptr<Label> create(const std::string& text, const std::string& font, float pointSize, Size dimensions,
                             TextAlignment alignment,
                             VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);
    bool init(const std::string& text, const std::string& font, float pointSize, Size dimensions,
              TextAlignment alignment, VerticalTextAlignment verticalAlignment);
    std::string kind() const override { return "Label"; }
    std::string describe() const override { return text_; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& font);
    const std::string& fontName() const { return font_; }
    void setFontSize(float pointSize);
    float fontSize() const { return size_; }
    // The box; {0, 0} for none.
    void setDimensions(Size dimensions);
    Size dimensions() const { return box_; }
    // Wraps at this width and keeps the box's height (0 turns wrapping off when no box height is set).
    void setWidth(float width) { setDimensions({width, box_.height}); }
    // The text is drawn smaller, as far as needed, for its widest line to fit this width
    // (0, the default: always at the font size). The font size itself stays as set.
    void setMaxWidth(float width);
    float maxWidth() const { return maxWidth_; }
    // The size the text is drawn at: the font size, or less to fit the maximum width or the box.
    float drawnFontSize() const { return drawnSize_; }
    void setHorizontalAlignment(TextAlignment a);
    TextAlignment horizontalAlignment() const { return align_; }
    void setVerticalAlignment(VerticalTextAlignment a);
    VerticalTextAlignment verticalAlignment() const { return valign_; }

    // False when even at the smallest size the text does not keep inside its box: a word cut
    // for being wider than the box, or lines below it. True without a box.
    bool keepsInsideBox() const { return box_.width <= 0 || fitsBox(drawnSize_, lines_); }

    // The laid-out lines, top to bottom.
    const std::vector<std::string>& lines() const { return lines_; }
    // Width and height of the laid-out text itself (not the box).
    Size textSize() const { return textSize_; }

    void draw(Canvas& canvas, const Transform& world, const DrawState& state) override;

    // Breaks text into lines no wider than maxWidth (no limit when maxWidth <= 0), measured with
    // the current text metrics. Used by the layout and by anyone who needs the same breaks.
    // A paragraph takes a line more than the fewest to avoid a bad break where the lines still
    // fit maxHeight (infinite: always; 0: never). A label's box of height 0 grows with its text.
    static std::vector<std::string> wrapText(const std::string& text, const std::string& font, float pointSize,
                                             float maxWidth, float maxHeight = 0);

private:
    void layout();
    // The lines of the text at a size, wrapped in the box.
    std::vector<std::string> layOut(float pointSize) const;
    // True when those lines keep inside the box: no word wider than it, no line below it.
    bool fitsBox(float pointSize, const std::vector<std::string>& lines) const;
    // How small fitting into the box may draw the text.
    float smallestFittedSize() const;

    std::string text_;
    std::string font_;
    float size_ = 12;
    float maxWidth_ = 0;
    float drawnSize_ = 12;
    Size box_;
    TextAlignment align_ = TextAlignment::Left;
    VerticalTextAlignment valign_ = VerticalTextAlignment::Top;
    std::vector<std::string> lines_;
    std::vector<float> lineWidths_;
    float lineHeight_ = 0;
    Size textSize_;
};

}  // namespace engine
