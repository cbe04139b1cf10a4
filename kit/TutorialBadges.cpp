#include "kit/TutorialBadges.h"

#include <algorithm>
#include <limits>

#include "common/CommonFunction.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "kit/GameShell.h"
#include "kit/NewSprite.h"

using namespace engine;

namespace {

// Nodes smaller than this share of the screen carry meaning a badge must not hide (texts,
// buttons, stars, small signs); larger ones are backgrounds and panels.
constexpr float kSmallShare = 1.0f / 16;

float overlapArea(const Rect& a, const Rect& b)
{
    const float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return w > 0 && h > 0 ? w * h : 0;
}

bool isWithin(const Node* node, const Node* ancestor)
{
    for (const Node* n = node; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

// How much of what the player must see the badge box would cover: every visible text, button
// or small picture under `root`, except the control itself and what holds it.
float coveredArea(const Node& root, const Rect& badge, const Node* control, float smallArea)
{
    float covered = 0;
    for (const Ptr<Node>& child : root.children()) {
        if (!child->isVisible()) continue;
        const Node* n = child.get();
        if (!isWithin(n, control) && !isWithin(control, n)) {
            const Rect box = n->worldBoundingBox();
            const bool meaningful = dynamic_cast<const Label*>(n) || dynamic_cast<const MenuItem*>(n) ||
                                    dynamic_cast<const NewSprite*>(n) ||
                                    (dynamic_cast<const Sprite*>(n) && box.size.width * box.size.height <= smallArea);
            if (meaningful) covered += overlapArea(box, badge);
        }
        covered += coveredArea(*n, badge, control, smallArea);
    }
    return covered;
}

// Where the badge goes, in world space: just outside a corner or the middle of an edge of the
// control, on the side where it covers the least of the screen's texts and controls, and always
// between the top bar and the tab bar.
Point badgePlace(const Node& screen, const Node& control, Size badge)
{
    const Rect c = control.worldBoundingBox();
    const Size win = screen.contentSize();
    const Rect area{0, CommonFunction::getAdHeight() + GameShell::kTabBarHeight, win.width,
                    win.height - GameShell::kTopBarHeight - CommonFunction::getAdHeight() - GameShell::kTabBarHeight};
    const float dx = badge.width / 4, dy = badge.height / 4;
    const Point candidates[] = {
        {c.minX() - dx, c.maxY() + dy},          {c.maxX() + dx, c.maxY() + dy},
        {c.minX() - dx, c.minY() - dy},          {c.maxX() + dx, c.minY() - dy},
        {c.midX(), c.maxY() + badge.height / 2}, {c.midX(), c.minY() - badge.height / 2},
    };
    const Node* root = &screen;
    while (root->parent()) root = root->parent();
    const float smallArea = win.width * win.height * kSmallShare;
    Point best = c.center();
    float bestScore = std::numeric_limits<float>::max();
    for (const Point& p : candidates) {
        const Rect box{p.x - badge.width / 2, p.y - badge.height / 2, badge.width, badge.height};
        const bool inside = box.minX() >= area.minX() && box.maxX() <= area.maxX() && box.minY() >= area.minY() &&
                            box.maxY() <= area.maxY();
        const float score = coveredArea(*root, box, &control, smallArea) + (inside ? 0 : win.width * win.height);
        if (score < bestScore) {
            bestScore = score;
            best = p;
        }
    }
    return best;
}

}  // namespace

namespace TutorialBadges {

void add(Node& screen, const Node* control, int tag)
{
    if (!control) return;
    Ptr<NewSprite> badge = NewSprite::createWithType(kBadgeType);
    if (!badge) return;
    badge->setScale(kBadgeScale);
    const Size size{badge->contentSize().width * kBadgeScale, badge->contentSize().height * kBadgeScale};
    badge->setPosition(screen.convertToNodeSpace(badgePlace(screen, *control, size)));
    screen.addChild(badge, tag, tag);
}

void removeAll(Node& screen, int tag)
{
    while (Node* badge = screen.getChildByTag(tag)) badge->removeFromParent();
}

void fadeKey(Node* key)
{
    if (!key || !key->isVisible()) return;
    // Hiding at the end makes a later call return early.
    key->runAction(Sequence::create(FadeOut::create(kKeyFadeSeconds), Hide::create()));
}

void open(Node& screen, MenuItem* control, Node* key, int tag)
{
    if (!control) return;
    control->setEnabled(true);
    fadeKey(key);
    add(screen, control, tag);
}

}  // namespace TutorialBadges
