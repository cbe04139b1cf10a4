#pragma once

#include "engine/scene/Sprite.h"

// The picture of one item: the sheet frame "o_%03d.png" of its number.
class OnigiriSprite : public engine::Sprite {
public:
    // Null when the item has no picture.
    static engine::Ptr<OnigiriSprite> createWithOnigiriID(int no);
    // The item card's larger picture "o_card_%03d.png", drawn at the card's size; null when
    // the item has none.
    static engine::Ptr<OnigiriSprite> createCardWithOnigiriID(int no);
    bool initWithOnigiriID(int no);
    std::string kind() const override { return "OnigiriSprite"; }

    int onigiriID() const { return no_; }
    // The frame name of an item's picture.
    static std::string frameName(int no);
    static std::string cardFrameName(int no);

private:
    bool initWithFrameOf(int no, const std::string& name);
    int no_ = 0;
};
