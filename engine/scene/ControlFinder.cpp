#include "engine/scene/ControlFinder.h"

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ScrollView.h"

namespace engine {

namespace {

// `clip` is the visible part of the lists the node lies in (the screen when it is in none): a
// list draws and takes touches only inside its own box, so a row scrolled out of it cannot be
// pressed even where its centre is still on the screen.
struct Search {
    const Node* within;  // only controls inside it count; null: all
    std::vector<Control>& out;
};

void collect(const Node& node, bool inEnabledMenu, bool inList, bool inside, Rect clip, Search& search)
{
    if (!node.isVisible()) return;
    inside = inside || &node == search.within;
    bool enabledMenu = inEnabledMenu;
    // A list takes the touch itself and hands a tap to the item under it, so the menus of its
    // rows may be disabled and their items still pressable.
    if (dynamic_cast<const ScrollView*>(&node) != nullptr) {
        inList = true;
        clip = clip.intersection(node.worldBoundingBox());
    }
    if (auto* menu = dynamic_cast<const Menu*>(&node)) enabledMenu = menu->isEnabled() || inList;
    if (auto* item = dynamic_cast<const MenuItem*>(&node)) {
        const Rect box = node.worldBoundingBox();
        const Point centre{box.midX(), box.midY()};
        const bool inView = clip.size.width > 0 && clip.size.height > 0 && clip.contains(centre);
        if (item->isEnabled() && enabledMenu && inView && inside)
            search.out.push_back({centre, box.size, node.kind(), node.describe(), &node});
        return;  // the looks of an item (a toggle's states) are not controls of their own
    }
    for (const auto& child : node.children()) collect(*child, enabledMenu, inList, inside, clip, search);
}

}  // namespace

std::vector<Control> findControls(const Node& root, Size screen, const Node* within)
{
    std::vector<Control> out;
    Search search{within, out};
    collect(root, true, false, within == nullptr, Rect{0, 0, screen.width, screen.height}, search);
    return out;
}

}  // namespace engine
