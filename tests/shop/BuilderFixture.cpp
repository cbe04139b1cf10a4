/*
 * Starts the shell with the real shop tab and probes elsewhere, opens the set builder in it and
 * turns item numbers and stand positions into touches at screen points. The layers are looked up
 * by tag on each call, so no pointer goes stale when a screen is replaced. openBuilder has to
 * succeed before the list and stand helpers, which need a builder to be there.
 */
#include "tests/shop/BuilderFixture.h"

#include "app/GameLayer.h"
#include "app/TabScreenFactory.h"
#include "catalogue/OnigiriSprite.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/TableView.h"
#include "save/ResearchStore.h"
#include "shop/StoreLayer.h"
#include "shop/StoreSetOnigiriLayer.h"
#include "workplace/StoreListCell.h"

namespace {
constexpr int kSettleFrames = 12;  // half a second: longer than every stand movement
}

void BuilderFixture::SetUp()
{
    ShellFixture::SetUp();
    // Installed before startGame so that the tabs made at the start already come from it.
    TabScreenFactory::setBuilderForTests([](int tag) -> engine::Ptr<engine::Node> {
        if (tag == GameLayer::kTagStoreLayer) return StoreLayer::create();
        return ProbeScreen::create(tag);
    });
    startGame();
    skipOpening();
}

StoreLayer* BuilderFixture::storeTab() const
{
    return shell() ? dynamic_cast<StoreLayer*>(shell()->getChildByTag(GameLayer::kTagStoreLayer)) : nullptr;
}

StoreSetOnigiriLayer* BuilderFixture::builder() const
{
    StoreLayer* tab = storeTab();
    return tab ? dynamic_cast<StoreSetOnigiriLayer*>(tab->getChildByTag(StoreLayer::kTagStoreSetOnigiriLayer))
               : nullptr;
}

void BuilderFixture::ownItems(int count)
{
    for (int no = 1; no <= count; ++no) PrivateUserDefault::setPossessRecipe(1, no, 1);
}

void BuilderFixture::openBuilder()
{
    ASSERT_NE(storeTab(), nullptr);
    ASSERT_TRUE(storeTab()->createNextLayer(StoreLayer::kTagStoreSetOnigiriLayer));
    if (engine::Node* main = storeTab()->getChildByTag(StoreLayer::kTagStoreMainLayer)) main->removeFromParent();
    driver_->runFrames(1);
    ASSERT_NE(builder(), nullptr);
}

engine::Point BuilderFixture::tileCentre(int no)
{
    engine::TableView* list = builder()->itemList();
    // Items count from 1, rows and columns from 0, hence the no - 1.
    int row = (no - 1) / StoreListCell::kTilesPerRow;
    // Put the row at the top of the list's window.
    engine::Rect cell = list->cellRect(row);
    // Offset that brings the row's upper edge to the window's: in a window 300 high, a row at 500
    // with height 100 ends at 600 and needs 300 - 600 = -300.
    float top = list->viewSize().height - (cell.origin.y + cell.size.height);
    list->setContentOffset({0, top});
    driver_->runFrames(1);
    auto* row_ = dynamic_cast<StoreListCell*>(list->cellAtIndex(row));
    EXPECT_NE(row_, nullptr) << "row " << row << " not in view";
    // EXPECT does not end the function, so a missing row has to return here.
    if (!row_) return {};
    engine::MenuItem* tile = row_->getOnigiriMenuItem(row, (no - 1) % StoreListCell::kTilesPerRow);
    return tile->worldBoundingBox().center();
}

void BuilderFixture::tapListItem(int no)
{
    engine::Point at = tileCentre(no);
    driver_->touch(at);
    driver_->runFrames(1);
}

void BuilderFixture::touchPlaced(int index)
{
    const auto& placed = builder()->placedSprites();
    ASSERT_LT(index, static_cast<int>(placed.size()));
    driver_->touch(placed[index]->worldBoundingBox().center());
    driver_->runFrames(1);
}

void BuilderFixture::settle()
{
    driver_->runFrames(kSettleFrames);
}

std::vector<int> BuilderFixture::stand() const
{
    return builder()->placedItems();
}
