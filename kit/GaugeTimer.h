#pragma once

#include <string>

#include "engine/scene/Sprite.h"

// A horizontal gauge: the frame picture with a bar that fills from the left (the loading
// screen's progress).
class GaugeTimer : public engine::Sprite {
public:
    static constexpr int kTagBar = 1;

    // The gauge with its bar full; the two numbers are not used. Null when the frame is missing.
    static engine::Ptr<GaugeTimer> create(float unusedA, float unusedB, const std::string& frameName,
                                          const std::string& barName);
    bool init(const std::string& frameName, const std::string& barName);
    std::string kind() const override { return "GaugeTimer"; }

    // 0 (empty) to 100 (full).
    void setPercentage(float percent);
    float percentage() const;
};
