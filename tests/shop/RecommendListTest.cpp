/*
 * Drives the builder's list of recommended sets by touch and compares what the rows show and do
 * with the save store and the recommendation table. A test writes the unlock state first and opens
 * the list afterwards, because a row takes its state when it is built; a later change needs a
 * reload. Rows are scrolled into place before they are read or pressed, and their parts are found
 * by tag. Rows count from 0, while research levels and the name lookup count from 1.
 */
#include <gtest/gtest.h>

#include "app/HelloWorld.h"
#include "catalogue/OnigiriData.h"
#include "catalogue/RecommendData.h"
#include "common/CommonFunction.h"
#include "common/OverlayTags.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/TableView.h"
#include "kit/StarSprite.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "shop/StoreSetOnigiriLayer.h"
#include "shop/StoreSetOnigiriLayerTags.h"
#include "tests/shop/BuilderFixture.h"
#include "workplace/OnigiriDetailLayer.h"
#include "workplace/SetPricing.h"
#include "workplace/StoreRecommendListCell.h"

namespace {

using Builder = StoreSetOnigiriLayer;
namespace BuilderTags = StoreSetOnigiriLayerTags;
using Row = StoreRecommendListCell;
namespace P = PrivateUserDefault;

// The set builder's recommended-set list, switched to and touched the way a player does.
class RecommendListTest : public BuilderFixture {
protected:
    // Two values decide together: the flag opens the list at all, and the level says how many rows
    // from the top are open. Level 3 opens rows 0, 1 and 2.
    void unlockMarketResearch(int level)
    {
        P::setFunctionStoreInvestItem(4, 1);
        P::setLevelStore(4, level);
    }
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    void showSets()
    {
        openBuilder();
        tap("1/3/7/9/1");
        ASSERT_FALSE(builder()->isItemListShown());
    }
    // Gives null when the tag is absent or belongs to another type. The callers use the result at
    // once, so the builder must be open.
    engine::TableView* sets() const
    {
        return dynamic_cast<engine::TableView*>(builder()->getChildByTag(BuilderTags::kTagRecommendList));
    }
    // Scrolls row `r` to the top of the list and returns it.
    Row* row(int r)
    {
        engine::TableView* list = sets();
        const engine::Rect cell = list->cellRect(r);
        // Lines up the cell's upper edge with the top of the view. With a view 300 high and a cell
        // at 500 that is 100 high, the offset is 300 - 600 = -300.
        list->setContentOffset({0, list->viewSize().height - (cell.origin.y + cell.size.height)});
        driver_->runFrames(1);
        return dynamic_cast<Row*>(list->cellAtIndex(r));
    }
    // Box 0 means the label sits directly on the row. A missing box or label gives an empty
    // string, so a comparison fails with a message instead of the test crashing.
    static std::string text(Row* r, int box, int label)
    {
        engine::Node* holder = box ? r->getChildByTag(box) : r;
        engine::Node* n = holder ? holder->getChildByTag(label) : nullptr;
        return n ? n->describe() : "";
    }
    // A missing node counts as not shown, so expecting false accepts both a hidden part and an
    // absent one.
    static bool shown(engine::Node* n) { return n && n->isVisible(); }
    // Touches the button where it stands on screen, so the row has to be scrolled into view first,
    // as row() does.
    void pressDecide(Row* r)
    {
        engine::Node* decide = r->getDicisionMenu(r->row())->getChildByTag(Row::kTagDecideButton);
        driver_->touch(decide->worldBoundingBox().center());
        driver_->runFrames(1);
    }
};

TEST_F(RecommendListTest, MarketResearchLevelThreeUnlocksTheFirstThreeRows)
{
    unlockMarketResearch(3);
    // The stars are expected to be visible below, so the star function is switched on before the
    // rows are built.
    P::setFunctionStar(1);
    showSets();
    RecommendData* data = RecommendData::sharedRecommendData();
    ASSERT_EQ(sets()->numberOfCells(), data->getCountOfReccomend());
    for (int r = 0; r < data->getCountOfReccomend(); ++r) {
        Row* cell = row(r);
        ASSERT_NE(cell, nullptr) << r;
        const bool unlocked = r < 3;
        EXPECT_EQ(cell->isLocked(), !unlocked) << r;
        EXPECT_EQ(shown(cell->getChildByTag(Row::kTagLockCover)), !unlocked) << r;
        EXPECT_EQ(shown(cell->getChildByTag(Row::kTagKey)), !unlocked) << r;
        EXPECT_EQ(shown(cell->getDicisionMenu(r)), unlocked) << r;
        const std::vector<int> items = Row::getSortedRecommendArray(r);
        if (unlocked) {
            // Row 0 asks for name 1: the lookup counts from 1.
            EXPECT_EQ(text(cell, 0, Row::kTagName), data->getNameByRecommendLebel(r + 1).asString());
            EXPECT_EQ(text(cell, Row::kTagPriceBox, Row::kTagPriceLabel),
                      CommonFunction::getFormatCommaString(SetPricing::priceOf(items)) + "両");
            auto* stars =
                dynamic_cast<StarSprite*>(cell->getChildByTag(Row::kTagStarBox)->getChildByTag(Row::kTagStarSprite));
            ASSERT_NE(stars, nullptr);
            EXPECT_TRUE(stars->isVisible());
            EXPECT_FLOAT_EQ(stars->percentage(), 80) << "every recommended set rates four stars";
        } else {
            // A locked row gives away neither name, price, rating nor items; each has its own
            // placeholder.
            EXPECT_EQ(text(cell, 0, Row::kTagName), "？？？？？セット");
            EXPECT_EQ(text(cell, Row::kTagPriceBox, Row::kTagPriceLabel), "？？？？両");
            EXPECT_TRUE(shown(cell->getChildByTag(Row::kTagStarBox)->getChildByTag(Row::kTagStarQuestion)));
            for (int k = 0; k < Row::kItemsPerSet; ++k)
                EXPECT_EQ(cell->getOnigiriMenuItem(r, k)->getChildByTag(Row::kTagTilePicture)->describe(),
                          "tmp_question_o.png")
                    << r << " tile " << k;
        }
    }
}

TEST_F(RecommendListTest, EveryRowIsLockedUntilMarketResearchIsUnlocked)
{
    P::setFunctionStoreInvestItem(4, 1);
    P::setLevelStore(4, 10);
    openBuilder();
    // The level stays at 10, so the cleared flag alone must be what locks the rows.
    P::setFunctionStoreInvestItem(4, 0);  // the rows are read afresh on every build
    for (int r = 0; r < RecommendData::sharedRecommendData()->getCountOfReccomend(); ++r)
        EXPECT_FALSE(Row::isRowUnlocked(r)) << r;
    tap("1/3/7/9/1");
    // Rows built while the flag was still on could keep their open look, so the list is made to
    // build them again.
    sets()->reloadData();
    EXPECT_TRUE(row(0)->isLocked());
    EXPECT_FALSE(shown(row(0)->getDicisionMenu(0)));
}

TEST_F(RecommendListTest, DecidingPutsTheWholeSetOnTheStandOnlyWhenEveryRecipeIsOwned)
{
    unlockMarketResearch(1);
    const std::vector<int> set = Row::getSortedRecommendArray(0);
    // Gives every recipe but the last. Writing k + 1 < size keeps the unsigned arithmetic from
    // wrapping on an empty set. The last item must not also occur earlier in the set, or nothing
    // would be missing.
    for (size_t k = 0; k + 1 < set.size(); ++k) P::setPossessRecipe(1, set[k], 1);
    showSets();
    pressDecide(row(0));
    settle();
    EXPECT_TRUE(stand().empty()) << "one recipe of the set is missing";

    P::setPossessRecipe(1, set.back(), 1);
    // Goes to the other tab and back, then reloads, so the decision is taken on rows built after
    // the last recipe was given.
    tap("1/3/7/9/2");
    tap("1/3/7/9/1");
    sets()->reloadData();
    pressDecide(row(0));
    settle();
    // The comparison includes the order: the stand must hold the items as the sorted array lists
    // them.
    EXPECT_EQ(stand(), set);
    EXPECT_EQ(builder()->getStar(), 4);
}

TEST_F(RecommendListTest, AnItemOfAnUnlockedRowOpensItsCard)
{
    unlockMarketResearch(1);
    showSets();
    Row* first = row(0);
    // The second tile is touched, so a card that opened the row's first item regardless would be
    // noticed when the two differ.
    driver_->touch(first->getOnigiriMenuItem(0, 1)->worldBoundingBox().center());
    driver_->runFrames(1);
    // The card hangs on the main layer and not on the builder, so it is looked up there.
    engine::Node* card = HelloWorld::sharedHelloWorldLayer()->getChildByTag(OverlayTags::kItemCard);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(static_cast<OnigiriDetailLayer*>(card)->item(), Row::getSortedRecommendArray(0)[1]);
    EXPECT_EQ(static_cast<OnigiriDetailLayer*>(card)->style(), OnigiriDetailLayer::kStyleLook);
}

}  // namespace
