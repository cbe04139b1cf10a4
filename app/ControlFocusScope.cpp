#include "app/ControlFocusScope.h"

#include <string>
#include <vector>

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "app/TitleLayer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ControlFinder.h"
#include "kit/AlertLayer.h"

namespace {

using engine::Node;

const Node* childOfKind(const Node& parent, const std::string& kind)
{
    for (const auto& child : parent.children())
        if (child->kind() == kind) return child.get();
    return nullptr;
}

bool shown(const Node& node)
{
    for (const Node* n = &node; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

// The tutorial's balloon inside `node`, depth first.
const Node* balloonIn(const Node& node)
{
    for (const auto& child : node.children()) {
        if (child->kind() == "AlertLayer" && shown(*child)) return child.get();
        if (const Node* inner = balloonIn(*child)) return inner;
    }
    return nullptr;
}

// The overlay drawn last over the shell (a child's z equals its tag, the later of equals on
// top), or null when only the shell shows; `balloons` false passes over the tutorial's balloon
// and its touch blocker.
const Node* topChild(const Node& main, bool balloons)
{
    const Node* top = nullptr;
    for (const auto& child : main.children()) {
        if (child->tag() == HelloWorld::kTagGameLayer || !child->isVisible() || child->kind() == "NowLoadingLayer")
            continue;
        if (!balloons && (child->kind() == "AlertLayer" || child->kind() == "BaseAlertLayer")) continue;
        if (!top || child->tag() >= top->tag()) top = child.get();
    }
    return top;
}

// The task menu or one of its lists, open over the tab screens, or null.
const Node* shellMenu(const Node& main)
{
    const Node* shell = main.getChildByTag(HelloWorld::kTagGameLayer);
    if (!shell) return nullptr;
    const Node* top = nullptr;
    for (int tag : {GameLayer::kTagCatalogLayer, GameLayer::kTagHowToPlayLayer, GameLayer::kTagObjectiveLayer})
        if (const Node* menu = shell->getChildByTag(tag); menu && menu->isVisible()) top = menu;
    return top;
}

// Where the focus may go: the topmost overlay (the tutorial's balloon before the dialog it lies
// on); on the title, its help pages when they are open; null for anywhere.
const Node* topOverlay(const Node& scene)
{
    if (const Node* title = childOfKind(scene, "TitleLayer")) {
        const Node* help = title->getChildByTag(TitleLayer::kTagHelpLayer);
        return help && shown(*help) ? help : nullptr;
    }
    const Node* main = childOfKind(scene, "HelloWorld");
    if (!main) return nullptr;
    const Node* top = topChild(*main, true);
    // With no overlay over the shell, a menu the shell opened over its tabs holds the focus.
    if (!top) top = shellMenu(*main);
    if (top && top->kind() != "AlertLayer")
        if (const Node* guide = balloonIn(*top)) top = guide;
    // A balloon that only talks about a control outside it (its outline over the real one, or
    // a card it waits for) leaves the focus to the overlay below it, or to the whole screen.
    if (const auto* balloon = dynamic_cast<const AlertLayer*>(top)) {
        engine::Size screen = engine::Director::instance().visibleSize();
        if (!balloon->isTapAnywhere() && engine::findControls(*balloon, screen, balloon).empty()) {
            const Node* below = topChild(*main, false);
            return below && !balloonIn(*below) ? below : nullptr;
        }
    }
    return top;
}

// The title's "tap to start", and a balloon that goes on with a tap anywhere.
std::vector<const Node*> tapTargets(const Node& scene)
{
    if (const Node* title = childOfKind(scene, "TitleLayer")) {
        const Node* start = title->getChildByTag(TitleLayer::kTagTapToStart);
        if (start && shown(*start) && !topOverlay(scene)) return {start};
        return {};
    }
    const auto* balloon = dynamic_cast<const AlertLayer*>(topOverlay(scene));
    if (!balloon || !balloon->isTapAnywhere()) return {};
    const Node* middle = balloon->getChildByTag(AlertLayer::kTagMiddle);
    if (middle && shown(*middle)) return {middle};
    return {};
}

const Node* taskButton(const Node& scene)
{
    const Node* main = childOfKind(scene, "HelloWorld");
    const Node* shell = main ? main->getChildByTag(HelloWorld::kTagGameLayer) : nullptr;
    const Node* menu = shell ? shell->getChildByTag(GameLayer::kTagTaskMenu) : nullptr;
    return menu ? menu->getChildByTag(GameLayer::kTagTaskButton) : nullptr;
}

}  // namespace

bool ControlFocusScope::shellIsFree()
{
    const Node* scene = engine::Director::instance().runningScene();
    const Node* main = scene ? childOfKind(*scene, "HelloWorld") : nullptr;
    return main && !topOverlay(*scene);
}

void ControlFocusScope::install()
{
    engine::ControlFocus& focus = engine::Director::instance().controlFocus();
    focus.setScopeFinder(topOverlay);
    focus.setTargetFinder(tapTargets);
    focus.setMenuFinder(taskButton);
}
