/*
 * Keeps a focus among the controls of the running scene and turns presses into synthetic touches.
 * The control list is built anew for each query and the focus matched to it by node address, so a
 * control that has gone is simply not found. perform() routes commands to move(), press() and
 * pressMenu(), which choose an entry from that list and, for presses, tap its centre. The focus
 * and its visibility are separate state: pointAt() shifts the focus but does not turn the ring on.
 */
#include "engine/runtime/ControlFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/store/StoreTransaction.h"

namespace engine {

namespace {

// Centres closer than this (in points) share a row of the reading order.
constexpr float kRowTolerance = 8.0f;

Rect boxOf(const Control& c)
{
    return Rect{c.centre.x - c.size.width / 2, c.centre.y - c.size.height / 2, c.size.width, c.size.height};
}

void tapAt(Point p)
{
    // One input: whatever the tap writes is committed together, as under a finger.
    StoreTransaction delivery;
    TouchDispatcher& touches = Director::instance().touchDispatcher();
    touches.touchDown(p);
    touches.touchUp(p);
}

}  // namespace

void ControlFocus::bumpVersion()
{
    ++version_;
    // The ring is part of the picture: a window that draws only on change draws it anew.
    Node::notePictureChange();
}

void ControlFocus::sortInReadingOrder(std::vector<Control>& controls)
{
    // Two centres 5 points apart in y share a row and x decides; 10 apart, the larger y comes
    // first, since y grows upward. Equal centres keep the order they were found in.
    std::stable_sort(controls.begin(), controls.end(), [](const Control& a, const Control& b) {
        if (std::fabs(a.centre.y - b.centre.y) > kRowTolerance) return a.centre.y > b.centre.y;
        return a.centre.x < b.centre.x;
    });
}

int ControlFocus::nearestToward(const std::vector<Control>& controls, const Control& from, Step step)
{
    int best = -1;
    float bestScore = 0;
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        if (c.node == from.node) continue;
        float dx = c.centre.x - from.centre.x, dy = c.centre.y - from.centre.y;
        float ahead = 0, aside = 0;
        switch (step) {
            case Step::Up:
                ahead = dy, aside = dx;
                break;
            case Step::Down:
                ahead = -dy, aside = dx;
                break;
            case Step::Right:
                ahead = dx, aside = dy;
                break;
            case Step::Left:
                ahead = -dx, aside = dy;
                break;
            default:
                return -1;
        }
        // A control must lie more than one point ahead, so those level with the start or behind it
        // drop out.
        if (ahead <= 1.0f) continue;
        // Going right from (100, 100), a centre at (150, 110) scores 50 + 20 = 70 and beats one at
        // (130, 130) with 30 + 60 = 90.
        float score = ahead + 2 * std::fabs(aside);
        // The strict comparison lets the earlier entry win a tie.
        if (best < 0 || score < bestScore) best = static_cast<int>(i), bestScore = score;
    }
    return best;
}

const Node* ControlFocus::scope(const Node& scene) const
{
    return scope_ ? scope_(scene) : nullptr;
}

std::vector<Control> ControlFocus::controls(size_t* firstChoice) const
{
    if (firstChoice) *firstChoice = 0;
    Director& d = Director::instance();
    const Node* scene = d.runningScene();
    if (!scene) return {};
    std::vector<Control> found = findControls(*scene, d.visibleSize(), scope(*scene));
    std::vector<const Node*> targets = targets_ ? targets_(*scene) : std::vector<const Node*>{};
    for (const Node* target : targets) {
        Rect box = target->worldBoundingBox();
        found.push_back({box.center(), box.size, target->kind(), target->describe(), target});
    }
    // Sorting moves the entries, so the index of the first target can only be looked up
    // afterwards.
    sortInReadingOrder(found);
    if (firstChoice && !targets.empty())
        for (size_t i = 0; i < found.size(); ++i)
            if (found[i].node == targets.front()) *firstChoice = i;
    return found;
}

int ControlFocus::indexOfFocused(const std::vector<Control>& controls) const
{
    if (!focused_) return -1;
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].node == focused_) return static_cast<int>(i);
    return -1;
}

void ControlFocus::focusOn(const Control& control)
{
    // The box counts too, so focusing a control that has moved since last time also bumps the
    // version.
    if (control.node != focused_ || !shown_ || !(boxOf(control) == lastBox_)) bumpVersion();
    focused_ = control.node;
    lastBox_ = boxOf(control);
    shown_ = true;
}

bool ControlFocus::perform(Command command)
{
    switch (command) {
        case Command::Next:
            return move(Step::Next);
        case Command::Previous:
            return move(Step::Previous);
        case Command::Up:
            return move(Step::Up);
        case Command::Down:
            return move(Step::Down);
        case Command::Left:
            return move(Step::Left);
        case Command::Right:
            return move(Step::Right);
        case Command::Press:
            return press();
        case Command::Menu:
            return pressMenu();
        case Command::Back: {
            StoreTransaction delivery;
            Director::instance().touchDispatcher().backKey();
            return true;
        }
    }
    return false;
}

bool ControlFocus::move(Step step)
{
    size_t first = 0;
    std::vector<Control> list = controls(&first);
    if (list.empty()) {
        clear();
        return false;
    }
    int at = indexOfFocused(list);
    int to = at;
    // A focus not yet shown, as pointAt() can leave it, counts as none: Previous starts at the
    // last entry, the other steps at the first choice.
    if (at < 0 || !shown_) {
        to = step == Step::Previous ? static_cast<int>(list.size()) - 1 : static_cast<int>(first);
    } else if (step == Step::Next) {
        to = (at + 1) % static_cast<int>(list.size());
    } else if (step == Step::Previous) {
        // Adding the size first keeps the remainder from going negative: with 5 controls at index
        // 0, (0 + 5 - 1) % 5 = 4.
        to = (at + static_cast<int>(list.size()) - 1) % static_cast<int>(list.size());
    } else {
        int near = nearestToward(list, list[at], step);
        // With nothing that way the focus stays where it is, and the move still returns true.
        if (near >= 0) to = near;
    }
    focusOn(list[to]);
    return true;
}

bool ControlFocus::press()
{
    size_t first = 0;
    std::vector<Control> list = controls(&first);
    int at = indexOfFocused(list);
    if (at < 0 && !list.empty()) {
        // Enter before any step: where a first Tab would have gone.
        at = static_cast<int>(first);
        focusOn(list[at]);
    }
    if (at >= 0) {
        tapAt(list[at].centre);
        return true;
    }
    // Reached only with an empty list, since a list with entries has set an index above.
    const Node* scene = Director::instance().runningScene();
    const Node* holder = scene ? scope(*scene) : nullptr;
    if (!holder) return false;
    tapAt(holder->worldBoundingBox().center());
    return true;
}

bool ControlFocus::pressMenu()
{
    const Node* scene = Director::instance().runningScene();
    if (!scene || !menu_) return false;
    const Node* menu = menu_(*scene);
    if (!menu) return false;
    // Searching the current list keeps the menu from being pressed while the scope shuts it out.
    for (const Control& c : controls()) {
        if (c.node != menu) continue;
        focusOn(c);
        tapAt(c.centre);
        return true;
    }
    return false;
}

void ControlFocus::pointAt(Point p)
{
    const Control* hit = nullptr;
    std::vector<Control> list = controls();
    for (const Control& c : list) {
        if (!boxOf(c).contains(p)) continue;
        // Where boxes overlap the smallest area wins: a 40 by 40 button (1600) over a 200 by 100
        // one (20000).
        if (!hit || c.size.width * c.size.height < hit->size.width * hit->size.height) hit = &c;
    }
    if (!hit) return;
    if (hit->node != focused_) bumpVersion();
    focused_ = hit->node;
    lastBox_ = boxOf(*hit);
}

void ControlFocus::clear()
{
    // Only a visible ring changes the picture when it goes.
    if (shown_) bumpVersion();
    focused_ = nullptr;
    shown_ = false;
}

std::optional<Rect> ControlFocus::ring() const
{
    if (!shown_ || !focused_) return std::nullopt;
    std::vector<Control> list = controls();
    int at = indexOfFocused(list);
    // focused_ is kept, so the ring returns if the node is listed again.
    if (at < 0) return std::nullopt;
    return boxOf(list[at]);
}

std::optional<Control> ControlFocus::focused() const
{
    if (!focused_) return std::nullopt;
    std::vector<Control> list = controls();
    int at = indexOfFocused(list);
    if (at < 0) return std::nullopt;
    return list[at];
}

}  // namespace engine
