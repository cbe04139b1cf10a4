#pragma once

// Where the game opens while a tutorial stage runs: the shell's first tab and the shop's first
// screen, so that the stage's next step finds its screen.
namespace TutorialEntry {

enum class Tab { kNone, kShop, kLab, kRecipeBook };
enum class ShopScreen { kMain, kInvest };
enum class LabScreen { kMain, kInvest, kHiring };

Tab firstTab();
ShopScreen firstShopScreen();
// The lab tab opens on its investment screen while the lab-investment stage waits there, and on
// the hiring screen while the assistant stage waits there; else on the lab itself.
LabScreen firstLabScreen();
// True once the loading tips' locks are lifted (the assistant stage is finished).
bool areLoadingTipsUnlocked();

}  // namespace TutorialEntry
