// The recipe book's and the order list's part in the tutorial: the due step when the list is
// built and after each of its talks, where the tiles are, and the step handlers.

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/MenuItem.h"
#include "lab/OnigiriDetailLayer.h"
#include "lab/RecipeLayer.h"
#include "lab/RecipeLayerTags.h"
#include "save/TutorialStore.h"
#include "shop/ResultLayer.h"
#include "shop/StoreListCell.h"
#include "shop/StoreRecommendListCell.h"
#include "tutorial/TutorialPresents.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialTargets.h"

using engine::Node;
using engine::Point;

namespace {
constexpr int kOpening = Tutorial::kOpening;
constexpr int kFirstRow = 0;
constexpr int kMoneyPresentStep = 204;
constexpr int kCoins = Tutorial::kCoins;
// The coins stage scrolls the list to its item over this time, then points at the tile.
constexpr float kScrollSeconds = 5;
const char* const kScrollKey = "tutorialScroll";
}  // namespace

void RecipeLayer::createTutorial(Node*)
{
    if (reopenBoughtCardForTutorial()) return;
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
    facts.coinItemLeft = TutorialTargets::coinOnlyItem() != 0;
    facts.listScroll = tutorialScroll_;
    facts.coinItemTileShown = itemTile(PrivateUserDefault::getTutorialOnigiriID()) != nullptr;
    facts.recommendShown = !gridShown_ && firstSetTile() != nullptr;
    facts.recommendItemLeft = TutorialTargets::recommendOrderItem() != 0;
    return facts;
}

Node* RecipeLayer::itemTile(int no) const
{
    engine::TableView* table = grid();
    if (no < 1 || !table || !table->isVisible()) return nullptr;
    const int row = (no - 1) / StoreListCell::kTilesPerRow;
    auto* cell = dynamic_cast<StoreListCell*>(table->cellAtIndex(row));
    Node* tile = cell ? cell->getOnigiriMenuItem(row, (no - 1) % StoreListCell::kTilesPerRow) : nullptr;
    if (!tile) return nullptr;
    // Only a tile that shows inside the list counts.
    const engine::Rect view = table->worldBoundingBox();
    const Point centre = tile->worldBoundingBox().center();
    return view.contains(centre) ? tile : nullptr;
}

bool RecipeLayer::tutorialControlAt(TutorialControl control, Point& at) const
{
    if (control == TutorialControl::kRecommendSwitch) {
        Node* menu = getChildByTag(RecipeLayerTags::kSwitchMenu);
        Node* button = menu ? menu->getChildByTag(RecipeLayerTags::kToRecommendButton) : nullptr;
        if (!button || !button->isVisible()) return false;
        at = button->worldBoundingBox().center();
        return true;
    }
    if (control == TutorialControl::kRecommendOrderTile) {
        // The outline is on the item whose card the tap opens; the first set's first item
        // stands in while that one is scrolled out of the list.
        Node* tile = recommendTile(TutorialTargets::recommendOrderItem());
        if (!tile) tile = firstSetTile();
        if (!tile) return false;
        at = tile->worldBoundingBox().center();
        return true;
    }
    if (control == TutorialControl::kCoinItemTile) {
        Node* tile = itemTile(PrivateUserDefault::getTutorialOnigiriID());
        if (!tile || !tile->isVisible()) return false;
        at = tile->worldBoundingBox().center();
        return true;
    }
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
        // --- the coins stage ---
        {kCoins, 4, 1, &RecipeLayer::touchedTutorial_2_4_1},
        {kCoins, 4, 2, &RecipeLayer::touchedTutorial_2_4_2},
        {kCoins, 4, 4, &RecipeLayer::touchedTutorial_2_4_4},
        {kCoins, 8, 0, &RecipeLayer::touchedTutorial_2_8},
        // --- the investment stages ---
        {Tutorial::kLabInvest, 6, 0, &RecipeLayer::touchedTutorial_3_6},
        // --- the recommended-order stage ---
        {Tutorial::kRecommendOrder, 3, 0, &RecipeLayer::touchedTutorial_6_3},
        {Tutorial::kRecommendOrder, 4, 0, &RecipeLayer::touchedTutorial_6_4},
        {Tutorial::kRecommendOrder, 4, 2, &RecipeLayer::touchedTutorial_6_4_2},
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

// --- the investment stages ---------------------------------------------------------------------

void RecipeLayer::touchedTutorial_3_6(Node*)
{
    Tutorial::markDone(Tutorial::kLabInvest, 6);
    tutorial_.resetTapCount();
    TutorialGuide::endStage(Tutorial::kLabInvest);
}

// --- the coins stage ---------------------------------------------------------------------------

void RecipeLayer::scrollToItem(int no, float seconds)
{
    engine::TableView* table = grid();
    if (!table || no < 1) return;
    // The first row shows at the lowest offset; each row further down is one row height more.
    const int row = (no - 1) / StoreListCell::kTilesPerRow;
    const float rowHeight = cellSizeForTable(table).height;
    const Point top = table->minContainerOffset();
    const Point target{table->contentOffset().x, top.y + row * rowHeight};
    if (seconds > 0)
        table->setContentOffsetInDuration(target, seconds);
    else
        table->setContentOffset(target);
}

bool RecipeLayer::reopenBoughtCardForTutorial()
{
    // Only when the list is built: the card of the bought recipe had not been looked at.
    if (cardChecked_) return false;
    cardChecked_ = true;
    const int no = PrivateUserDefault::getTutorialOnigiriID();
    if (type_ != kTypeOrder || !Tutorial::isRunning(kCoins) || !Tutorial::isDone(kCoins, 6) ||
        Tutorial::isDone(kCoins, 7) || no < 1)
        return false;
    scrollToItem(no, 0);
    return OnigiriDetailLayer::create(no, OnigiriDetailLayer::kStyleBought, this) != nullptr;
}

void RecipeLayer::scheduleTapCount_3()
{
    tutorialScroll_ = TutorialFacts::Scroll::kDone;
    createTutorial();
}

void RecipeLayer::touchedTutorial_2_4_1(Node*)
{
    const int no = TutorialTargets::coinOnlyItem();
    if (no == 0) return;  // the closing variant of the step follows
    PrivateUserDefault::setTutorialOnigiriID(no);
    tutorialScroll_ = TutorialFacts::Scroll::kScrolling;
    scrollToItem(no, kScrollSeconds);
    scheduleOnce([this](float) { scheduleTapCount_3(); }, kScrollSeconds, kScrollKey);
    createTutorial();
}

void RecipeLayer::touchedTutorial_2_4_2(Node*)
{
    Tutorial::markDone(kCoins, 4);
    tutorial_.resetTapCount();
    onigiriTapped(PrivateUserDefault::getTutorialOnigiriID());
}

void RecipeLayer::touchedTutorial_2_4_4(Node*)
{
    engine::logLine("tutorial", "the coins stage has no coin-only item left to buy; it ends without the purchase");
    for (int step = 4; step <= 8; ++step) Tutorial::markDone(kCoins, step);
    tutorial_.resetTapCount();
    TutorialGuide::endStage(kCoins);
}

void RecipeLayer::touchedTutorial_2_8(Node*)
{
    Tutorial::markDone(kCoins, 8);
    tutorial_.resetTapCount();
    TutorialGuide::endStage(kCoins);
}

// --- the recommended-order stage ---------------------------------------------------------------

Node* RecipeLayer::firstSetTile() const
{
    engine::TableView* table = recommendList();
    auto* row = table && table->isVisible() ? dynamic_cast<StoreRecommendListCell*>(table->cellAtIndex(0)) : nullptr;
    Node* tile = row ? row->getOnigiriMenuItem(0, 0) : nullptr;
    return tile && tile->isVisible() ? tile : nullptr;
}

Node* RecipeLayer::recommendTile(int no) const
{
    engine::TableView* table = recommendList();
    if (no < 1 || !table || !table->isVisible()) return nullptr;
    const int rows = table->dataSource() ? table->dataSource()->numberOfCellsInTableView(table) : 0;
    for (int row = 0; row < rows; ++row) {
        auto* cell = dynamic_cast<StoreRecommendListCell*>(table->cellAtIndex(row));
        if (!cell || cell->isLocked()) continue;
        const std::vector<int> items = StoreRecommendListCell::getSortedRecommendArray(row);
        const auto it = std::find(items.begin(), items.end(), no);
        if (it == items.end()) continue;
        Node* tile = cell->getOnigiriMenuItem(row, static_cast<int>(it - items.begin()));
        // Only a tile that shows inside the list counts.
        if (tile && tile->isVisible() && table->worldBoundingBox().contains(tile->worldBoundingBox().center()))
            return tile;
    }
    return nullptr;
}

void RecipeLayer::touchedTutorial_6_3(Node*)
{
    Tutorial::markDone(Tutorial::kRecommendOrder, 3);
    tutorial_.resetTapCount();
    if (gridShown_) changeOrderList(this);
    createTutorial();
}

void RecipeLayer::touchedTutorial_6_4(Node*)
{
    Tutorial::markDone(Tutorial::kRecommendOrder, 4);
    tutorial_.resetTapCount();
    // The item's tile in its set takes the tap: its order card opens.
    onigiriTapped(TutorialTargets::recommendOrderItem());
}

void RecipeLayer::touchedTutorial_6_4_2(Node*)
{
    engine::logLine("tutorial", "the recommended-order stage found nothing to order; it ends here");
    for (int step = 4; step <= 7; ++step) Tutorial::markDone(Tutorial::kRecommendOrder, step);
    tutorial_.resetTapCount();
    TutorialGuide::endStage(Tutorial::kRecommendOrder);
}
