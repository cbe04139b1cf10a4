// The recipe book's and the order list's part in the tutorial: the due step when the list is
// built and after each of its talks, where the tiles are, and the step handlers.

#include "engine/scene/MenuItem.h"
#include "lab/RecipeLayer.h"
#include "shop/ResultLayer.h"
#include "shop/StoreListCell.h"
#include "tutorial/TutorialPresents.h"
#include "tutorial/TutorialStage.h"

using engine::Node;
using engine::Point;

namespace {
constexpr int kOpening = Tutorial::kOpening;
constexpr int kFirstRow = 0;
constexpr int kMoneyPresentStep = 204;
}  // namespace

void RecipeLayer::createTutorial(Node*)
{
    const TutorialPlace place = type_ == kTypeOrder ? TutorialPlace::kOrderList : TutorialPlace::kRecipeBook;
    const TutorialFacts facts = tutorialFacts();
    const TutorialStep* step = TutorialScript::dueStep(place, facts, false);
    if (!step) return;
    TutorialGuide::removeBalloon();
    tutorial_.show(
        *step, this, facts, [this](TutorialControl c, Point& at) { return tutorialControlAt(c, at); },
        tutorialHandler(*step), alertHandler(this, &RecipeLayer::createTutorial));
}

Node* RecipeLayer::firstRowTile(int k) const
{
    engine::TableView* table = grid();
    auto* row = table && table->isVisible() ? dynamic_cast<StoreListCell*>(table->cellAtIndex(kFirstRow)) : nullptr;
    return row ? row->getOnigiriMenuItem(kFirstRow, k) : nullptr;
}

TutorialFacts RecipeLayer::tutorialFacts() const
{
    TutorialFacts facts;
    facts.firstRowShown = firstRowTile(0) != nullptr;
    return facts;
}

bool RecipeLayer::tutorialControlAt(TutorialControl control, Point& at) const
{
    if (control != TutorialControl::kFirstRowSecondTile) return false;
    Node* tile = firstRowTile(1);
    if (!tile || !tile->isVisible()) return false;
    at = tile->worldBoundingBox().center();
    return true;
}

AlertHandler RecipeLayer::tutorialHandler(const TutorialStep& step)
{
    static const TutorialHandlerEntry<RecipeLayer> entries[] = {
        {kOpening, 102, 0, &RecipeLayer::touchedTutorial_1_102},
        {kOpening, 201, 0, &RecipeLayer::touchedTutorial_1_201},
        {kOpening, 203, 0, &RecipeLayer::touchedTutorial_1_203},
        {kOpening, 204, 1, &RecipeLayer::touchedTutorial_1_204_1},
        {kOpening, 205, 0, &RecipeLayer::touchedTutorial_1_205},
    };
    return tutorialHandlerFor(this, step, entries);
}

void RecipeLayer::touchedTutorial_1_102(Node*)
{
    Tutorial::markDone(kOpening, 102);
    tutorial_.resetTapCount();
    // The outlined tile takes the tap, as if the finger had reached it.
    onigiriTapped(kFirstRow * StoreListCell::kTilesPerRow + 2);
}

void RecipeLayer::touchedTutorial_1_201(Node*)
{
    Tutorial::markDone(kOpening, 201);
    tutorial_.resetTapCount();
    onigiriTapped(kFirstRow * StoreListCell::kTilesPerRow + 2);
}

void RecipeLayer::touchedTutorial_1_203(Node*)
{
    Tutorial::markDone(kOpening, 203);
    tutorial_.resetTapCount();
    createTutorial();
}

void RecipeLayer::touchedTutorial_1_204_1(Node*)
{
    // A present already given is not given again; the stage goes on without it.
    if (TutorialPresents::isGiven(kOpening, kMoneyPresentStep) ||
        !ResultLayer::createPresent(TutorialPresents::kOpeningMoney, TutorialPresents::kOpeningTitle, this,
                                    alertHandler(this, &RecipeLayer::touchedTutorial_1_204_2)))
        touchedTutorial_1_204_2(this);
}

void RecipeLayer::touchedTutorial_1_204_2(Node*)
{
    TutorialPresents::payMoneyOnce(kOpening, kMoneyPresentStep, TutorialPresents::kOpeningMoney);
    Tutorial::markDone(kOpening, kMoneyPresentStep);
    tutorial_.resetTapCount();
    createTutorial();
}

void RecipeLayer::touchedTutorial_1_205(Node*)
{
    Tutorial::markDone(kOpening, 205);
    tutorial_.resetTapCount();
    TutorialGuide::endStage(kOpening);
}
