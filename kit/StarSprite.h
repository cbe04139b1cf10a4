#pragma once

#include "engine/scene/Sprite.h"

// A strip of five stars showing a rating of 0 to 5, halves included: the empty stars of a
// style with the filled ones revealed from the left.
class StarSprite : public engine::Sprite {
public:
    static constexpr int kTagBar = 1;
    // Each star is a fifth of the strip.
    static constexpr float kPercentPerStar = 20;

    // Null when the empty stars of the style are missing.
    static engine::Ptr<StarSprite> create(int style, float stars);
    bool init(int style, float stars);
    std::string kind() const override { return "StarSprite"; }

    // The filled part directly: 100 is five stars.
    void setPercentage(float percent);
    float percentage() const;
};
