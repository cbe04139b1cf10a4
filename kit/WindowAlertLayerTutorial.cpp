// The confirmation windows' part in the tutorial: while the coins stage waits for the player's
// first yes (a purchase with coins), a pointer over yes marks that step done and presses yes.

#include "engine/scene/Node.h"
#include "kit/AlertLayer.h"
#include "kit/WindowAlertLayer.h"
#include "tutorial/TutorialDue.h"

using engine::Node;
using engine::Point;

namespace {
const char* const kYesPicture = "tmp_btn_yes.png";
}  // namespace

struct WindowAlertLayerTutorial {
    static Node* yesButton(const WindowAlertLayer& window)
    {
        Node* menu = window.getChildByTag(window.tags_.menu);
        return menu ? menu->getChildByTag(window.tags_.yes) : nullptr;
    }

    static void pressYes(WindowAlertLayer& window)
    {
        TutorialDue::markPurchaseYesDone();
        Node* yes = yesButton(window);
        window.menuAlertOK(yes ? yes : &window);
    }
};

void WindowAlertLayer::armTutorial()
{
    if (!TutorialDue::isPurchaseYesDue()) return;
    Node* menu = getChildByTag(tags_.menu);
    Node* yes = WindowAlertLayerTutorial::yesButton(*this);
    if (!yes) return;
    // The window covers the screen from the origin, so the button's place in the window is its
    // place on the screen.
    Point over{menu->position().x + yes->position().x, menu->position().y + yes->position().y};
    AlertLayer::create(
        "", this, AlertLayer::kPositionTop, true, false, false, kYesPicture,
        [window = this](Node*) { WindowAlertLayerTutorial::pressYes(*window); }, over, 1);
}
