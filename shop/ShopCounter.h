#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/MenuItem.h"

namespace engine {
class Node;
}

// The counter of the shop floor while a set is on sale: the back wall and counter pictures of
// the shop level, the shopkeeper, the five items of the set with their steam, the make button
// and the register; and, every frame, the sale timer or the sold-out state with its collect
// controls.
class ShopCounter {
public:
    struct Handlers {
        engine::MenuItem::Callback item;     // an item on the counter was tapped
        engine::MenuItem::Callback make;     // the make button
        engine::MenuItem::Callback collect;  // the register
    };

    // The items on the counter are drawn at this scale (a tapped item hops to full size).
    static constexpr float kItemScale = 0.8f;
    // The guests' counter line, as a share of the counter picture's height.
    static constexpr float kCounterLineShare = 0.3125f;

    explicit ShopCounter(engine::Node& floor) : floor_(floor) {}
    void build(engine::Size win, Handlers handlers);
    // Shows the time left, or once the sale is over the sold-out sign, the collect button and
    // the register (with the end sound, once per sale the screen saw running).
    void showSaleState();
    bool isEndSoundPlayed() const { return endSoundPlayed_; }

private:
    engine::Node& floor_;         // the shop floor that owns this and its children
    bool endSoundPlayed_ = true;  // a sale found over at creation opens silently
};
