#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Measures text the way the renderer will draw it. The SDL backend installs real font
// metrics; without it an estimate is used (every character as wide as it is tall for wide
// scripts, 0.55 of the size for narrow ones).
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width in points of one line of text.
    virtual float lineWidth(const std::string& font, float pointSize, const std::string& text) = 0;
    // Distance in points between the tops of two lines.
    virtual float lineHeight(const std::string& font, float pointSize) = 0;
    // A face to draw every text with first, each character it lacks in the text's own font (a
    // fontconfig pattern; empty for none). Texts measured and drawn from now on use it; the
    // estimate has no faces and ignores it.
    virtual void setLeadFace(const std::string&) {}

    static TextMetrics& current();
    static void install(std::shared_ptr<TextMetrics> metrics);
};

// The estimate used when no renderer is present.
class EstimatedTextMetrics : public TextMetrics {
public:
    float lineWidth(const std::string& font, float pointSize, const std::string& text) override;
    float lineHeight(const std::string& font, float pointSize) override;
};

// Splits UTF-8 text into code points (as byte strings).
std::vector<std::string> splitUtf8(const std::string& text);

}  // namespace engine
