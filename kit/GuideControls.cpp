/*
 * Finds the boxes of the buttons showing on the main scene, so that a balloon can be laid out
 * around them. Two walks gather them from the host's visible children: enabledButtons() leaves to
 * findControls() what counts as a control, while shownButtons() takes each visible MenuItem
 * without asking whether it is enabled. Both also visit the owner when it is not under the host
 * yet. The shell queries take a point from GameShell and turn it into a box through buttonAt().
 * Nothing is remembered between calls.
 */
#include "kit/GuideControls.h"

#include "common/OverlayTags.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ControlFinder.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"
#include "kit/AlertLayer.h"
#include "kit/BaseAlertLayer.h"
#include "kit/GameShell.h"

using namespace engine;

namespace GuideControls {

namespace {
// The tutorial's own overlays are never what the player looks at beneath the balloon.
bool isGuide(const Node& node)
{
    return dynamic_cast<const AlertLayer*>(&node) || dynamic_cast<const BaseAlertLayer*>(&node) ||
           node.tag() == OverlayTags::kHint;
}

bool insideGuide(const Node* node, const Node& top)
{
    // The climb stops before `top`, so `top` itself is never tested, only what lies between it and
    // the node.
    for (const Node* n = node; n && n != &top; n = n->parent())
        if (dynamic_cast<const AlertLayer*>(n)) return true;
    return false;
}

// What the main scene shows besides the tutorial's own overlays: the game's screens and any
// dialog over them (one that is closing too, since it still shows).
std::vector<const Node*> shownLayers(const Node& host)
{
    // Borrowed pointers: they hold only while the host keeps these children, so use the list at
    // once and don't store it.
    std::vector<const Node*> layers;
    for (const Ptr<Node>& child : host.children())
        if (child->isVisible() && !isGuide(*child)) layers.push_back(child.get());
    return layers;
}

void shownButtons(const Node& node, std::vector<Rect>& out)
{
    // A hidden node ends the walk for its whole subtree, so a button marked visible inside a
    // hidden panel is not counted.
    if (!node.isVisible() || dynamic_cast<const AlertLayer*>(&node)) return;
    if (dynamic_cast<const MenuItem*>(&node)) {
        out.push_back(node.worldBoundingBox());
        return;
    }
    for (const Ptr<Node>& child : node.children()) shownButtons(*child, out);
}
// A screen that builds its first balloon while it is built itself is not on the scene yet.
const Node* detached(const Node& host, const Node* owner)
{
    // Null means there is nothing extra to visit: either no owner was given, or it already hangs
    // under the host and its buttons would be collected twice.
    for (const Node* n = owner; n; n = n->parent())
        if (n == &host) return nullptr;
    return owner;
}

void enabledButtons(const Node& root, const Node& within, std::vector<Rect>& out)
{
    // A control comes as centre and size and leaves as corner and size: centre (100, 50) with size
    // 40 × 20 gives Rect{80, 40, 40, 20}.
    for (const Control& control : findControls(root, Director::instance().visibleSize(), &within))
        if (!insideGuide(control.node, within))
            out.push_back(Rect{control.centre.x - control.size.width / 2, control.centre.y - control.size.height / 2,
                               control.size.width, control.size.height});
}
}  // namespace

std::vector<Rect> onTop(const Node& host, const Node* owner)
{
    std::vector<Rect> boxes;
    for (const Node* layer : shownLayers(host)) enabledButtons(host, *layer, boxes);
    // The host's tree does not reach a detached screen, so the screen serves as its own root.
    if (const Node* screen = detached(host, owner)) enabledButtons(*screen, *screen, boxes);
    return boxes;
}

namespace {
const GameShell* shellOn(const Node& host)
{
    for (const Ptr<Node>& child : host.children())
        if (child->isVisible())
            if (const auto* shell = dynamic_cast<const GameShell*>(child.get())) return shell;
    return nullptr;
}
}  // namespace

std::vector<Rect> shellButtons(const Node& host)
{
    std::vector<Rect> boxes;
    const GameShell* shell = shellOn(host);
    if (!shell) return boxes;
    if (std::optional<Rect> task = taskButton(host)) boxes.push_back(*task);
    for (GameShell::TabKind tab : {GameShell::TabKind::kShop, GameShell::TabKind::kLab, GameShell::TabKind::kRecipeBook,
                                   GameShell::TabKind::kRewards}) {
        Point at;
        // A tab with no position, or with no shown button at it, is skipped, so the result may be
        // shorter than the list of tabs.
        if (!shell->tabButtonPosition(tab, at)) continue;
        if (std::optional<Rect> box = buttonAt(host, nullptr, at)) boxes.push_back(*box);
    }
    return boxes;
}

std::optional<Rect> taskButton(const Node& host)
{
    const GameShell* shell = shellOn(host);
    Point at;
    if (!shell || !shell->taskButtonPosition(at)) return std::nullopt;
    return buttonAt(host, nullptr, at);
}

std::optional<Rect> boxAt(const std::vector<Rect>& boxes, Point point)
{
    // Boxes may overlap, and the smaller area wins: of a 200 × 100 box and a 40 × 40 one that both
    // hold the point, 1600 beats 20000. On equal areas the earlier box stays.
    std::optional<Rect> best;
    for (const Rect& box : boxes)
        if (box.contains(point) && (!best || box.size.width * box.size.height < best->size.width * best->size.height))
            best = box;
    return best;
}

std::optional<Rect> buttonAt(const Node& host, const Node* owner, Point point)
{
    std::vector<Rect> boxes;
    for (const Node* layer : shownLayers(host)) shownButtons(*layer, boxes);
    if (const Node* screen = detached(host, owner)) shownButtons(*screen, boxes);
    return boxAt(boxes, point);
}

}  // namespace GuideControls
