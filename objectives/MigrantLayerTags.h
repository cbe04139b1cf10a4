#pragma once

// The children of the reward tab (MigrantLayer), for the screen and whoever finds them (the
// tests, scripts). A child's z order equals its tag.
struct MigrantLayerTags {
    enum Tag {
        kTagBackground = 1,
        kTagPaper = 2,
        kTagScroll = 3,
        kTagTopRoller = 200,
        kTagBottomRoller = 201,
    };
    // The page the scroll view shows, told apart by its tag, and the buttons on each.
    enum PageTag {
        kTagAppDriverPage = 4,
        kTagRewardMenu = 5,
    };
    enum ButtonTag {
        kTagAppDriverButton = 100,      // on the second wall's page
        kTagTapJoyButton = 101,         // on the reward menu: the first wall
        kTagAppDriverMenuButton = 102,  // on the reward menu: the second wall's page
    };
};
