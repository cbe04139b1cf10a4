#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TableView.h"

namespace engine {
class Action;
class FiniteTimeAction;
class Label;
class MenuItem;
}  // namespace engine
class OnigiriSprite;
class StarSprite;

// The set builder: a stand of five slots, the set's price and rating, the list of every item
// in rows of three and, once market research is unlocked, the recommended sets. Tapping an
// owned item places it on the stand (always sorted by item number), tapping a placed item
// takes it off, and the sale button asks to put the five on sale.
class StoreSetOnigiriLayer : public engine::Layer,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    enum Tag {
        kTagBackground = 1,
        kTagTitle = 2,
        kTagBackMenu = 3,
        kTagStand = 4,
        kTagFrame = 5,
        kTagStarBox = 6,
        kTagPriceBox = 7,
        kTagSaleMenu = 8,
        kTagSwitchMenu = 9,
        kTagListTopFrame = 10,
        kTagListBottomFrame = 11,
        kTagItemList = 12,
        kTagRecommendList = 13,
        // Placed items all carry this tag ("20#k" is the k-th placed).
        kTagPlacedItem = 20,
    };
    // Inside the boxes and menus.
    enum InnerTag {
        kTagBackButton = 1,
        kTagSaleButton = 1,
        kTagToRecommendButton = 1,
        kTagToItemsButton = 2,
        kTagStarSprite = 1,
        kTagStarCaption = 2,
        kTagStarQuestion = 3,
        kTagPriceLabel = 1,
        kTagPriceCaption = 2,
        // The cancel badge on a placed item.
        kTagCancelBadge = 1,
    };
    // The action tag of a placed item's movement (stay, make or move).
    static constexpr int kActionTagMovement = 1;

    static engine::Ptr<StoreSetOnigiriLayer> create();
    bool init();
    ~StoreSetOnigiriLayer() override;
    std::string kind() const override { return "StoreSetOnigiriLayer"; }

    // The per-frame step, forwarded by the shop tab: the tutorial check.
    void update(float dt) override;
    void createTutorial();

    // --- the stand ------------------------------------------------------------------------
    // Places item `no` (refused silently when five are placed).
    void onigiriTappedByCell(int no);
    // Takes the placed item at `index` off the stand; `no` is not needed and kept for callers.
    void removeOnigiriByStage(int index, int no = 0);
    // Replaces the whole stand by the given items (a recommended set).
    void touchedDicision(const std::vector<int>& items);
    // The item numbers on the stand, left to right.
    std::vector<int> placedItems() const;
    // The placed pictures, left to right (valid while they are on the stand).
    const std::vector<engine::Ptr<OnigiriSprite>>& placedSprites() const { return placed_; }
    // Where slot `index` (0..4) stands, in this layer's space.
    engine::Point slotPosition(int index) const;

    // --- price and rating -----------------------------------------------------------------
    int getPrice() const;
    void setPrice(int price);
    // 0 unless five items are placed.
    int getStar() const;
    void setStar(int stars);

    // --- buttons --------------------------------------------------------------------------
    void touchedSale(engine::Node* sender);
    void touchedSale2(engine::Node* sender);
    void menuSaleOKCallback(engine::Node* sender);
    void menuSaleCancelCallback(engine::Node* sender);
    void touchedBack(engine::Node* sender);
    void changeOrderList(engine::Node* sender = nullptr);
    bool isItemListShown() const { return itemListShown_; }

    // --- the three movements of a placed item ---------------------------------------------
    static void getSortedOnigiriArray(std::vector<engine::Ptr<OnigiriSprite>>& list);
    static engine::Ptr<engine::Action> getOnigiriStayAnimation();
    engine::Ptr<engine::FiniteTimeAction> getOnigiriMakeAnimation(engine::Point from, engine::Point to);
    engine::Ptr<engine::FiniteTimeAction> getOnigiriRemoveAnimation();
    void onigiriMakeAnimEnded(engine::Node* item);

    // Redraws the recommended rows holding item `no` (the recommended list is built later).
    void refreshOnigiriViewRecommend(int no);
    // The recommended-set list goes here when it exists (hidden while the item list shows).
    void setRecommendList(const engine::Ptr<engine::TableView>& list);

    engine::TableView* itemList() const;

    // --- touches --------------------------------------------------------------------------
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // --- the item list --------------------------------------------------------------------
    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Ptr<engine::TableViewCell> tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    // The furthest a list may scroll: the offset that shows its first row at the top (<= 0).
    static float minimumListOffset(engine::TableView* table);

private:
    void buildStand(engine::Size win);
    void buildFrame(engine::Size win);
    void buildButtons(engine::Size win);
    void buildLists(engine::Size win);
    // A placed picture of item `no` with its cancel badge, not yet moved anywhere.
    engine::Ptr<OnigiriSprite> createPlacedSprite(int no);
    void sortPlaced();
    // Asks the shop tab for its main screen (with the star show after a sale start) and leaves.
    void showMainScreen(bool saleStarted);
    void updateSaleButton();
    engine::Label* priceLabel() const;
    StarSprite* starSprite() const;
    engine::Node* starQuestion() const;

    std::vector<engine::Ptr<OnigiriSprite>> placed_;
    std::vector<engine::Point> slots_;
    bool itemListShown_ = true;
    int itemListRow_ = -1;
    int recommendListRow_ = -1;
    engine::Point touchStart_;
    float touchTravel_ = 0;
    bool clamping_ = false;
};
