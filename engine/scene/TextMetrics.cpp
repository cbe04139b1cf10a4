/*
 * Holds the one shared text measurer and the estimate that stands in for it.
 */
#include "engine/scene/TextMetrics.h"

namespace engine {

namespace {
std::shared_ptr<TextMetrics>& slot()
{
    static std::shared_ptr<TextMetrics> metrics = std::make_shared<EstimatedTextMetrics>();
    return metrics;
}
}  // namespace

TextMetrics& TextMetrics::current()
{
    return *slot();
}

void TextMetrics::install(std::shared_ptr<TextMetrics> metrics)
{
    // Null brings the estimate back. References from current() may dangle after a change.
    slot() = metrics ? std::move(metrics) : std::make_shared<EstimatedTextMetrics>();
}

std::vector<std::string> splitUtf8(const std::string& text)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xE4 starts three bytes. A stray byte counts as one, so
        // the loop moves on.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + n > text.size()) n = text.size() - i;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

float EstimatedTextMetrics::lineWidth(const std::string&, float pointSize, const std::string& text)
{
    float w = 0;
    // At size 20, "A" adds 11 and a multi-byte character 20.
    for (const auto& ch : splitUtf8(text)) w += ch.size() > 1 ? pointSize : pointSize * 0.55f;
    return w;
}

float EstimatedTextMetrics::lineHeight(const std::string&, float pointSize)
{
    return pointSize * 1.2f;
}

}  // namespace engine
