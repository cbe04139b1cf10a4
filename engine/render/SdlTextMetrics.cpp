/*
 * Measures text in pixels with the font opened at point size times content scale, then divides by
 * that scale to return to points. Width and height both go through pixelSize, so they ask for the
 * same font size. When no font can measure, the estimate answers from the unscaled point size.
 */
#include "engine/render/SdlTextMetrics.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/runtime/Director.h"

namespace engine {

namespace {
constexpr float kTallestLineShare = 1.25f;
// How far above the baseline an ideograph's square reaches, as a share of the size.
constexpr float kIdeographAscentShare = 0.88f;
}  // namespace

SdlTextMetrics::LineBox SdlTextMetrics::lineBox(TTF_Font* font, int pixelSize)
{
    int skip = TTF_FontLineSkip(font);
    int tallest = static_cast<int>(std::lround(kTallestLineShare * float(pixelSize)));
    if (skip <= tallest) return {skip, 0};
    // At 20 pixels the limit is 25. With a skip of 30 and an ascent of 24, the ideograph's top
    // lies 24 − 17.6 = 6.4 below the rendered top; centring wants 2.5, so the rendered line starts
    // at 2.5 − 6.4, rounded to −4.
    float squareTop = float(TTF_FontAscent(font)) - kIdeographAscentShare * float(pixelSize);
    float renderedTop = float(tallest - pixelSize) / 2 - squareTop;
    return {tallest, static_cast<int>(std::lround(renderedTop))};
}

SdlTextMetrics::SdlTextMetrics(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}

float SdlTextMetrics::textScale()
{
    float s = Director::instance().contentScaleFactor();
    return s > 0 ? s : 1.0f;
}

int SdlTextMetrics::pixelSize(float pointSize)
{
    return std::max(1, static_cast<int>(std::lround(pointSize * textScale())));
}

float SdlTextMetrics::lineWidth(const std::string& font, float pointSize, const std::string& text)
{
    if (text.empty()) return 0;
    int w = 0, h = 0;
    if (!measureFaceRuns(fonts_->faces(font, pixelSize(pointSize)), text, w, h))
        return estimate_.lineWidth(font, pointSize, text);
    return w / textScale();
}

void SdlTextMetrics::setLeadFace(const std::string& pattern)
{
    fonts_->setLeadFace(pattern);
}

float SdlTextMetrics::lineHeight(const std::string& font, float pointSize)
{
    TTF_Font* f = fonts_->font(font, pixelSize(pointSize));
    if (!f) return estimate_.lineHeight(font, pointSize);
    return float(lineBox(f, pixelSize(pointSize)).height) / textScale();
}

}  // namespace engine
