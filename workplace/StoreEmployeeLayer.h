#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TableView.h"
#include "kit/TutorialGuide.h"
#include "workplace/Workplace.h"

// The hiring screen of the shop (type 0, shop staff) or the lab (type 1, lab assistants): a
// list with one row per staff level. A tap on an open row's hire button asks to hire that
// level for its wage; confirming sends home whoever works now (their saving stays with the
// running sale or research), hires the new person, pays and goes back to the tab's main screen.
class StoreEmployeeLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kNoRow = -1;

    // Null for a type other than 0 and 1.
    static engine::Ptr<StoreEmployeeLayer> createWithType(int type);
    bool init(Workplace place);
    ~StoreEmployeeLayer() override;
    std::string kind() const override { return "StoreEmployeeLayer"; }

    // --- the list -------------------------------------------------------------------------
    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::TableView* list() const;

    // --- touches: a tap that ends on an open row's hire button hires --------------------------
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    // --- hiring ---------------------------------------------------------------------------
    void touchedOK(int row);
    void menuOKCallback(engine::Node* sender);
    void menuCancelCallback(engine::Node* sender);
    // The wage of row r; -1 when the table has none. `next` is accepted and not used.
    int getCost(int row, bool next = false) const;
    // What the staff or the assistant working now has saved so far (the person a hire replaces).
    int getTimeEmployeeSpeedUp() const;
    int getTimeResearchWorkerSpeedUp() const;

    void touchedBack(engine::Node* sender);
    // Asks the tab for another screen and, when it was built, leaves.
    void createNextLayer(int code, bool cleanup = true);
    // Shows the balloon of the tutorial step due on this screen, if any: when the screen is
    // built and after each of its talks.
    void createTutorial(engine::Node* sender = nullptr);

    // --- the staff and assistant stages' rows (StoreEmployeeLayerTutorial.cpp) ----------------
    // The row of the first assistant paid in coins; the first row when none is.
    static int firstCoinRow();
    // The coins that row costs; 0 when no assistant is paid in coins.
    static int firstCoinRowPrice();

    Workplace place() const { return place_; }
    int chosenRow() const { return chosenRow_; }

private:
    void buildList(float top);
    // The hiring screen's part in the tutorial (StoreEmployeeLayerTutorial.cpp).
    friend struct StoreEmployeeLayerTutorial;
    // Shows the hire button under `at` pressed and every other one not (none: no point).
    void showPressed(std::optional<engine::Point> at);

    Workplace place_ = Workplace::kShop;
    int touchedRow_ = kNoRow;
    int chosenRow_ = kNoRow;
    engine::Point touchStart_;
    float touchTravel_ = 0;
    TutorialGuide tutorial_;
};
