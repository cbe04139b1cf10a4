// The recipe book's and the order list's part in the tutorial: what the list reports of
// itself, where its tiles are and what each of its steps runs, stage by stage. It asks when the
// list is built and after each of its talks.

#include <algorithm>
#include <vector>

#include "catalogue/CodeTexts.h"
#include "engine/core/Log.h"
#include "engine/scene/MenuItem.h"
#include "lab/RecipeLayer.h"
#include "lab/RecipeLayerTags.h"
#include "save/TutorialStore.h"
#include "tutorial/TutorialPresents.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialTargets.h"
#include "workplace/OnigiriDetailLayer.h"
#include "workplace/ResultLayer.h"
#include "workplace/StoreListCell.h"
#include "workplace/StoreRecommendListCell.h"

using engine::Node;
using engine::Point;
namespace Control = TutorialControls;
using Opening = TutorialOpening;

namespace {
using enum Tutorial::Stage;
constexpr int kFirstRow = 0;
constexpr int kMoneyPresentStep = 204;
// The coins stage scrolls the list to its item over this time, then points at the tile.
constexpr float kScrollSeconds = 5;
const char* const kScrollKey = "tutorialScroll";

// The centre of `tile` while it is there and visible.
bool centreOf(const Node* tile, Point& at)
{
    if (!tile || !tile->isVisible()) return false;
    at = tile->worldBoundingBox().center();
    return true;
}
}  // namespace

struct RecipeLayerTutorial {
    using List = RecipeLayer;

    // The tile of the first row's k-th item (from 0) in the grid, when that row is built.
    static Node* firstRowTile(const List& list, int k)
    {
        engine::TableView* table = list.grid();
        auto* row = table && table->isVisible() ? dynamic_cast<StoreListCell*>(table->cellAtIndex(kFirstRow)) : nullptr;
        return row ? row->getOnigiriMenuItem(kFirstRow, k) : nullptr;
    }

    // The grid's tile of item `no` while it shows inside the list; null otherwise.
    static Node* itemTile(const List& list, int no)
    {
        engine::TableView* table = list.grid();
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

    // The first item's tile of the first recommended set, while that list shows.
    static Node* firstSetTile(const List& list)
    {
        engine::TableView* table = list.recommendList();
        auto* row =
            table && table->isVisible() ? dynamic_cast<StoreRecommendListCell*>(table->cellAtIndex(0)) : nullptr;
        Node* tile = row ? row->getOnigiriMenuItem(0, 0) : nullptr;
        return tile && tile->isVisible() ? tile : nullptr;
    }

    // The tile of item `no` in an open recommended set, while it shows in the list; else null.
    static Node* recommendTile(const List& list, int no)
    {
        engine::TableView* table = list.recommendList();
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

    static TutorialFacts facts(const List& list)
    {
        TutorialFacts facts;
        facts.firstRowShown = firstRowTile(list, 0) != nullptr;
        facts.coinItemLeft = TutorialTargets::coinOnlyItem() != 0;
        facts.listScroll = list.tutorialScroll_;
        facts.coinItemTileShown = itemTile(list, PrivateUserDefault::getTutorialOnigiriID()) != nullptr;
        facts.recommendShown = !list.gridShown_ && firstSetTile(list) != nullptr;
        facts.recommendItemLeft = TutorialTargets::recommendOrderItem() != 0;
        return facts;
    }

    static const TutorialScreen<List>& screen()
    {
        static const TutorialControlRow<List> controls[] = {
            {Control::kFirstRowSecondTile,
             [](const List& list, Point& at) { return centreOf(firstRowTile(list, 1), at); }},
            {Control::kCoinItemTile,
             [](const List& list, Point& at) {
                 return centreOf(itemTile(list, PrivateUserDefault::getTutorialOnigiriID()), at);
             }},
            {Control::kRecommendSwitch,
             [](const List& list, Point& at) {
                 Node* menu = list.getChildByTag(RecipeLayerTags::kSwitchMenu);
                 return centreOf(menu ? menu->getChildByTag(RecipeLayerTags::kToRecommendButton) : nullptr, at);
             }},
            {Control::kRecommendOrderTile,
             [](const List& list, Point& at) {
                 // The outline is on the item whose card the tap opens; the first set's first
                 // item stands in while that one is scrolled out of the list.
                 Node* tile = recommendTile(list, TutorialTargets::recommendOrderItem());
                 if (!tile) tile = firstSetTile(list);
                 if (!tile) return false;
                 at = tile->worldBoundingBox().center();
                 return true;
             }},
        };
        static const TutorialHandlerRow<List> handlers[] = {
            // --- the opening: the order list's first tile, then the recipe book ---
            {kOpening, 102, 0, Opening::kMarkDone, &tapFirstRowThirdTile},
            {kOpening, 201, 0, Opening::kMarkDone, &tapFirstRowThirdTile},
            {kOpening, 203, 0, Opening::kMarkDone, [](List& list) { list.createTutorial(); }},
            {kOpening, 204, 1, Opening::kNone, &giveOpeningPresent},
            {kOpening, 205, 0, Opening::kMarkDone, [](List&) { TutorialGuide::endStage(kOpening); }},
            // --- the coins stage: the list scrolls to the coin-only item, whose card opens ---
            {kCoins, 4, 1, Opening::kNone, &scrollToCoinItem},
            {kCoins, 4, 2, Opening::kMarkDone,
             [](List& list) { list.onigiriTapped(PrivateUserDefault::getTutorialOnigiriID()); }},
            {kCoins, 4, 4, Opening::kResetCount,
             [](List&) {
                 engine::logLine("tutorial",
                                 "the coins stage has no coin-only item left to buy; it ends without the purchase");
                 for (int step = 4; step <= 8; ++step) Tutorial::markDone(kCoins, step);
                 TutorialGuide::endStage(kCoins);
             }},
            {kCoins, 8, 0, Opening::kMarkDone, [](List&) { TutorialGuide::endStage(kCoins); }},
            // --- the lab's investment stage ---
            {kLabInvest, 6, 0, Opening::kMarkDone, [](List&) { TutorialGuide::endStage(kLabInvest); }},
            // --- the recommended-order stage ---
            {kRecommendOrder, 3, 0, Opening::kMarkDone,
             [](List& list) {
                 if (list.gridShown_) list.changeOrderList(&list);
                 list.createTutorial();
             }},
            // The item's tile in its set takes the tap: its order card opens.
            {kRecommendOrder, 4, 0, Opening::kMarkDone,
             [](List& list) { list.onigiriTapped(TutorialTargets::recommendOrderItem()); }},
            {kRecommendOrder, 4, 2, Opening::kResetCount,
             [](List&) {
                 engine::logLine("tutorial", "the recommended-order stage found nothing to order; it ends here");
                 for (int step = 4; step <= 7; ++step) Tutorial::markDone(kRecommendOrder, step);
                 TutorialGuide::endStage(kRecommendOrder);
             }},
        };
        static const TutorialScreen<List> screen{TutorialAsking::kOnEvent, controls, handlers};
        return screen;
    }

    // The outlined tile takes the tap, as if the finger had reached it.
    static void tapFirstRowThirdTile(List& list) { list.onigiriTapped(kFirstRow * StoreListCell::kTilesPerRow + 2); }

    // --- the opening's money present ---------------------------------------------------------

    // A present already given is not given again; the stage goes on without it.
    static void giveOpeningPresent(List& list)
    {
        if (TutorialPresents::isGiven(kOpening, kMoneyPresentStep) ||
            !ResultLayer::createPresent(TutorialPresents::kOpeningMoney,
                                        CodeTexts::shown(TutorialPresents::kOpeningTitle), &list,
                                        [target = &list](Node*) { payOpeningPresent(*target); }))
            payOpeningPresent(list);
    }

    static void payOpeningPresent(List& list)
    {
        TutorialPresents::payMoneyOnce(kOpening, kMoneyPresentStep, TutorialPresents::kOpeningMoney);
        Tutorial::markDone(kOpening, kMoneyPresentStep);
        list.tutorial_.resetTapCount();
        list.createTutorial();
    }

    // --- the coins stage's scroll ------------------------------------------------------------

    // Scrolls the grid so that the row of item `no` is at its top (over `seconds`, or at once).
    static void scrollToItem(List& list, int no, float seconds)
    {
        engine::TableView* table = list.grid();
        if (!table || no < 1) return;
        // The first row shows at the lowest offset; each row further down is one row height more.
        const int row = (no - 1) / StoreListCell::kTilesPerRow;
        const float rowHeight = list.cellSizeForTable(table).height;
        const Point top = table->minContainerOffset();
        const Point target{table->contentOffset().x, top.y + row * rowHeight};
        if (seconds > 0)
            table->setContentOffsetInDuration(target, seconds);
        else
            table->setContentOffset(target);
    }

    static void scrollToCoinItem(List& list)
    {
        const int no = TutorialTargets::coinOnlyItem();
        if (no == 0) return;  // the closing variant of the step follows
        PrivateUserDefault::setTutorialOnigiriID(no);
        list.tutorialScroll_ = TutorialFacts::Scroll::kScrolling;
        scrollToItem(list, no, kScrollSeconds);
        // Scrolled there, the step's pointer may come.
        list.scheduleOnce(
            [target = &list](float) {
                target->tutorialScroll_ = TutorialFacts::Scroll::kDone;
                target->createTutorial();
            },
            kScrollSeconds, kScrollKey);
        list.createTutorial();
    }

    // Built while the coins stage waits for the bought recipe's card: the card opens again.
    static bool reopenBoughtCard(List& list)
    {
        // Only when the list is built: the card of the bought recipe had not been looked at.
        if (list.cardChecked_) return false;
        list.cardChecked_ = true;
        const int no = PrivateUserDefault::getTutorialOnigiriID();
        if (list.type_ != List::kTypeOrder || !Tutorial::isRunning(kCoins) || !Tutorial::isDone(kCoins, 6) ||
            Tutorial::isDone(kCoins, 7) || no < 1)
            return false;
        scrollToItem(list, no, 0);
        return OnigiriDetailLayer::create(no, OnigiriDetailLayer::kStyleBought, &list) != nullptr;
    }
};

void RecipeLayer::createTutorial(Node*)
{
    if (RecipeLayerTutorial::reopenBoughtCard(*this)) return;
    const TutorialPlace place = type_ == kTypeOrder ? TutorialPlace::kOrderList : TutorialPlace::kRecipeBook;
    tutorial_.ask(*this, place, RecipeLayerTutorial::facts(*this), RecipeLayerTutorial::screen());
}
