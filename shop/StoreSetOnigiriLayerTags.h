#pragma once

// The children of the set builder (StoreSetOnigiriLayer), for the screen, its pieces and
// whoever finds them (the tutorial, the tests). A child's z order equals its tag.
struct StoreSetOnigiriLayerTags {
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
        // The tutorial's "new" badges.
        kTagTutorialBadge = 30,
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
};
