#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Label;
class Node;
}  // namespace engine
class StarSprite;

// The set builder's frame under the stand: the rating box ("人気" with its stars, or question
// stars until five items stand; shown once stars are unlocked) and the price box ("値段").
class SetBuilderPanel {
public:
    // The frame spans the screen; the rating and the price take this share of the width on its
    // left, the list switch and the sale button stand on its right.
    static constexpr float kBoxWidthShare = 0.49f;

    explicit SetBuilderPanel(engine::Node& screen) : screen_(screen) {}
    void build(engine::Size win);
    void setPrice(int price);
    // `stars` 1..5 shows them; 0 shows the question stars.
    void setStar(int stars);

private:
    engine::Label* priceLabel() const;
    StarSprite* starSprite() const;
    engine::Node* starQuestion() const;

    engine::Node& screen_;  // the builder that owns this and the boxes
};
