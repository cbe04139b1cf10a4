/*
 * Chooses one move for whatever overlay is on top of the screen, by a fixed order of checks:
 * tutorial overlays, then the current task, then overlays closed by a touch, then dialogs with
 * buttons. The first check that matches decides, so moving one changes who gets to answer. No
 * state is kept between calls; a dialog that is not ready yet gets a short wait and is looked at
 * afresh on the next call.
 */
#include "autoplay/DialogHandler.h"

#include <set>
#include <string>

namespace {

const char* const kNo = "tmp_btn_no.png";
const char* const kYes = "tmp_btn_yes.png";
constexpr int kBalloonTextTag = 6;
constexpr int kBalloonMenuTag = 9;
constexpr int kBlockerFrames = 4;
// The sale's result waits 1.05 s before it opens; its closing books the money.
constexpr int kCloseFrames = 12;

// Dialogs that ask yes or no (or only tell, with one button).
const std::set<std::string> kQuestions = {"AlertLayerSales",       "AlertLayerInvest", "AlertLayerEmployee",
                                          "AlertLayerOrderRecipe", "AlertLayerEx",     "AlertLayerExclamation",
                                          "OfferWallNotice",       "WindowAlertLayer"};
// Overlays that close on a touch anywhere.
const std::set<std::string> kTouchToClose = {"ResultLayer", "PresentOnigiriCoinLayer", "PresentRecipeLayer",
                                             "OnigiriDetailLayer"};

// Asks the screen for a free point near `near`. When there is none, the answer is a wait marked
// unknown, even for a tutorial balloon. `tutorial` also picks the frames passed with the touch: 8
// for a balloon, 12 for other overlays.
std::optional<DialogHandler::Answer> touchAnywhere(const Screen& s, const ScreenNode* near, const std::string& why,
                                                   bool tutorial)
{
    float x = 0, y = 0;
    if (!s.freePoint(near, x, y))
        return DialogHandler::Answer{Move::wait(kBlockerFrames, "no free point"), tutorial, true};
    return DialogHandler::Answer{Move::touch(x, y, why, tutorial ? DialogHandler::kBalloonFrames : kCloseFrames),
                                 tutorial, false};
}

}  // namespace

std::optional<DialogHandler::Answer> DialogHandler::answer(const Screen& s, Task* task) const
{
    const ScreenNode* o = s.overlay();
    if (!o) return std::nullopt;
    if (o->kind == "AlertLayer") {
        // The tutorial's balloon: its own button first (the copy laid over the real control).
        if (!s.overlayControls().empty())
            return Answer{
                Move::press(s.overlayControls().front(), "tutorial: press the highlighted button", kBalloonFrames),
                true, false};
        // A balloon that has a menu but offers no control is waited on, not tapped, because its
        // step needs the button.
        if (o->child(kBalloonMenuTag))
            return Answer{Move::wait(kBlockerFrames, "tutorial: the balloon's button cannot be pressed"), true, false};
        const ScreenNode* text = o->child(kBalloonTextTag);
        return touchAnywhere(s, text ? text : o, "tutorial: tap the balloon", true);
    }
    if (o->kind == "BaseAlertLayer")
        return Answer{Move::wait(kBlockerFrames, "tutorial: waiting for its balloon"), true, false};
    // The task comes before the general rules, so it can accept a dialog that would be declined
    // below. With no task, or no move from it, those rules apply.
    if (task)
        if (std::optional<Move> m = task->answer(s)) return Answer{*m, false, false};
    if (kTouchToClose.count(o->kind)) {
        // Touch the window's middle, away from its buttons (the card's share button).
        return touchAnywhere(s, o, "close " + o->kind, false);
    }
    // A listed question comes in here even without controls and ends in the wait below; an
    // unlisted overlay needs at least one control.
    if (kQuestions.count(o->kind) || !s.overlayControls().empty()) {
        if (const ScreenControl* no = s.overlayControl(kNo))
            return Answer{Move::press(*no, "decline " + o->kind), false, false};
        if (const ScreenControl* yes = s.overlayControl(kYes))
            return Answer{Move::press(*yes, "close " + o->kind), false, false};
        // With neither a no nor a yes image, the last control is pressed. For an unlisted kind the
        // answer is also marked unknown.
        if (!s.overlayControls().empty())
            return Answer{Move::press(s.overlayControls().back(), "close " + o->kind), false,
                          !kQuestions.count(o->kind)};
        return Answer{Move::wait(kBlockerFrames, "waiting for the buttons of " + o->kind), false, false};
    }
    return Answer{Move::wait(kBlockerFrames, "something unknown covers the game: " + o->kind), false, true};
}
