#pragma once

#include "engine/scene/Sprite.h"

// The picture of one item: the sheet frame "o_%03d.png" of its number.
class OnigiriSprite : public engine::Sprite {
public:
    // Null when the item has no picture.
    static engine::Ptr<OnigiriSprite> createWithOnigiriID(int no);
    bool initWithOnigiriID(int no);
    std::string kind() const override { return "OnigiriSprite"; }

    int onigiriID() const { return no_; }
    // The frame name of an item's picture.
    static std::string frameName(int no);

private:
    int no_ = 0;
};
