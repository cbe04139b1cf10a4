// The shop floor's part in the tutorial: its due step, where its controls are, and the step
// handlers.

#include "engine/runtime/Director.h"
#include "engine/scene/MenuItemSprite.h"
#include "kit/GameShell.h"
#include "shop/SaleClock.h"
#include "shop/ShopPictures.h"
#include "shop/StoreMainLayer.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialTimers.h"

using engine::Node;
using engine::Point;

namespace {
constexpr int kOpening = Tutorial::kOpening;

int64_t now()
{
    return engine::Director::instance().wallClock().now();
}

bool visibleCentre(const Node* node, Point& at)
{
    if (!node) return false;
    for (const Node* n = node; n; n = n->parent())
        if (!n->isVisible()) return false;
    at = node->worldBoundingBox().center();
    return true;
}
}  // namespace

void StoreMainLayer::createTutorial()
{
    const TutorialFacts facts = tutorialFacts();
    const TutorialStep* step =
        TutorialScript::dueStep(TutorialPlace::kShopFloor, facts, TutorialGuide::isBalloonShown());
    if (!step) return;
    AlertHandler handler = tutorialHandler(*step);
    if (step->endsWait) {
        TutorialGuide::removeBalloon();
        if (handler) handler(this);
        return;
    }
    if (tutorial_.show(
            *step, this, facts, [this](TutorialControl c, Point& at) { return tutorialControlAt(c, at); }, handler))
        showTutorialEffect(tutorial_.shownLine(*step));
}

TutorialFacts StoreMainLayer::tutorialFacts() const
{
    TutorialFacts facts;
    facts.saleStored = SaleClock::hasSale();
    facts.saleLeft = SaleClock::getTimerSale(now());
    return facts;
}

bool StoreMainLayer::tutorialControlAt(TutorialControl control, Point& at) const
{
    switch (control) {
        case TutorialControl::kMakeButton:
            return visibleCentre(ShopPictures::menuItem(*this, kTagMenu, kTagMakeButton), at);
        case TutorialControl::kCollectButton:
            return visibleCentre(ShopPictures::menuItem(*this, kTagMenu, kTagCollectButton), at);
        case TutorialControl::kLabTab: {
            GameShell* shell = GameShell::enclosing(const_cast<StoreMainLayer*>(this));
            return shell && shell->tabButtonPosition(GameShell::TabKind::kLab, at);
        }
        // the staff stage
        case TutorialControl::kStaffButton:
            return visibleCentre(ShopPictures::menuItem(*this, kTagMenu, kTagStaffButton), at);
        case TutorialControl::kStaffTimeSign:
            return visibleCentre(getChildByTag(kTagStaffTimer), at);
        default:
            return false;
    }
}

AlertHandler StoreMainLayer::tutorialHandler(const TutorialStep& step)
{
    static const TutorialHandlerEntry<StoreMainLayer> entries[] = {
        {kOpening, 1, 0, &StoreMainLayer::touchedTutorial_1_1},
        {kOpening, 2, 0, &StoreMainLayer::touchedTutorial_1_2},
        {kOpening, 6, 1, &StoreMainLayer::touchedTutorial_1_6_1},
        {kOpening, 6, 2, &StoreMainLayer::touchedTutorial_1_6_2},
        {kOpening, 7, 0, &StoreMainLayer::touchedTutorial_1_7},
        {kOpening, 9, 0, &StoreMainLayer::touchedTutorial_1_9},
        // the staff stage (StoreMainLayerStaffTutorial.cpp)
        {Tutorial::kStaff, 4, 0, &StoreMainLayer::touchedTutorial_7_4},
        {Tutorial::kStaff, 7, 0, &StoreMainLayer::touchedTutorial_7_7},
    };
    return tutorialHandlerFor(this, step, entries);
}

void StoreMainLayer::touchedTutorial_1_1(Node*)
{
    Tutorial::markDone(kOpening, 1);
    tutorial_.resetTapCount();
}

void StoreMainLayer::touchedTutorial_1_2(Node*)
{
    Tutorial::markDone(kOpening, 2);
    tutorial_.resetTapCount();
    touchedMakeRiceBall(this);
}

void StoreMainLayer::touchedTutorial_1_6_1(Node*)
{
    TutorialTimers::shortenSale(now());
}

void StoreMainLayer::touchedTutorial_1_6_2(Node*)
{
    Tutorial::markDone(kOpening, 6);
    tutorial_.resetTapCount();
}

void StoreMainLayer::touchedTutorial_1_7(Node*)
{
    Tutorial::markDone(kOpening, 7);
    tutorial_.resetTapCount();
    touchedCollect(this);
}

void StoreMainLayer::touchedTutorial_1_9(Node*)
{
    Tutorial::markDone(kOpening, 9);
    tutorial_.resetTapCount();
    if (GameShell* shell = GameShell::enclosing(this)) shell->switchTab(GameShell::TabKind::kLab);
}
