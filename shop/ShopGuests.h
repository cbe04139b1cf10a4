#pragma once

#include "engine/core/Geometry.h"
#include "shop/StoreMainLayerTags.h"

namespace engine {
class Node;
}
class GuestSprite;

// The two guests of the shop floor during a sale: each waits off screen, walks up to the
// counter line, stands a few seconds, then either buys (walks to the shopkeeper) or walks away;
// when the sale is over they all leave. The guests are children of the floor.
class ShopGuests {
public:
    static constexpr int kCount = StoreMainLayerTags::kGuestCount;

    explicit ShopGuests(engine::Node& floor) : floor_(floor) {}
    // Adds both guests below the screen, each waiting a few seconds before it comes.
    void build();
    // One step of both guests, with `remaining` seconds of sale left.
    void update(float dt, float remaining);

    GuestSprite* guest(int k) const;
    float waitTimer(int k) const { return waitTimer_[k]; }
    float standTimer(int k) const { return standTimer_[k]; }
    void setStandTimer(int k, float seconds) { standTimer_[k] = seconds; }

    // What a guest does when its standing time is over: buy (walk right or left to the
    // shopkeeper) only on a draw of 30 with more than 5 s of sale left, else walk away.
    static int stateAfterStanding(int draw, float remaining, float guestX, float counterX);

private:
    void step(int k, float dt, float remaining);

    engine::Node& floor_;  // the shop floor that owns this and the guests
    float waitTimer_[kCount] = {0, 0};
    float standTimer_[kCount] = {0, 0};
};
