/*
 * Builds the yes/no confirmation window over a dimmed screen. Both create overloads return a
 * window that still has to be added to a scene, while openOnMainScene also puts it there. Each way
 * in ends in init, which sets up the inherited window first and then fills it with the message and
 * the buttons.
 */
#include "kit/AlertLayerEx.h"

#include "common/OverlayTags.h"
#include "engine/scene/Sprite.h"
#include "kit/KitConstants.h"
#include "kit/MainGameScene.h"

using namespace engine;

namespace {
constexpr Color4 kDimmed{0, 0, 0, 100};
// The message wraps at this share of the window's width, an eighth of its height above its centre.
}  // namespace

Ptr<AlertLayerEx> AlertLayerEx::create(const std::string& message, Node* target, int style, const std::string&,
                                       AlertHandler okHandler, const std::string&, AlertHandler cancelHandler)
{
    return makeObject<AlertLayerEx>(message, target, style, std::move(okHandler), std::move(cancelHandler));
}

Ptr<AlertLayerEx> AlertLayerEx::create(const std::string& message, Node* target, int style, const std::string& okText,
                                       AlertHandler okHandler)
{
    // The null cancel handler is what asks for a window without a no button.
    return create(message, target, style, okText, std::move(okHandler), "", nullptr);
}

Ptr<AlertLayerEx> AlertLayerEx::openOnMainScene(const std::string& message, Node* target, AlertHandler okHandler,
                                                AlertHandler cancelHandler)
{
    Node* host = mainGameSceneNode();
    // Checked before anything is built, so a dropped request leaves the open window untouched.
    if (!host || host->getChildByTag(OverlayTags::kConfirmWindow)) return nullptr;
    Ptr<AlertLayerEx> alert = makeObject<AlertLayerEx>(message, target, KitConstants::kWindowStyle,
                                                       std::move(okHandler), std::move(cancelHandler));
    // The tag given here is the one the check above searches for, so the two must stay the same.
    if (alert) host->addChild(alert, OverlayTags::kConfirmWindow, OverlayTags::kConfirmWindow);
    return alert;
}

bool AlertLayerEx::init(const std::string& message, Node* target, int style, AlertHandler okHandler,
                        AlertHandler cancelHandler)
{
    if (!initWindow(kDimmed, target, style, std::move(okHandler), std::move(cancelHandler),
                    {kTagYes, kTagNo, kTagMenu}))
        return false;
    // The message is sized and placed by shares of the window picture, so this must follow a
    // successful initWindow.
    Size w = window()->contentSize();
    addMessage(kTagMessage, message, KitConstants::kMessageWidthShare * w.width, w.height * KitConstants::kMessageLift,
               kBlack);
    buildButtons();
    armTutorial();
    return true;
}
