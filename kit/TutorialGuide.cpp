/*
 * Puts up, replaces and clears away the tutorial's balloons, which are looked up by tag on the
 * main game scene rather than kept in a pointer. A screen comes in through show(), which picks the
 * line by the tap counter, and then through keepStageControlsClear(), which reads the counter
 * show() has just moved on. A dialog comes in through point(), which uses no counter; both ways
 * end in build(). An answered balloon's table row passes through open() before its own work, and
 * sweep() takes away leftovers.
 */
#include "kit/TutorialGuide.h"

#include "common/OverlayTags.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "kit/AlertLayer.h"
#include "kit/BaseAlertLayer.h"
#include "kit/GameShell.h"
#include "kit/MainGameScene.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialWatch.h"

using namespace engine;

namespace {
// The room a blue arrow shrinks to near the screen's edges.
constexpr Size kArrowRoom{40, 40};
// The arrow hangs from its point and bobs down; hung this far above a control's centre, its
// tip comes down onto the control. Turned up, it stands as far below it.
constexpr float kArrowLift = 64;

Node* host()
{
    return mainGameSceneNode();
}
}  // namespace

bool TutorialGuide::visibleCentre(const Node* node, Point& at)
{
    if (!node) return false;
    // The walk starts at the node itself and goes up to the root, so a visible button inside a
    // hidden panel counts as not there. `at` is written only on success.
    for (const Node* n = node; n; n = n->parent())
        if (!n->isVisible()) return false;
    at = node->worldBoundingBox().center();
    return true;
}

// Null both when there is no scene and when the tagged node is not an AlertLayer.
AlertLayer* TutorialGuide::balloon()
{
    Node* scene = host();
    return scene ? dynamic_cast<AlertLayer*>(scene->getChildByTag(OverlayTags::kBalloon)) : nullptr;
}

void TutorialGuide::removeBalloon()
{
    if (AlertLayer* shown = balloon()) shown->removeAlert();
}

void TutorialGuide::removeBlocker()
{
    Node* scene = host();
    if (auto* blocker = scene ? dynamic_cast<BaseAlertLayer*>(scene->getChildByTag(OverlayTags::kBlocker)) : nullptr)
        blocker->removeAlert();
}

// Static, so no guide's tap counter is reset here.
void TutorialGuide::endStage(int stage)
{
    Tutorial::finishStage(stage);
    removeBalloon();
    removeBlocker();
}

void TutorialGuide::sweep()
{
    Node* scene = mainGameScene();
    if (!scene) return;
    // A balloon whose screen has gone would answer to nobody.
    if (AlertLayer* shown = balloon(); shown && shown->target() && !shown->target()->isRunning()) {
        logLine("tutorial", "a balloon outlived its screen; it is taken away");
        shown->removeAlert();
    }
    auto* blocker = dynamic_cast<BaseAlertLayer*>(scene->getChildByTag(OverlayTags::kBlocker));
    // The balloon is looked up afresh, because the one found above may just have been taken away.
    switch (TutorialWatch::check(blocker != nullptr, balloon() != nullptr)) {
        case TutorialWatch::Verdict::kKeep:
            return;
        case TutorialWatch::Verdict::kLiftNoStage:
            logLine("tutorial", "a tutorial overlay stood while no stage runs; it is taken away");
            removeBalloon();
            break;
        // There is no balloon to remove in this case; only the blocker goes, below the switch.
        case TutorialWatch::Verdict::kLiftNoBalloon:
            break;
    }
    if (blocker) blocker->removeAlert();
}

AlertLayer* TutorialGuide::show(const TutorialStep& step, Node* owner, const TutorialFacts& facts,
                                const Locator& locate, AlertHandler handler, AlertHandler talkHandler)
{
    const TutorialLine& line = TutorialScript::lineFor(step, count_ + 1);
    Point at{};
    if (line.control != TutorialControls::kNone && !(locate && locate(line.control, at))) return nullptr;
    ++count_;
    if (step.startsStage) Tutorial::startStage(step.stage);
    BaseAlertLayer::create();
    AlertLayer* shown = build(line, TutorialScript::textOf(line, facts), owner, at,
                              line.runsHandler() ? std::move(handler) : std::move(talkHandler));
    // The arrow is a hint: without its target the balloon still shows. A control too near the
    // top edge for an arrow above it (the top bar's) gets one below it, turned to point up.
    Point target;
    if (shown && line.arrowAt != TutorialControls::kNone && locate && locate(line.arrowAt, target)) {
        // On a screen 480 high, a target at y 400 gets its arrow at 464, pointing down. One at 430
        // would need 494, so its arrow stands at 366, pointing up.
        const bool roomAbove = target.y + kArrowLift < Director::instance().visibleSize().height;
        shown->createBlueArrow({target.x, roomAbove ? target.y + kArrowLift : target.y - kArrowLift}, kArrowRoom,
                               !roomAbove);
    }
    return shown;
}

void TutorialGuide::keepStageControlsClear(const TutorialStep& step, Node* owner, const Locator& locate)
{
    AlertLayer* shown = balloon();
    if (!shown || !locate) return;
    // The tab bar and the task button are there on every screen: the shell finds them (the
    // scene's shell, for a screen still being built).
    GameShell* shell = GameShell::enclosing(owner);
    if (Node* scene = host(); !shell && scene)
        shell = dynamic_cast<GameShell*>(scene->getChildByTag(OverlayTags::kGameLayer));
    // The screen's own locator is asked first and the shell only fills in what it does not find.
    // `locate` is captured by reference, so this must not outlive the call.
    const Locator withShell = [&locate, shell](TutorialControl control, Point& p) {
        if (locate(control, p)) return true;
        if (!shell) return false;
        if (control == TutorialControls::kLabTab) return shell->tabButtonPosition(GameShell::TabKind::kLab, p);
        if (control == TutorialControls::kRecipeTab)
            return shell->tabButtonPosition(GameShell::TabKind::kRecipeBook, p);
        if (control == TutorialControls::kTaskButton) return shell->taskButtonPosition(p);
        return false;
    };
    shown->keepClearOfControlsAt(stageControlsOnScreen(step.stage, shownLine(step).control, withShell));
}

std::vector<Point> TutorialGuide::stageControlsOnScreen(int stage, TutorialControl pointedAt, const Locator& locate)
{
    std::vector<Point> found;
    for (const TutorialStep& step : TutorialScript::allSteps()) {
        if (step.stage != stage) continue;
        // Every line counts, whether its step is done or not, so a control named twice is listed
        // twice. The current line's arrow target stays in the list unless it is also `pointedAt`.
        for (const TutorialLine& line : step.lines)
            for (TutorialControl control : {line.control, line.arrowAt}) {
                Point at;
                if (control != TutorialControls::kNone && control != pointedAt && locate(control, at))
                    found.push_back(at);
            }
    }
    return found;
}

AlertLayer* TutorialGuide::point(const TutorialStep& step, Node* owner, Point at, AlertHandler handler)
{
    // The old balloon goes first, so that the lookup by tag finds the new one.
    removeBalloon();
    BaseAlertLayer::create();
    const TutorialLine& line = TutorialScript::lineFor(step, 1);
    return build(line, TutorialScript::textOf(line, TutorialFacts{}), owner, at, std::move(handler));
}

// Runs before the row's own work, so a `run` that asks for the next step finds this one marked
// done and the counter back at 0.
void TutorialGuide::open(int stage, int step, TutorialOpening opening, TutorialGuide* guide)
{
    if (opening == TutorialOpening::kMarkDone) Tutorial::markDone(stage, step);
    if (opening != TutorialOpening::kNone && guide) guide->resetTapCount();
}

// `control` must already have a parent: its position is in the parent's space and is converted
// from there.
AlertLayer* TutorialGuide::pointAt(const TutorialStep& step, Node* dialog, const Node& control, AlertHandler handler)
{
    return point(step, dialog, control.parent()->convertToWorldSpace(control.position()), std::move(handler));
}

AlertLayer* TutorialGuide::build(const TutorialLine& line, const std::string& text, Node* owner, Point at,
                                 AlertHandler handler)
{
    const bool tapAnywhere = line.kind == TutorialLineKind::kTalk || line.kind == TutorialLineKind::kTapAnywhere;
    const bool outline = line.kind == TutorialLineKind::kOutline;
    Ptr<AlertLayer> shown =
        AlertLayer::create(text, owner, line.position, line.pointerBelow, tapAnywhere, outline,
                           line.picture ? line.picture : "", std::move(handler), at, line.pictureScale);
    if (!shown) return nullptr;
    if (line.confetti) shown->createCongratulations();
    // The local Ptr lets go on return, so the caller gets a pointer it does not own.
    return shown.get();
}
