#pragma once

#include <vector>

#include "engine/scene/MenuItem.h"

namespace engine {

// A button of two or more states, each shown by its own item. Activating it advances to the
// next state (wrapping) before the callback runs, so the callback reads the new state.
class MenuItemToggle : public MenuItem {
public:
    static Ptr<MenuItemToggle> create(std::vector<Ptr<MenuItem>> items, Callback callback);
    bool init(std::vector<Ptr<MenuItem>> items, Callback callback);
    std::string kind() const override { return "MenuItemToggle"; }
    // The picture of the state shown.
    std::string describe() const override;

    int selectedIndex() const { return index_; }
    // Shows state `index` without calling back; out-of-range values are ignored.
    void setSelectedIndex(int index);
    MenuItem* selectedItem() const { return items_.empty() ? nullptr : items_[index_].get(); }
    const std::vector<Ptr<MenuItem>>& subItems() const { return items_; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    std::vector<Ptr<MenuItem>> items_;
    int index_ = 0;
};

}  // namespace engine
