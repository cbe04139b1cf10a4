#include "kit/TutorialBadges.h"

#include "engine/action/Actions.h"
#include "engine/scene/MenuItem.h"
#include "kit/NewSprite.h"

using namespace engine;

namespace TutorialBadges {

void add(Node& screen, const Node* control, int tag)
{
    if (!control) return;
    Ptr<NewSprite> badge = NewSprite::createWithType(kBadgeType);
    if (!badge) return;
    badge->setPosition(screen.convertToNodeSpace(control->worldBoundingBox().center()));
    screen.addChild(badge, tag, tag);
}

void removeAll(Node& screen, int tag)
{
    while (Node* badge = screen.getChildByTag(tag)) badge->removeFromParent();
}

void fadeKey(Node* key)
{
    if (!key || !key->isVisible()) return;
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
