/*
 * Builds a confirmation window that shows a red warning over its question and leaves the screen
 * undimmed. The create overloads come together in one path that finds the main game scene, makes
 * the window and adds it there, so callers do not add it themselves. During init the inherited
 * window comes first, then the two texts, whose heights decide where the question ends up, and
 * last the buttons.
 */
#include "kit/AlertLayerExclamation.h"

#include "common/OverlayTags.h"
#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "kit/KitConstants.h"
#include "kit/MainGameScene.h"

using namespace engine;

namespace {
constexpr Color4 kClear{0, 0, 0, 0};
constexpr Color3 kWarningRed{255, 0, 0};
// The warning spans the window's width, above the question.
constexpr float kWarningLift = 1.0f / 3.5f;
// Points between the warning's line and the question's top.
constexpr float kWarningGap = 6;
}  // namespace

Ptr<AlertLayerExclamation> AlertLayerExclamation::create(const std::string& warning, const std::string& message,
                                                         Node* target, int style, const std::string&,
                                                         AlertHandler okHandler, const std::string&,
                                                         AlertHandler cancelHandler)
{
    // Looked up before the window is made: with no scene, nothing is built and neither handler is
    // called.
    Node* host = mainGameSceneNode();
    if (!host) {
        logLine("kit", "no running scene to put the warning window on");
        return nullptr;
    }
    Ptr<AlertLayerExclamation> layer = makeObject<AlertLayerExclamation>(
        warning, message, target, style, std::move(okHandler), std::move(cancelHandler));
    if (layer) host->addChild(layer, OverlayTags::kWarningWindow, OverlayTags::kWarningWindow);
    return layer;
}

Ptr<AlertLayerExclamation> AlertLayerExclamation::create(const std::string& warning, const std::string& message,
                                                         Node* target, int style, const std::string& okText,
                                                         AlertHandler okHandler)
{
    return create(warning, message, target, style, okText, std::move(okHandler), "", nullptr);
}

bool AlertLayerExclamation::init(const std::string& warning, const std::string& message, Node* target, int style,
                                 AlertHandler okHandler, AlertHandler cancelHandler)
{
    // The button tags are passed in because they differ by window: the warning takes 4 here, so
    // yes is 6, not 5 as in AlertLayerEx.
    if (!initWindow(kClear, target, style, std::move(okHandler), std::move(cancelHandler), {kTagYes, kTagNo, kTagMenu}))
        return false;
    Size w = window()->contentSize();
    // The lift grows with the window: a height of 350 puts the warning at 100.
    Label* red = addMessage(kTagWarning, warning, w.width, w.height * kWarningLift, kWarningRed);
    Label* question = addMessage(kTagMessage, message, KitConstants::kMessageWidthShare * w.width,
                                 w.height * KitConstants::kMessageLift, kBlack);
    // A tall question steps down, clear of the warning (the room above the buttons is free).
    if (red && question) {
        // Positions count as text centres, hence the half heights. A warning at 100 and 20 high
        // ends at 90; a question 60 high may then stand at 90 - 6 - 30 = 54 at most.
        float redBottom = red->position().y - red->textSize().height / 2;
        float highest = redBottom - kWarningGap - question->textSize().height / 2;
        // Moves the question down but never up: with a limit of 54, one at 60 drops to 54 and one
        // at 40 stays.
        if (question->position().y > highest) question->setPosition(question->position().x, highest);
    }
    buildButtons();
    armTutorial();
    return true;
}
