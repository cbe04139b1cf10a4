#pragma once

// Where the game opens while a tutorial stage runs: the shell's first tab and the shop's first
// screen, so that the stage's next step finds its screen.
namespace TutorialEntry {

enum class Tab { kNone, kShop, kLab, kRecipeBook };
enum class ShopScreen { kMain, kInvest };

Tab firstTab();
ShopScreen firstShopScreen();
// True once the loading tips' locks are lifted (the assistant stage is finished).
bool areLoadingTipsUnlocked();

}  // namespace TutorialEntry
