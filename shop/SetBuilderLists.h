#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/TableView.h"
#include "workplace/RecommendDataSoruce.h"

namespace engine {
class Node;
}

// The set builder's two lists in one place under the panel: every item in rows of three and,
// once market research is unlocked, the recommended sets; one shows at a time. This is the
// item list's source and the delegate of both; it remembers the row a touch began on, so that
// the screen can hand it the touch's end when it was a tap, and keeps both lists within their
// ends.
class SetBuilderLists : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    explicit SetBuilderLists(engine::Node& screen) : screen_(screen) {}
    ~SetBuilderLists() override;
    void build(engine::Size win);
    // The recommended-set list takes the item list's place (hidden while the item list shows).
    void setRecommendList(const engine::Ptr<engine::TableView>& list);
    engine::TableView* itemList() const;
    bool isItemListShown() const { return itemListShown_; }
    // Shows the other list and the switch back to this one.
    void toggle();
    // Redraws the recommended rows holding item `no`.
    void refreshRecommendRowsWith(int no);
    // A tap that ended at world point `p`: the row it began on places the item under it.
    void tapAt(engine::Point p);
    void forgetTouch();

    // The furthest a list may scroll: the offset that shows its first row at the top (<= 0).
    static float minimumListOffset(engine::TableView* table);

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    engine::Node& screen_;                              // the builder that owns this and the lists
    engine::Ptr<RecommendDataSoruce> recommendSource_;  // the recommended list's rows
    bool itemListShown_ = true;
    int itemListRow_ = -1;
    int recommendListRow_ = -1;
    bool clamping_ = false;
};
