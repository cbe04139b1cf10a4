#pragma once

#include <memory>

struct _TTF_Font;

#include "engine/scene/TextMetrics.h"

namespace engine {

class FontLibrary;

// Text measured with the real font at point size × content scale, the size the renderer
// draws it at, so a label's box fits its pixels. Falls back to the estimate when no font opens.
class SdlTextMetrics : public TextMetrics {
public:
    explicit SdlTextMetrics(std::shared_ptr<FontLibrary> fonts);
    float lineWidth(const std::string& font, float pointSize, const std::string& text) override;
    float lineHeight(const std::string& font, float pointSize) override;
    void setLeadFace(const std::string& pattern) override;

    // The pixel size fonts are opened at for a point size.
    static int pixelSize(float pointSize);
    static float textScale();

    // A line of text in pixels: its height, and where the rendered line's top lies below the
    // line's top (negative: above it). A font whose line skip is far taller than its size (room
    // for accents over capitals) gets lines of at most 1.25 of its size with its ideographs
    // centred, so that Japanese lines are neither spaced apart nor pushed up in their boxes.
    struct LineBox {
        int height = 0;
        int renderedTop = 0;
    };
    static LineBox lineBox(_TTF_Font* font, int pixelSize);

private:
    std::shared_ptr<FontLibrary> fonts_;
    EstimatedTextMetrics estimate_;
};

}  // namespace engine
