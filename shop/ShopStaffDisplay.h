#pragma once

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The shop floor's staff corner: the staff button's picture (working or away), the time left
// of a hired staff member, the went-home sign, and the shopkeeper (or the hired staff member)
// behind the counter with their idle animation. When the hired person's time is over, their
// saving is booked (SaleClock::settleStaff) and the shopkeeper comes back.
class ShopStaffDisplay {
public:
    explicit ShopStaffDisplay(engine::Node& floor) : floor_(floor) {}
    void update();
    // The idle animation of the person behind the counter; `first` false when the staff
    // member has just left and the shopkeeper fades back in.
    static void personAnimation(engine::Sprite* picture, bool first);
    bool wentHome() const { return wentHome_; }

private:
    engine::Node& floor_;  // the shop floor that owns this and its children
    int buttonPicture_ = 0;
    bool wentHome_ = false;
};
