#pragma once

// The tutorial's stages by name, and the progress keys read as steps of them. Step 0 of a
// stage is its state: 0 not armed, 1 armed or running, 2 finished; the other steps are 0 until
// done.
namespace Tutorial {

enum Stage : int {
    kOpening = 1,         // the first sale, the first research and the recipe book
    kCoins = 2,           // objectives, coins and a coin-only recipe
    kLabInvest = 3,       // the first lab investment
    kShopInvest = 4,      // the first shop investment
    kRecommend = 5,       // stars and recommended sets
    kRecommendOrder = 6,  // ordering an item of a recommended set
    kStaff = 7,           // sales promotion and shop staff
    kAssistant = 8,       // a lab assistant paid in coins
    kLargestShop = 10,    // the shop at its largest
    kAllRecipes = 11,     // every recipe owned
};

inline constexpr int kStateStep = 0;
inline constexpr int kNotArmed = 0;
inline constexpr int kArmed = 1;
inline constexpr int kFinished = 2;
// No stage runs.
inline constexpr int kNoStage = 0;

// The opening's own steps: the shop part, the lab part and the recipe-book part.
namespace Opening {
inline constexpr int kSaleConfirmed = 5;
inline constexpr int kResultClosed = 8;
inline constexpr int kShopDone = 9;
inline constexpr int kLastShopStep = 9;
inline constexpr int kFirstLabStep = 101;
inline constexpr int kResearchOrdered = 104;
inline constexpr int kCardClosed = 108;
inline constexpr int kLabDone = 109;
inline constexpr int kFirstBookStep = 201;
inline constexpr int kPresentGiven = 204;
inline constexpr int kBookDone = 205;
}  // namespace Opening

// The stage's state (step 0).
int state(int stage);
// True when `step` of `stage` is done.
bool isDone(int stage, int step);
void markDone(int stage, int step);
// The step is to be played again.
void markUndone(int stage, int step);
// The running stage (Yugemi_TutorialStage); 0 when none runs.
int runningStage();
// True while `stage` is the running stage and armed (not finished).
bool isRunning(int stage);
// True while any stage runs: the running stage is armed.
bool isAnyStageRunning();
// A stage may start when it is armed, its first step is not done and no other stage runs.
bool canStart(int stage, int firstStep);
// Makes `stage` the running one.
void startStage(int stage);
// The running stage is done with: none runs, and the stage is finished for good.
void finishStage(int stage);

}  // namespace Tutorial
