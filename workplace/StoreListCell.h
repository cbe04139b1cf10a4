#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/TableViewCell.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

// A row of three item tiles, shared by the set builder, the recipe book and the lab's order
// list. The tiles take no touches themselves: the owning screen passes its taps to
// menuItemTapped, which finds the tile (or its detail button) under the point.
class StoreListCell : public engine::TableViewCell {
public:
    // Which screen passes a tap.
    enum TapType {
        kTypeRecipeBook = 1,
        kTypeOrderList = 2,
        kTypeNoTaps = 3,
        kTypeSetBuilder = 4,
    };
    // Row styles: with detail buttons (set builder, recipe book) or the lab's order list.
    enum Style {
        kStyleList = 1,
        kStyleOrder = 2,
    };
    enum Tag {
        kTagBackground = 1,
        kTagMenu = 2,
    };
    // Inside a tile (the tile itself is item k of the menu, tagged k + 1).
    enum TileTag {
        kTagNumberBadge = 1,
        kTagText = 2,
        kTagPicture = 3,
        kTagStar = 4,
        kTagDetail = 5,
        kTagRankBadge = 6,
        kTagCoinPrice = 7,
        kTagResearchMark = 8,  // the order list's mark on the item under research
    };
    static constexpr int kTilesPerRow = 3;
    static constexpr float kTileGap = 6;
    // Styles of the item card: 1 only looks, 5 buys with coins.
    static constexpr int kCardLook = 1;
    static constexpr int kCardBuy = 5;

    // Opens the item card of `no` in `style`. `from` is the node the tap came from (the card
    // finds the screen it acts for among its ancestors).
    static void openCard(int no, int style, engine::Node* from = nullptr);

    static engine::Ptr<StoreListCell> create();
    bool init();
    std::string kind() const override { return "StoreListCell"; }

    // Rebuilds the row `row` of `size` in `style`.
    void setStyle(int style, int row, engine::Size size);
    // The tile of item `no` (its frame, badge and what the player may know of it).
    engine::Ptr<engine::MenuItem> setOnigiriStatusLayer(int no, int style);
    // A tap at `point` (window coordinates) on this row, for the screen of `type`.
    void menuItemTapped(engine::Point point, int type, int row);
    // What a tap on item `no` does on the screen of `type`.
    void onigiriTapped(int no, int type);

    engine::Menu* getOnigiriMenu() const;
    // Tile k (0..2) of the row.
    engine::MenuItem* getOnigiriMenuItem(int row, int k) const;
    int row() const { return row_; }
    int style() const { return style_; }

private:
    void addPossessedContent(engine::Node* tile, int no, int style);
    void addUnknownContent(engine::Node* tile, int no, int style);

    int row_ = 0;
    int style_ = kStyleList;
};
