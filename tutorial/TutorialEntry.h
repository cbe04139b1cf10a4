#pragma once

// Where the game opens while a tutorial stage runs: the shell's first tab and the shop's first
// screen, so that the stage's next step finds its screen.
namespace TutorialEntry {

enum class Tab { kShop, kLab, kRecipeBook };
enum class ShopScreen { kMain, kInvest };

// The tab the game opens on: the one where the running stage's next step waits (the shop when
// no stage runs or the stage has no tab of its own).
enum class LabScreen { kMain, kInvest, kHiring };

Tab firstTab();
// The shop tab opens on its investment screen while the recommended-order, staff, shop-investment
// or largest-shop stage waits there; else on the shop floor.
ShopScreen firstShopScreen();
// The lab tab opens on its investment screen while the lab-investment stage waits there, and on
// the hiring screen while the assistant stage waits there; else on the lab itself.
LabScreen firstLabScreen();
// True once the loading tips' locks are lifted (the assistant stage is finished).
bool areLoadingTipsUnlocked();

}  // namespace TutorialEntry
