/*
 * Feeds a table view with one full-width row per recommended set: the count comes from the shared
 * catalogue, the row height from a picture, and a cell is told its index and size when it is asked
 * for.
 */
#include "workplace/RecommendDataSoruce.h"

#include "catalogue/RecommendData.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "workplace/StoreRecommendListCell.h"

using engine::Ptr;

Ptr<RecommendDataSoruce> RecommendDataSoruce::create()
{
    return engine::makeObject<RecommendDataSoruce>();
}

int RecommendDataSoruce::numberOfCellsInTableView(engine::TableView*)
{
    RecommendData* data = RecommendData::sharedRecommendData();
    return data ? data->getCountOfReccomend() : 0;
}

engine::Size RecommendDataSoruce::cellSizeForTable(engine::TableView*)
{
    Ptr<engine::Sprite> row = engine::Sprite::createWithFrameName("tmp_maki_4.png");
    return {engine::Director::instance().visibleSize().width, row ? row->contentSize().height : 0};
}

Ptr<engine::TableViewCell> RecommendDataSoruce::tableCellAtIndex(engine::TableView* table, int index)
{
    Ptr<StoreRecommendListCell> cell = engine::ptrCast<StoreRecommendListCell>(table->dequeueCell());
    if (!cell) cell = StoreRecommendListCell::create();
    // A recycled cell may still show its former row, so style, index and size are set again here.
    cell->setStyle(StoreRecommendListCell::kStyleSetBuilder, index, cellSizeForTable(table));
    return cell;
}
