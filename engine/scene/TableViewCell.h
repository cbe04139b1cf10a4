#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A row (or column) of a TableView. The table sets its index and its size; a cell scrolled out
// of view is kept for reuse (TableView::dequeueCell) with its index reset to kInvalidIndex.
class TableViewCell : public Node {
public:
    static constexpr int kInvalidIndex = -1;

    static Ptr<TableViewCell> create();
    bool init() { return true; }
    std::string kind() const override { return "TableViewCell"; }

    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    void reset() { index_ = kInvalidIndex; }

private:
    int index_ = kInvalidIndex;
};

}  // namespace engine
