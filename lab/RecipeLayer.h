#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TableView.h"
#include "kit/TutorialGuide.h"
#include "workplace/ItemCardTargets.h"

// Every item of the catalogue as a grid of tiles, three a row. Type 1 is the recipe book (a tab
// of its own), where the player looks at recipes and buys the coin-only ones; type 2 is the
// order list over the lab, where the player picks the next research and, once market research
// is unlocked, can switch to the recommended sets. A tap on a tile opens the item's card.
class RecipeLayer : public engine::Layer,
                    public engine::TableViewDataSource,
                    public engine::TableViewDelegate,
                    public RecipeListCardTarget {
public:
    enum Type {
        kTypeBook = 1,
        kTypeOrder = 2,
    };

    static engine::Ptr<RecipeLayer> createWithType(int type);
    bool initWithType(int type);
    bool init(int type) { return initWithType(type); }
    ~RecipeLayer() override;
    std::string kind() const override { return "RecipeLayer"; }

    int type() const { return type_; }
    // Shows the balloon of the tutorial step that is due on the list, if any, in place of any
    // older balloon; the list's talks call it again when answered.
    void createTutorial(engine::Node* sender = nullptr) override;
    int tutorialTapCount() const { return tutorial_.tapCount(); }

    void setHedderForRecipe();
    void setHedderForOrder();
    // Swaps the grid and the recommended sets, and the switch's picture.
    void changeOrderList(engine::Node* sender = nullptr);
    bool isGridShown() const { return gridShown_; }
    // Back to the lab.
    void removeThis(engine::Node* sender);
    // Opens the card of item `no` in this list's style, if the item exists.
    void onigiriTapped(int no);
    // Redraws the grid row of item `no` and the completion percentage.
    void refreshOnigiriView(int no);
    // Redraws the unlocked recommended rows that hold item `no`, and the percentage.
    void refreshOnigiriViewRecommend(int no);
    // A purchase confirmed on the recipe book's card.
    void menuBuyOnigiriCoinRecipe(engine::Node* sender) override;
    void menuCancelCallback(engine::Node* sender) override;

    engine::TableView* grid() const;
    engine::TableView* recommendList() const;
    // The completion percentage: owned recipes x 100 / N, truncated.
    static int completionPercent();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    // The lists fill the space from `top` down to the tab bar.
    void buildLists(float top);
    engine::Ptr<engine::TableView> buildList(int tag, engine::Rect area);
    void showPercent();
    // The list's part in the tutorial (RecipeLayerTutorial.cpp).
    friend struct RecipeLayerTutorial;

    int type_ = kTypeBook;
    bool gridShown_ = true;
    int gridRow_ = -1;
    int recommendRow_ = -1;
    engine::Point touchStart_;
    engine::Point touchLast_;
    float touchPath_ = 0;
    float lowestOffset_[2] = {0, 0};  // grid, recommended sets
    bool clamping_ = false;
    TutorialGuide tutorial_;
    TutorialFacts::Scroll tutorialScroll_ = TutorialFacts::Scroll::kNotYet;
    bool cardChecked_ = false;
};
