#pragma once

#include <memory>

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

    // The pixel size fonts are opened at for a point size.
    static int pixelSize(float pointSize);
    static float textScale();

private:
    std::shared_ptr<FontLibrary> fonts_;
    EstimatedTextMetrics estimate_;
};

}  // namespace engine
