#include "kit/LockedHint.h"

#include "common/OverlayTags.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "kit/AlertLayer.h"
#include "kit/MainGameScene.h"

using namespace engine;

namespace LockedHint {

void addUnder(MenuItem* button, const std::string& text)
{
    Node* menu = button ? button->parent() : nullptr;
    if (!menu) return;
    Ptr<MenuItem> hint = MenuItem::create([text](Node*) { show(text); });
    if (!hint) return;
    hint->setContentSize(
        {button->contentSize().width * button->scaleX(), button->contentSize().height * button->scaleY()});
    hint->setPosition(button->position());
    // Below the button: the menu serves the topmost enabled item under the finger.
    menu->addChild(hint, button->zOrder() - 1);
}

void show(const std::string& text)
{
    Node* host = mainGameSceneNode();
    if (!host || host->getChildByTag(OverlayTags::kBalloon) || host->getChildByTag(OverlayTags::kHint)) return;
    // Not the tutorial's balloon: no blocker under it (the balloon takes every touch itself
    // and closes at the first), and the tutorial's sweep leaves it alone.
    Ptr<AlertLayer> balloon = makeObject<AlertLayer>(text, nullptr, AlertLayer::kPositionCentre, true, true, false, "",
                                                     AlertHandler{}, Point{}, 1.0f, "", AlertHandler{});
    if (!balloon) return;
    balloon->letBackKeyClose();
    host->addChild(balloon, OverlayTags::kHint, OverlayTags::kHint);
}

}  // namespace LockedHint
