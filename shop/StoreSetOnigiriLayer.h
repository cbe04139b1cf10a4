#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TableView.h"
#include "kit/TutorialGuide.h"
#include "shop/SetBuilderLists.h"
#include "shop/SetBuilderPanel.h"
#include "shop/SetStand.h"
#include "shop/StoreSetOnigiriLayerTags.h"
#include "workplace/SetPicker.h"
#include "workplace/SetPricing.h"

namespace engine {
class Action;
class FiniteTimeAction;
class Label;
class MenuItem;
}  // namespace engine
class OnigiriSprite;
class StarSprite;
class StoreListCell;
class StoreRecommendListCell;

// The set builder: a stand of five slots (SetStand), the set's price and rating (SetBuilderPanel),
// the list of every item in rows of three and, once market research is unlocked, the
// recommended sets (SetBuilderLists). Tapping an owned item places it on the stand (always
// sorted by item number), tapping a placed item takes it off, and the sale button asks to put
// the five on sale.
class StoreSetOnigiriLayer : public engine::Layer, public SetPicker {
public:
    static engine::Ptr<StoreSetOnigiriLayer> create();
    StoreSetOnigiriLayer();
    bool init();
    std::string kind() const override { return "StoreSetOnigiriLayer"; }

    // The per-frame step, forwarded by the shop tab: the tutorial check.
    void update(float dt) override;
    // Shows the balloon of the tutorial step that is due on the set builder, if any.
    void createTutorial();

    // --- the stand ------------------------------------------------------------------------
    // Places item `no` (refused silently when five are placed).
    void onigiriTappedByCell(int no) override { stand_.place(no); }
    // Takes the placed item at `index` off the stand; `no` is not needed and kept for callers.
    void removeOnigiriByStage(int index, int no = 0) { stand_.remove(index); }
    // Replaces the whole stand by the given items (a recommended set).
    void touchedDicision(const std::vector<int>& items) override { stand_.replace(items); }
    // The item numbers on the stand, left to right.
    std::vector<int> placedItems() const { return stand_.placedItems(); }
    // The placed pictures, left to right (valid while they are on the stand).
    const std::vector<engine::Ptr<OnigiriSprite>>& placedSprites() const { return stand_.placedSprites(); }
    // Where slot `index` (0..4) stands, in this layer's space.
    engine::Point slotPosition(int index) const { return stand_.slotPosition(index); }

    // --- price and rating -----------------------------------------------------------------
    int getPrice() const { return SetPricing::priceOf(placedItems()); }
    void setPrice(int price) { panel_.setPrice(price); }
    // 0 unless five items are placed.
    int getStar() const { return SetPricing::starOf(placedItems()); }
    void setStar(int stars) { panel_.setStar(stars); }

    // --- buttons --------------------------------------------------------------------------
    void touchedSale(engine::Node* sender);
    void touchedSale2(engine::Node* sender);
    void menuSaleOKCallback(engine::Node* sender);
    void menuSaleCancelCallback(engine::Node* sender);
    void touchedBack(engine::Node* sender);
    void changeOrderList(engine::Node* sender = nullptr) { lists_.toggle(); }
    bool isItemListShown() const { return lists_.isItemListShown(); }

    // Redraws the recommended rows holding item `no` (the recommended list is built later).
    void refreshOnigiriViewRecommend(int no) { lists_.refreshRecommendRowsWith(no); }
    // The recommended-set list goes here when it exists (hidden while the item list shows).
    void setRecommendList(const engine::Ptr<engine::TableView>& list) { lists_.setRecommendList(list); }

    engine::TableView* itemList() const { return lists_.itemList(); }

    // --- touches --------------------------------------------------------------------------
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // The furthest a list may scroll: the offset that shows its first row at the top (<= 0).
    static float minimumListOffset(engine::TableView* table) { return SetBuilderLists::minimumListOffset(table); }

private:
    // Adds the title and returns the height under it where the stand goes.
    float buildTitle(engine::Size win);
    void buildButtons(engine::Size win);
    // Asks the shop tab for its main screen (with the star show after a sale start) and leaves.
    void showMainScreen(bool saleStarted);
    void updateSaleButton();
    // The set builder's part in the tutorial (StoreSetOnigiriLayerTutorial.cpp).
    friend struct StoreSetOnigiriLayerTutorial;

    SetStand stand_;
    SetBuilderPanel panel_;
    SetBuilderLists lists_;
    engine::Point touchStart_;
    float touchTravel_ = 0;
    TutorialGuide tutorial_;
};
