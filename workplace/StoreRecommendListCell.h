#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/TableViewCell.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

// A row of the recommended-set list: the set's five tiles, its name, rating and price, and on
// the set builder a decide button that puts the whole set on the stand. Market research
// unlocks the rows one by one; a locked row shows question marks only. The tiles and the
// button take no touches themselves: the owning screen passes its taps to menuItemTapped.
class StoreRecommendListCell : public engine::TableViewCell {
public:
    // Which screen passes a tap.
    enum TapType {
        kTypeSetBuilder = 1,
        kTypeOrderList = 2,
        kTypeNoTaps = 3,
    };
    // Row styles: the set builder's (with the decide button) and the lab's order list.
    enum Style {
        kStyleSetBuilder = 1,
        kStyleOrderList = 2,
    };
    enum Tag {
        kTagBackground = 1,
        kTagLockCover = 2,
        kTagItemMenu = 3,
        kTagName = 4,
        kTagStarBox = 5,
        kTagPriceBox = 6,
        kTagDecideMenu = 7,
        kTagKey = 8,
    };
    // Inside the boxes, the menus and a tile (tile k of the item menu is tagged k + 1).
    enum InnerTag {
        kTagStarSprite = 1,
        kTagStarCaption = 2,
        kTagStarQuestion = 3,
        kTagPriceLabel = 1,
        kTagPriceCaption = 2,
        kTagDecideButton = 1,
        kTagTilePicture = 1,
        kTagTileRankBadge = 2,
        kTagTileResearchMark = 3,  // the order list's mark on the item under research
    };
    static constexpr int kItemsPerSet = 5;
    static constexpr float kTileGap = 6;
    // Card styles: the one for a coin-only item from the lab's list.
    static constexpr int kCardBuyFromOrderList = 6;

    static engine::Ptr<StoreRecommendListCell> create();
    bool init();
    std::string kind() const override { return "StoreRecommendListCell"; }

    // Rebuilds the row of the recommended set of level `row` + 1 in `style`.
    void setStyle(int style, int row, engine::Size size);
    // The set of level `row` + 1, sorted by item number.
    static std::vector<int> getSortedRecommendArray(int row);
    // Whether row `row` is unlocked: market research unlocked and `row` below its level.
    static bool isRowUnlocked(int row);
    // The tile of item `no` in an unlocked row, and the tile of a locked row.
    engine::Ptr<engine::MenuItem> getOnigiriSprite(int no, int style);
    engine::Ptr<engine::MenuItem> getOnigiriQuestionSprite();

    // A tap at `point` (window coordinates) on this row, for the screen of `type`.
    void menuItemTapped(engine::Point point, int type);
    // What a tap on the item at `index` of the sorted set does.
    void onigiriTapped(int index, int type);
    // The decide button: the set builder's stand takes the whole set, if every recipe is owned.
    void dicisionMenuTapped();

    engine::Menu* getOnigiriMenu() const;
    engine::MenuItem* getOnigiriMenuItem(int row, int k) const;
    engine::Menu* getDicisionMenu(int row) const;
    int row() const { return row_; }
    bool isLocked() const;

private:
    void buildTiles(engine::Size size, bool unlocked);
    void buildBoxes(engine::Size size, bool unlocked);
    void buildDecide(engine::Size size, bool unlocked);

    int row_ = 0;
    int style_ = kStyleSetBuilder;
    std::vector<int> items_;
};
