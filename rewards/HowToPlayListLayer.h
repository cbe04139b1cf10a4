#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/TableView.h"
#include "kit/KitConstants.h"

// The help: a list of the help pages' titles; touching one opens the page over the list.
// Opened from the task menu; the back button returns to it.
class HowToPlayListLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    enum Tag { kTagBack = 1, kTagVeil = 2, kTagHeader = 3, kTagBackMenu = 4, kTagTable = 7, kTagDetail = 9 };
    enum RowTag { kTagRowBack = 5, kTagRowTitle = 6 };
    static constexpr int kTouchPriority = KitConstants::kPriorityOverlayButtons;

    static engine::Ptr<HowToPlayListLayer> create();
    bool init();
    std::string kind() const override { return "HowToPlayListLayer"; }

    // Back to the game shell's task menu.
    void touchedBack();
    int touchedIndex() const { return touchedIndex_; }
    engine::TableView* table() const;

    bool onTouchBegan(const engine::Touch&) override { return true; }

    // --- table ----------------------------------------------------------------------------
    engine::Size cellSizeForTable(engine::TableView* table) override;
    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    engine::Size rowSize_;
    float initialOffsetY_ = 0;
    bool clamping_ = false;
    int touchedIndex_ = -1;
};
