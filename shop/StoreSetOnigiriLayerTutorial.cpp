// The set builder's part in the tutorial: its due step, where its controls are, and the step
// handlers.

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "shop/SaleClock.h"
#include "shop/StoreListCell.h"
#include "shop/StoreSetOnigiriLayer.h"
#include "tutorial/TutorialStage.h"

using engine::Node;
using engine::Point;

namespace {
constexpr int kOpening = Tutorial::kOpening;
constexpr int kFirstRow = 0;

bool centreOf(const Node* node, Point& at)
{
    if (!node || !node->isVisible()) return false;
    at = node->worldBoundingBox().center();
    return true;
}
}  // namespace

void StoreSetOnigiriLayer::createTutorial()
{
    const TutorialFacts facts = tutorialFacts();
    const TutorialStep* step =
        TutorialScript::dueStep(TutorialPlace::kSetBuilder, facts, TutorialGuide::isBalloonShown());
    if (!step) return;
    tutorial_.show(
        *step, this, facts, [this](TutorialControl c, Point& at) { return tutorialControlAt(c, at); },
        tutorialHandler(*step));
}

StoreListCell* StoreSetOnigiriLayer::firstListRow() const
{
    engine::TableView* list = itemList();
    return list && list->isVisible() ? dynamic_cast<StoreListCell*>(list->cellAtIndex(kFirstRow)) : nullptr;
}

TutorialFacts StoreSetOnigiriLayer::tutorialFacts() const
{
    TutorialFacts facts;
    facts.saleStored = SaleClock::hasSale();
    facts.piecesChosen = static_cast<int>(placedItems().size());
    facts.firstRowShown = firstListRow() != nullptr;
    return facts;
}

bool StoreSetOnigiriLayer::tutorialControlAt(TutorialControl control, Point& at) const
{
    switch (control) {
        case TutorialControl::kFirstRowFirstTile: {
            StoreListCell* row = firstListRow();
            return row && centreOf(row->getOnigiriMenuItem(kFirstRow, 0), at);
        }
        case TutorialControl::kSellButton: {
            Node* menu = getChildByTag(kTagSaleMenu);
            return menu && centreOf(menu->getChildByTag(kTagSaleButton), at);
        }
        default:
            return false;
    }
}

AlertHandler StoreSetOnigiriLayer::tutorialHandler(const TutorialStep& step)
{
    static const TutorialHandlerEntry<StoreSetOnigiriLayer> entries[] = {
        {kOpening, 3, 0, &StoreSetOnigiriLayer::touchedTutorial_1_3},
        {kOpening, 4, 1, &StoreSetOnigiriLayer::touchedTutorial_1_4_1},
        {kOpening, 4, 2, &StoreSetOnigiriLayer::touchedTutorial_1_4_2},
    };
    return tutorialHandlerFor(this, step, entries);
}

void StoreSetOnigiriLayer::touchedTutorial_1_3(Node*)
{
    Tutorial::markDone(kOpening, 3);
    tutorial_.resetTapCount();
}

void StoreSetOnigiriLayer::touchedTutorial_1_4_1(Node*)
{
    // The outlined tile takes the tap, as if the finger had reached it.
    if (StoreListCell* row = firstListRow())
        row->onigiriTapped(kFirstRow * StoreListCell::kTilesPerRow + 1, StoreListCell::kTypeSetBuilder);
}

void StoreSetOnigiriLayer::touchedTutorial_1_4_2(Node*)
{
    Tutorial::markDone(kOpening, 4);
    tutorial_.resetTapCount();
    touchedSale(this);
}
