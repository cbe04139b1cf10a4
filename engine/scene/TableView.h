#pragma once

#include <vector>

#include "engine/scene/ScrollView.h"
#include "engine/scene/TableViewCell.h"

namespace engine {

class TableView;

// Where a table's cells come from.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    // The size of every cell, unless tableCellSizeForIndex is answered per index.
    virtual Size cellSizeForTable(TableView* table) { return {}; }
    virtual Size tableCellSizeForIndex(TableView* table, int index) { return cellSizeForTable(table); }
    // A cell for `index`: table->dequeueCell() when one is free, else a new one.
    virtual Ptr<TableViewCell> tableCellAtIndex(TableView* table, int index) = 0;
};

// Told of scrolling and of cells touched. A cell is touched by a tap only (the 10-point rule);
// it is highlighted while a touch that began on it can still be a tap.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
    // The cell is about to leave the view and wait for reuse.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {}
};

// A scroll view of cells in one column (vertical) or one row (horizontal). Only the cells in
// view are alive in the container; cells scrolled out wait in a free list for dequeueCell().
// A vertical table fills from the top: cell 0 is the top row.
class TableView : public ScrollView {
public:
    enum class FillOrder { TopDown, BottomUp };

    static Ptr<TableView> create(TableViewDataSource* dataSource, Size viewSize);
    bool init(TableViewDataSource* dataSource, Size viewSize);
    std::string kind() const override { return "TableView"; }

    void setDataSource(TableViewDataSource* source) { dataSource_ = source; }  // not owned
    TableViewDataSource* dataSource() const { return dataSource_; }
    void setTableDelegate(TableViewDelegate* delegate);  // not owned; also the scroll delegate
    TableViewDelegate* tableDelegate() const { return tableDelegate_; }
    void setVerticalFillOrder(FillOrder order);
    FillOrder verticalFillOrder() const { return fillOrder_; }

    // Rebuilds every cell from the data source. The first load shows the start (the top of a
    // vertical table); later loads keep the offset, within the new limits.
    void reloadData();
    // Rebuilds one cell if it is in view.
    void updateCellAtIndex(int index);
    // The live cell at `index`, or null when it is out of view or does not exist.
    TableViewCell* cellAtIndex(int index) const;
    // A free cell for reuse (removed from view earlier), or null.
    Ptr<TableViewCell> dequeueCell();
    int numberOfCells() const { return count_; }
    const std::vector<Ptr<TableViewCell>>& liveCells() const { return live_; }
    // Where cell `index` lies in the container.
    Rect cellRect(int index) const;

protected:
    void didScroll() override;
    void touchFinished(const Touch& touch, bool tap) override;

public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    void computePositions();
    int indexAtContainerPoint(Point p) const;
    void showVisibleCells();
    void recycle(size_t liveIndex);
    void placeCell(int index);
    void unhighlight();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    FillOrder fillOrder_ = FillOrder::TopDown;
    int count_ = 0;
    std::vector<float> starts_;  // starts_[i]: distance of cell i from the start; starts_[count_]: total
    std::vector<Ptr<TableViewCell>> live_;
    std::vector<Ptr<TableViewCell>> free_;
    Ptr<TableViewCell> touched_;
    bool loaded_ = false;
    bool reloading_ = false;
};

}  // namespace engine
