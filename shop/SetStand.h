#pragma once

#include <functional>
#include <vector>

#include "catalogue/OnigiriSprite.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefCounted.h"

namespace engine {
class Action;
class FiniteTimeAction;
class Node;
}  // namespace engine

// The set builder's stand: five slots, the placed item pictures (always sorted by item number)
// and their three movements (rocking in place, dropping in, shrinking away). The pictures are
// children of the builder screen; the stand tells the screen when the count changed and when
// the price and rating should be shown again.
class SetStand {
public:
    struct Listener {
        std::function<void()> countChanged;
        // The price of what stands and, when `rated`, its rating (else no rating).
        std::function<void(bool rated)> showTotals;
    };

    SetStand(engine::Node& screen, Listener listener) : screen_(screen), listener_(std::move(listener)) {}
    // Adds the stand's picture under `top` and lays out the slots on it.
    void build(engine::Size win, float top);
    // Puts the stored work set back, item i in slot i, rocking.
    void restoreWorkSet();

    // Places item `no` (refused silently when five stand).
    void place(int no);
    // Takes the placed item at `index` off.
    void remove(int index);
    // Replaces everything on the stand by `items` (a recommended set).
    void replace(const std::vector<int>& items);

    std::vector<int> placedItems() const;
    const std::vector<engine::Ptr<OnigiriSprite>>& placedSprites() const { return placed_; }
    engine::Point slotPosition(int index) const;

    static void sortByItemNumber(std::vector<engine::Ptr<OnigiriSprite>>& list);
    static engine::Ptr<engine::Action> stayAnimation();
    engine::Ptr<engine::FiniteTimeAction> makeAnimation(engine::Point from, engine::Point to);
    engine::Ptr<engine::FiniteTimeAction> removeAnimation();
    void makeAnimationEnded();

private:
    // A placed picture of item `no` with its cancel badge, not yet moved anywhere.
    engine::Ptr<OnigiriSprite> createPlacedSprite(int no);

    engine::Node& screen_;  // the builder that owns this and the pictures
    Listener listener_;
    std::vector<engine::Ptr<OnigiriSprite>> placed_;
    std::vector<engine::Point> slots_;
};
