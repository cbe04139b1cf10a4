#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/TableView.h"
#include "kit/KitConstants.h"

// Today's ten objectives, one row each: a badge when attained, else how much is missing.
// Opened from the task menu; the back button returns to it.
class ObjectiveListLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    enum Tag { kTagBack = 1, kTagVeil = 2, kTagHeader = 3, kTagBackMenu = 4, kTagTable = 9 };
    // Inside a row.
    enum RowTag { kTagRowBack = 1, kTagRowBadge = 2, kTagRowTitle = 3, kTagRowRemaining = 4 };
    static constexpr int kTouchPriority = KitConstants::kPriorityBlocker;
    static constexpr int kTablePriority = -130;
    static constexpr int kRowCount = 10;

    static engine::Ptr<ObjectiveListLayer> create();
    bool init();
    std::string kind() const override { return "ObjectiveListLayer"; }

    // Back to the game shell's task menu.
    void touchedBack();
    // The row touched last, -1 before any.
    int touchedIndex() const { return touchedIndex_; }
    engine::TableView* table() const;

    bool onTouchBegan(const engine::Touch&) override { return true; }

    // --- table ----------------------------------------------------------------------------
    engine::Size cellSizeForTable(engine::TableView* table) override;
    int numberOfCellsInTableView(engine::TableView* table) override { return kRowCount; }
    engine::Ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    void buildRow(engine::TableViewCell* cell);
    void fillRow(engine::TableViewCell* cell, int index);

    engine::Size rowSize_;
    float initialOffsetY_ = 0;
    bool clamping_ = false;
    int touchedIndex_ = -1;
};
