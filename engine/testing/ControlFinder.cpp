#include "engine/testing/ControlFinder.h"

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ScrollView.h"

namespace engine {

namespace {

void collect(const Node& node, bool inEnabledMenu, bool inList, Size screen, std::vector<Control>& out)
{
    if (!node.isVisible()) return;
    bool enabledMenu = inEnabledMenu;
    // A list takes the touch itself and hands a tap to the item under it, so the menus of its
    // rows may be disabled and their items still pressable.
    inList = inList || dynamic_cast<const ScrollView*>(&node) != nullptr;
    if (auto* menu = dynamic_cast<const Menu*>(&node)) enabledMenu = menu->isEnabled() || inList;
    if (auto* item = dynamic_cast<const MenuItem*>(&node)) {
        const Rect box = node.worldBoundingBox();
        const Point centre{box.midX(), box.midY()};
        const bool onScreen = centre.x >= 0 && centre.y >= 0 && centre.x <= screen.width && centre.y <= screen.height;
        if (item->isEnabled() && enabledMenu && onScreen) out.push_back({centre, box.size, node.kind(), node.describe()});
        return;  // the looks of an item (a toggle's states) are not controls of their own
    }
    for (const auto& child : node.children()) collect(*child, enabledMenu, inList, screen, out);
}

}  // namespace

std::vector<Control> findControls(const Node& root, Size screen)
{
    std::vector<Control> out;
    collect(root, true, false, screen, out);
    return out;
}

}  // namespace engine
