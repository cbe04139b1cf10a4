/*
 * Shows a long list while keeping cells only for its visible part. A reload asks the data source
 * for the count and all sizes and stores them as running distances; each scroll then compares
 * those distances with the view, recycles cells that left it and asks the data source for those
 * that entered. Since count and distances are cached, a change in the data needs a reload before
 * it shows. A touch remembers its cell until it ends, moves too far or the cell is recycled.
 */
#include "engine/scene/TableView.h"

#include <algorithm>

namespace engine {

Ptr<TableView> TableView::create(TableViewDataSource* dataSource, Size viewSize)
{
    return makeObject<TableView>(dataSource, viewSize);
}

bool TableView::init(TableViewDataSource* dataSource, Size viewSize)
{
    if (!ScrollView::init(viewSize, nullptr)) return false;
    dataSource_ = dataSource;
    return true;
}

void TableView::setTableDelegate(TableViewDelegate* delegate)
{
    tableDelegate_ = delegate;
    setDelegate(delegate);
}

void TableView::setVerticalFillOrder(FillOrder order)
{
    if (fillOrder_ == order) return;
    fillOrder_ = order;
    // Before the first load the order is only stored, and that load applies it.
    if (loaded_) reloadData();
}

// Builds the running sums: lengths 40, 60 and 50 give starts_ 0, 40, 100, 150. The extra last
// entry is the total, and a negative count is taken as zero.
void TableView::computePositions()
{
    count_ = dataSource_ ? std::max(0, dataSource_->numberOfCellsInTableView(this)) : 0;
    starts_.assign(count_ + 1, 0);
    bool vertical = direction() != Direction::Horizontal;
    for (int i = 0; i < count_; ++i) {
        Size s = dataSource_->tableCellSizeForIndex(this, i);
        // Negative lengths count as zero to keep starts_ from decreasing, which the binary search
        // in showVisibleCells() relies on.
        starts_[i + 1] = starts_[i] + std::max(0.0f, vertical ? s.height : s.width);
    }
}

// In the container y grows upwards, so a top-down table mirrors the distances: with lengths 40, 60
// and 50, cell 0 lies at y = 150 - 40 = 110 and cell 2 at y = 0. An index out of range gives an
// empty rectangle.
Rect TableView::cellRect(int index) const
{
    if (index < 0 || index >= count_) return {};
    float start = starts_[index], length = starts_[index + 1] - starts_[index];
    if (direction() == Direction::Horizontal) return {start, 0, length, viewSize().height};
    float total = starts_[count_];
    float y = fillOrder_ == FillOrder::TopDown ? total - starts_[index + 1] : start;
    return {0, y, viewSize().width, length};
}

int TableView::indexAtContainerPoint(Point p) const
{
    for (int i = 0; i < count_; ++i)
        if (cellRect(i).contains(p)) return i;
    return -1;
}

TableViewCell* TableView::cellAtIndex(int index) const
{
    for (auto& c : live_)
        if (c->index() == index) return c.get();
    return nullptr;
}

Ptr<TableViewCell> TableView::dequeueCell()
{
    if (free_.empty()) return nullptr;
    Ptr<TableViewCell> cell = free_.back();
    free_.pop_back();
    return cell;
}

void TableView::recycle(size_t liveIndex)
{
    // This reference keeps the cell alive once it has left live_. The delegate is told before the
    // cell loses its parent and index, so it can still ask which row it was.
    Ptr<TableViewCell> cell = live_[liveIndex];
    live_.erase(live_.begin() + static_cast<long>(liveIndex));
    if (touched_ == cell) unhighlight();
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell.get());
    if (cell->parent()) cell->removeFromParent(true);
    cell->reset();
    free_.push_back(cell);
}

void TableView::placeCell(int index)
{
    if (!dataSource_) return;
    Ptr<TableViewCell> cell = dataSource_->tableCellAtIndex(this, index);
    if (!cell) return;
    // A data source that hands back a cell still in use elsewhere moves it here.
    for (size_t i = 0; i < live_.size(); ++i)
        if (live_[i] == cell) {
            live_.erase(live_.begin() + static_cast<long>(i));
            break;
        }
    // A data source may return a cell it kept itself that is waiting here; left in the list, it
    // could be dequeued again while in view.
    free_.erase(std::remove(free_.begin(), free_.end(), cell), free_.end());
    Rect r = cellRect(index);
    cell->setIndex(index);
    cell->setIgnoreAnchorForPosition(false);
    cell->setAnchorPoint({0, 0});
    cell->setPosition(r.origin);
    cell->setContentSize(r.size);
    if (cell->parent() != container()) {
        if (cell->parent()) cell->removeFromParent(false);
        container()->addChild(cell);
    }
    live_.push_back(cell);
}

void TableView::showVisibleCells()
{
    if (count_ == 0) {
        while (!live_.empty()) recycle(live_.size() - 1);
        return;
    }
    Point offset = contentOffset();
    Size view = viewSize();
    float total = starts_[count_];
    float from, to;  // visible distances from the start of the list
    if (direction() == Direction::Horizontal) {
        from = -offset.x;
        to = from + view.width;
    } else if (fillOrder_ == FillOrder::TopDown) {
        // With a total of 1000 and a view 300 high, offset -700 shows 0 to 300, the top rows, and
        // offset 0 shows 700 to 1000.
        from = total + offset.y - view.height;
        to = total + offset.y;
    } else {
        from = -offset.y;
        to = from + view.height;
    }
    // Strict comparisons leave out a cell that only touches an edge.
    auto inView = [&](int i) { return i >= 0 && i < count_ && starts_[i + 1] > from && starts_[i] < to; };
    // Runs backwards because recycle() erases entry i, and before placing so that the freed cells
    // can be reused at once.
    for (size_t i = live_.size(); i-- > 0;)
        if (!inView(live_[i]->index())) recycle(i);
    // First cell whose end lies past `from`, then every cell that starts before `to`.
    int first = static_cast<int>(std::upper_bound(starts_.begin() + 1, starts_.end(), from) - (starts_.begin() + 1));
    // With cell ends 40, 100 and 150 and `from` at 40, the search starts at cell 1. Cells already
    // live are left as they are.
    for (int i = first; i < count_ && starts_[i] < to; ++i)
        if (inView(i) && !cellAtIndex(i)) placeCell(i);
}

void TableView::reloadData()
{
    // While this is set didScroll() does nothing, so cells are not placed from half-updated
    // positions.
    reloading_ = true;
    unhighlight();
    while (!live_.empty()) recycle(live_.size() - 1);
    computePositions();
    bool vertical = direction() != Direction::Horizontal;
    float total = count_ > 0 ? starts_[count_] : 0;
    setContentSize(vertical ? Size{viewSize().width, total} : Size{total, viewSize().height});
    Point target = contentOffset();
    if (!loaded_) {
        // Show the start of the list: the top row of a top-down table.
        target = vertical && fillOrder_ == FillOrder::TopDown ? minContainerOffset() : Point{0, 0};
        if (vertical && fillOrder_ == FillOrder::TopDown) target.x = 0;
        loaded_ = true;
    }
    setContentOffset(target);
    reloading_ = false;
    showVisibleCells();
}

void TableView::updateCellAtIndex(int index)
{
    if (index < 0 || index >= count_) return;
    for (size_t i = 0; i < live_.size(); ++i)
        if (live_[i]->index() == index) {
            // Recycling first lets the data source get this same cell back from dequeueCell().
            recycle(i);
            break;
        }
    placeCell(index);
}

void TableView::didScroll()
{
    if (!reloading_) showVisibleCells();
}

void TableView::unhighlight()
{
    Ptr<TableViewCell> cell = touched_;
    // Cleared before the callback, so a delegate that reloads the table from there does not cause
    // a second call.
    touched_.reset();
    if (cell && tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell.get());
}

bool TableView::onTouchBegan(const Touch& touch)
{
    if (!ScrollView::onTouchBegan(touch)) return false;
    int index = indexAtContainerPoint(container()->convertToNodeSpace(touch.location));
    if (TableViewCell* cell = cellAtIndex(index)) {
        touched_ = cell;
        if (tableDelegate_) tableDelegate_->tableCellHighlight(this, cell);
    }
    // The touch is accepted even when no cell lies under it, so it can still scroll.
    return true;
}

void TableView::onTouchMoved(const Touch& touch)
{
    ScrollView::onTouchMoved(touch);
    if (touched_ && !isTouchStillTap()) unhighlight();
}

void TableView::touchFinished(const Touch&, bool tap)
{
    Ptr<TableViewCell> cell = touched_;
    // Keeps the table alive should a delegate callback release it. The parent check below skips a
    // cell that was taken out of the container during the unhighlight callback.
    Ptr<TableView> keep(this);
    unhighlight();
    if (tap && cell && cell->parent() == container() && tableDelegate_)
        tableDelegate_->tableCellTouched(this, cell.get());
}

}  // namespace engine
