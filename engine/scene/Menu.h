#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {

// Serves the MenuItems among its children. While on the stage it takes single touches
// (priority kMenuPriority, swallowing, settable). A touch that begins on an enabled, visible item
// selects it; sliding off unselects it and sliding onto another item selects that one; lifting
// the finger over the selected item activates it. A touch that begins on no item is not claimed.
//
// Touch-up mode: the item acts as soon as the finger touches it (on touch down); the rest of
// that touch does nothing, so sliding onto another item neither highlights nor triggers it.
//
// Like a layer, the menu's local origin sits at its position; it starts at the middle of the
// visible area, and the align functions centre the items on that origin.
class Menu : public Layer {
public:
    static constexpr int kMenuPriority = -128;

    static Ptr<Menu> create();
    static Ptr<Menu> create(const std::vector<Ptr<MenuItem>>& items);
    bool init(const std::vector<Ptr<MenuItem>>& items);
    bool init() { return init({}); }
    std::string kind() const override { return "Menu"; }

    void setTouchPriority(int priority) { setTouchMode(priority, true); }
    // A disabled menu takes no touch (its items keep their looks).
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setTouchUpMode(bool on) { touchUpMode_ = on; }
    bool isTouchUpMode() const { return touchUpMode_; }

    // Left to right / top to bottom, `padding` points apart, centred on the menu's origin.
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }

    // The item being pressed, or null.
    MenuItem* selectedItem() const { return selected_.get(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    // A touch on an enabled, visible item would be claimed.
    bool wouldClaimTouch(Point p) const override;
    // Buttons let the wheel through to the list or scroll view they stand on.
    WheelAnswer onWheel(Point, Point) override { return WheelAnswer::kPassed; }
    void onExit() override;

private:
    static constexpr float kDefaultPadding = 5;

    std::vector<MenuItem*> items() const;
    // The enabled, visible item under a world point (the topmost one), or null.
    MenuItem* itemForTouch(Point world) const;
    // The menu can take touches only while it and every ancestor are visible.
    bool isShownOnStage() const;
    void clearSelection();

    Ptr<MenuItem> selected_;
    bool tracking_ = false;  // a touch of ours is in progress (normal mode)
    bool enabled_ = true;
    bool touchUpMode_ = false;
};

}  // namespace engine
