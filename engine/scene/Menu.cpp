/*
 * Turns one touch at a time into a press on a child item. The start of a touch picks the topmost
 * item under the finger into selected_, moves pick again, and the end checks once more before
 * activating. tracking_ is set by an accepted start in normal mode and dropped by clearSelection,
 * through which ending, cancelling, disabling and leaving the stage all pass.
 */
#include "engine/scene/Menu.h"

#include <algorithm>

#include "engine/runtime/Director.h"
#include "engine/scene/ScrollView.h"

namespace engine {

Ptr<Menu> Menu::create()
{
    return makeObject<Menu>(std::vector<Ptr<MenuItem>>{});
}

Ptr<Menu> Menu::create(const std::vector<Ptr<MenuItem>>& items)
{
    return makeObject<Menu>(items);
}

bool Menu::init(const std::vector<Ptr<MenuItem>>& items)
{
    if (!Layer::init()) return false;
    Size s = Director::instance().visibleSize();
    setPosition(s.width / 2, s.height / 2);
    setTouchMode(kMenuPriority, true);
    setTouchEnabled(true);
    // Later items get a higher z, so where two overlap the later one is hit first; null entries
    // use up no number.
    int z = 0;
    for (auto& item : items)
        if (item) addChild(item, z++);
    return true;
}

void Menu::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled) clearSelection();
}

std::vector<MenuItem*> Menu::items() const
{
    std::vector<MenuItem*> out;
    for (auto& c : children())
        if (auto* item = dynamic_cast<MenuItem*>(c.get())) out.push_back(item);
    return out;
}

void Menu::alignItemsHorizontallyWithPadding(float padding)
{
    std::vector<MenuItem*> list = items();
    // Starting at minus one padding leaves gaps only between items. Widths 100 and 50 with padding
    // 10 give 160, so x starts at -80 and the centres land at -30 and 55.
    float width = -padding;
    for (MenuItem* item : list) width += item->contentSize().width * item->scaleX() + padding;
    float x = -width / 2;
    for (MenuItem* item : list) {
        float w = item->contentSize().width * item->scaleX();
        item->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding)
{
    std::vector<MenuItem*> list = items();
    float height = -padding;
    for (MenuItem* item : list) height += item->contentSize().height * item->scaleY() + padding;
    float y = height / 2;
    for (MenuItem* item : list) {
        float h = item->contentSize().height * item->scaleY();
        item->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

bool Menu::isShownOnStage() const
{
    if (!isRunning()) return false;
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(Point world) const
{
    // A point outside an enclosing scroll view's window hits nothing that is scrolled out of view.
    for (const Node* n = parent(); n; n = n->parent())
        if (auto* scroll = dynamic_cast<const ScrollView*>(n); scroll && !scroll->isWorldPointInView(world))
            return nullptr;
    // Drawing order walked backwards finds the topmost item first. A hidden or disabled item does
    // not shield the one beneath it.
    std::vector<Node*> order = sortedChildren();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

void Menu::clearSelection()
{
    if (selected_) selected_->unselected();
    selected_.reset();
    tracking_ = false;
}

bool Menu::onTouchBegan(const Touch& touch)
{
    if (!enabled_ || tracking_ || !isShownOnStage()) return false;
    MenuItem* item = itemForTouch(touch.location);
    if (!item) return false;
    selected_ = item;
    item->selected();
    if (touchUpMode_) {
        // Acts at once; this touch is then spent.
        Ptr<MenuItem> keep = selected_;
        keep->activate();
        return true;
    }
    tracking_ = true;
    return true;
}

bool Menu::wouldClaimTouch(Point p) const
{
    // Repeats the conditions of onTouchBegan without changing anything; the two must stay in step.
    return enabled_ && !tracking_ && isShownOnStage() && itemForTouch(p);
}

void Menu::onTouchMoved(const Touch& touch)
{
    if (!tracking_) return;
    MenuItem* item = enabled_ && isShownOnStage() ? itemForTouch(touch.location) : nullptr;
    // Still on the same item, or still on none: the look is left alone.
    if (item == selected_.get()) return;
    if (selected_) selected_->unselected();
    selected_ = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(const Touch& touch)
{
    // Held here because clearSelection empties selected_. The item may have been removed, hidden
    // or disabled during the press, hence the full check, made before tracking_ is reset.
    Ptr<MenuItem> item = selected_;
    bool act = tracking_ && item && enabled_ && isShownOnStage() && item->parent() == this && item->isVisible() &&
               item->isEnabled() && item->containsWorldPoint(touch.location);
    clearSelection();
    if (act) item->activate();
}

void Menu::onTouchCancelled(const Touch&)
{
    clearSelection();
}

void Menu::onExit()
{
    // A tracking_ left set would make onTouchBegan refuse touches after the menu returns to the
    // stage.
    clearSelection();
    Layer::onExit();
}

}  // namespace engine
