/*
 * Holds one item per state and keeps just the current one attached as a child, under a fixed tag.
 * items_ owns all the states, so a detached one lives on until its turn comes again. Selection and
 * enabling are passed on to these items, but activating the toggle runs only its own callback, not
 * theirs.
 */
#include "engine/scene/MenuItemToggle.h"

namespace engine {

namespace {
// The shown state's item sits in the toggle's middle.
constexpr int kShownItemTag = 0x7a11;
}  // namespace

Ptr<MenuItemToggle> MenuItemToggle::create(std::vector<Ptr<MenuItem>> items, Callback callback)
{
    return makeObject<MenuItemToggle>(std::move(items), std::move(callback));
}

bool MenuItemToggle::init(std::vector<Ptr<MenuItem>> items, Callback callback)
{
    // At least one state is needed: activate divides by the count, and other methods index items_
    // unchecked.
    if (items.empty()) return false;
    for (auto& item : items)
        if (!item) return false;
    if (!MenuItem::init(std::move(callback))) return false;
    items_ = std::move(items);
    // With index_ at its default 0, setSelectedIndex(0) would return early and attach nothing.
    index_ = -1;
    setSelectedIndex(0);
    return true;
}

std::string MenuItemToggle::describe() const
{
    MenuItem* item = selectedItem();
    return item ? item->describe() : "";
}

void MenuItemToggle::setSelectedIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(items_.size()) || index == index_) return;
    removeChildByTag(kShownItemTag);
    index_ = index;
    MenuItem* item = items_[index_].get();
    Size s = item->contentSize();
    setContentSize(s);
    // Menu items are anchored at their middle, so this makes the item fill the toggle exactly when
    // it is unscaled.
    item->setPosition(s.width / 2, s.height / 2);
    addChild(items_[index_], 0, kShownItemTag);
}

void MenuItemToggle::activate()
{
    if (!isEnabled()) return;
    // With three states, index 2 goes to (2 + 1) % 3 = 0. A single state stays as it is, and the
    // callback still runs.
    setSelectedIndex((index_ + 1) % static_cast<int>(items_.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected()
{
    MenuItem::selected();
    items_[index_]->selected();
}

void MenuItemToggle::unselected()
{
    MenuItem::unselected();
    // Every state: the state may have changed while the finger was down.
    for (auto& item : items_) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    // States not shown are updated too, so they have the right look when they come up.
    for (auto& item : items_) item->setEnabled(enabled);
}

}  // namespace engine
