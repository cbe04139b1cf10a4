#pragma once

// The children of the shop's main screen (StoreMainLayer), for the screen, its pieces and
// whoever finds them (the tutorial, the tests). A child's z order equals its tag.
struct StoreMainLayerTags {
    enum Tag {
        kTagCounterBack = 1,
        kTagPerson = 2,
        kTagCounter = 3,
        kTagLevelSign = 4,
        kTagShopName = 5,
        kTagSteam = 9,  // one per item ("9#k")
        kTagItemMenu = 10,
        kTagGuest = 20,  // guests 0 and 1 are 20 and 21
        kTagSoldOut = 30,
        kTagTimer = 31,
        kTagMenu = 32,
        kTagInvestKey = 33,
        kTagStaffKey = 34,
        kTagStaffTimer = 35,
        kTagStaffHome = 36,
        kTagStar = 40,  // stars 40..44, left to right
        kTagCoinParticle = 50,
        kTagTutorialBadge = 60,  // the tutorial's "new" badge on a button it opens
    };
    // Inside the menu (kTagMenu).
    enum MenuTag {
        kTagInvestButton = 1,
        kTagStaffButton = 2,
        kTagMakeButton = 3,
        kTagCollectButton = 4,
        kTagRegister = 5,
    };
    static constexpr int kGuestCount = 2;
};
