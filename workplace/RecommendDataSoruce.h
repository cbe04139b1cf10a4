#pragma once

#include "engine/core/RefCounted.h"
#include "engine/scene/TableView.h"

// The rows of the set builder's recommended-set list: one per recommended set, each a
// StoreRecommendListCell in its set-builder style. It keeps no state.
class RecommendDataSoruce : public engine::RefCounted, public engine::TableViewDataSource {
public:
    static engine::Ptr<RecommendDataSoruce> create();
    bool init() { return true; }

    int numberOfCellsInTableView(engine::TableView* table) override;
    // The window's width by the height of the row picture "tmp_maki_4.png".
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView* table, int index) override;
};
