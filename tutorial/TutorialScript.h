#pragma once

#include <string>
#include <string_view>
#include <vector>

// The tutorial's stages as tables: which step of which screen or dialog is due given the save
// store and what the screen reports of itself, and what each of its balloons says and points at.
// The screens ask here and draw; they keep only their tap counter and their step handlers.

// Where a step is shown.
enum class TutorialPlace {
    kShopFloor,
    kSetBuilder,
    kSaleConfirmation,
    kSaleResult,
    kMoneyPresent,  // the sale result dressed as a present of money
    kLab,
    kOrderList,
    kOrderCard,
    kOrderDialog,
    kNewRecipeCard,
    kRecipeBook,
    kItemCard,
    // --- staff, assistants and the finale ---
    kShopInvest,    // the shop's investment screen
    kInvestDialog,  // the investment dialog in its two-button form
    kShopHiring,    // the shop's hiring screen
    kLabHiring,     // the lab's assistant hiring screen
    kHiringDialog,  // the hiring dialog in its two-button form
    // --- the coins, investment and recommended-order stages ---
    kLabInvest,      // the lab's investment screen
    kRecipePresent,  // the recipe present of the recommend stage
};

// The control a balloon points at, by name; the locator in the screen's tutorial file says
// where it is on that screen. The controls the stages share are named below; a step may point
// at another control of its screen by giving it a name of its own in the step's line and in
// that screen's locator alike (TutorialControl{"share button"}), with nothing to add here.
struct TutorialControl {
    std::string_view name;

    constexpr bool operator==(const TutorialControl&) const = default;
};

namespace TutorialControls {
inline constexpr TutorialControl kNone{};
// The shop floor and the top bar.
inline constexpr TutorialControl kMakeButton{"make button"};
inline constexpr TutorialControl kCollectButton{"collect button"};
inline constexpr TutorialControl kStaffButton{"staff button"};
inline constexpr TutorialControl kStaffTimeSign{"staff time sign"};  // the hired staff member's time
inline constexpr TutorialControl kTaskButton{"task button"};         // the top bar's task button
// The shop floor's or the lab's investment button.
inline constexpr TutorialControl kInvestButton{"invest button"};
// The tab bar.
inline constexpr TutorialControl kLabTab{"lab tab"};
inline constexpr TutorialControl kRecipeTab{"recipe tab"};
// The set builder's and the lists' tiles and buttons.
inline constexpr TutorialControl kFirstRowFirstTile{"first row first tile"};
inline constexpr TutorialControl kFirstRowSecondTile{"first row second tile"};
inline constexpr TutorialControl kSellButton{"sell button"};
// The order list's or the set builder's switch to the recommended sets.
inline constexpr TutorialControl kRecommendSwitch{"recommend switch"};
// The decide button of the set builder's first recommended set.
inline constexpr TutorialControl kFirstSetDecideButton{"first set decide button"};
// The order list's tile of the coins stage's coin-only item.
inline constexpr TutorialControl kCoinItemTile{"coin item tile"};
// The order list's tile of the item the recommended-order stage orders.
inline constexpr TutorialControl kRecommendOrderTile{"recommend order tile"};
// The lab.
inline constexpr TutorialControl kOrderButton{"order button"};
inline constexpr TutorialControl kBook{"book"};
inline constexpr TutorialControl kReceiveButton{"receive button"};
inline constexpr TutorialControl kAssistantButton{"assistant button"};
// The investment screen: its "販売促進" and "人員確保" departments, the department the stage
// raises, and (as on every screen with a header) its back button.
inline constexpr TutorialControl kPromotionButton{"promotion button"};
inline constexpr TutorialControl kStaffingButton{"staffing button"};
inline constexpr TutorialControl kGuidedDepartment{"guided department"};
inline constexpr TutorialControl kBackButton{"back button"};
// The hiring screen: the first row's hire button, and that of the first assistant paid in
// coins (else the first row's).
inline constexpr TutorialControl kFirstHireButton{"first hire button"};
inline constexpr TutorialControl kCoinHireButton{"coin hire button"};
// The dialogs: the OK, yes or order button, the whole window, and the item card's buy button.
inline constexpr TutorialControl kDialogButton{"dialog button"};
inline constexpr TutorialControl kWholeWindow{"whole window"};
inline constexpr TutorialControl kBuyButton{"buy button"};
}  // namespace TutorialControls

// What showing a balloon does besides the balloon; the screen that shows it carries it out.
enum class TutorialEffect {
    kNone,
    kOpenPromotionAndStaffing,  // the shop's "販売促進" and "人員確保" departments open, with badges
    kOpenShopStaff,             // the shop floor's staff button opens, with a badge
    kOpenLabAssistant,          // the lab's assistant button opens, with a badge
    kRecommendBadges,           // the set builder's recommended-list switch and rating get badges
};

enum class TutorialLineKind {
    kTalk,         // tap anywhere; closing it only lets the next balloon of the series come
    kTapAnywhere,  // tap anywhere; closing it runs the step's handler
    kSpotlight,    // a copy of the control's picture over it; its tap runs the step's handler
    kOutline,      // an outline round the control, whose own picture shows through; same tap
};

// One balloon of a step.
struct TutorialLine {
    const char* text = nullptr;  // null: no text (a pure pointer, used on dialogs)
    TutorialLineKind kind = TutorialLineKind::kTalk;
    TutorialControl control = TutorialControls::kNone;
    const char* picture = nullptr;  // the copy of the control
    float pictureScale = 1;         // the copy's scale: that at which the screen draws the control
    int position = 1;               // the balloon's place: 0 top, 1 middle, 2 low, 3 above the tab bar
    bool pointerBelow = true;
    bool confetti = false;
    TutorialControl arrowAt = TutorialControls::kNone;  // a blue arrow points at this control
    TutorialEffect effect = TutorialEffect::kNone;

    // Whether the balloon's tap runs the step's handler.
    bool runsHandler() const { return kind != TutorialLineKind::kTalk; }
};

// What a step needs of its screen beyond the store (all that are set must hold).
namespace TutorialNeed {
enum : unsigned {
    kNoSale = 1u << 0,                    // no sale is stored
    kSaleLongerThanShortening = 1u << 1,  // a sale runs with more than the shortened time left
    kSaleRunning = 1u << 2,               // a sale runs
    kSaleOver = 1u << 3,                  // a stored sale whose time is up
    kFewerThanFivePieces = 1u << 4,
    kFivePieces = 1u << 5,
    kFirstRowShown = 1u << 6,  // the list's first row is built
    kNoResearch = 1u << 7,     // no research is stored
    kResearchLongerThanShortening = 1u << 8,
    kResearchRunning = 1u << 9,
    kResearchOver = 1u << 10,
    kReceiveShown = 1u << 11,      // the lab's receive button is visible
    kOrderListClosed = 1u << 12,   // the lab's order list is not open
    kChartSettled = 1u << 13,      // no investment's chart is growing
    kPointable = 1u << 14,         // the screen has what the stage points at next
    kNothingToPoint = 1u << 15,    // it has not: the stage cannot go on there
    kAllRecipesOwned = 1u << 16,   // every recipe of the catalogue is owned
    kDepartmentRaised = 1u << 17,  // the guided department is above level 1 and its chart has grown
    kCoinItemLeft = 1u << 18,      // the coins stage's coin-only item is there to be bought
    kNoCoinItem = 1u << 19,
    kListNotScrolled = 1u << 20,    // the order list has not been scrolled for the stage
    kListScrolling = 1u << 21,      // the order list is scrolling to the stage's item
    kListScrolled = 1u << 22,       // the order list has scrolled there and the item's tile is built
    kRecommendShown = 1u << 23,     // the order list shows its recommended sets, the first row built
    kRecommendItemLeft = 1u << 24,  // a recommended set has an item to order for the stage
    kNoRecommendItem = 1u << 25,
    kChartGrowing = 1u << 26,  // an investment's chart is growing
};
}  // namespace TutorialNeed

// What a screen reports of itself when it asks for its due step.
struct TutorialFacts {
    bool saleStored = false;
    float saleLeft = 0;  // seconds left of the stored sale
    int piecesChosen = 0;
    bool firstRowShown = false;
    bool researchStored = false;
    float researchLeft = 0;
    bool receiveShown = false;
    bool orderListOpen = false;
    bool chartGrowing = false;
    // The screen has the control its stage needs next (a department that can be raised, a row
    // that can be hired); false only where the data leaves nothing to point at.
    bool pointable = true;
    bool allRecipesOwned = false;
    bool departmentRaised = false;
    bool coinItemLeft = false;
    enum class Scroll { kNotYet, kScrolling, kDone } listScroll = Scroll::kNotYet;
    bool coinItemTileShown = false;
    bool recommendShown = false;
    bool recommendItemLeft = false;
};

// A step's condition on its own present (Yugemi_TutorialPresent_<stage>_<step>).
enum class TutorialPresentNeed { kAny, kNotGiven, kGiven };

// One step of a stage on one screen; a step that looks different by the screen's state has a
// row for each state, told apart by `variant` (the handler's last number where it has one).
struct TutorialStep {
    int stage = 0;
    int step = 0;
    int variant = 0;
    TutorialPlace place = TutorialPlace::kShopFloor;
    int after = 0;  // the step that must be done first; 0 for the stage's first step
    int until = 0;  // shown while this step is not done; 0: the step itself
    unsigned needs = 0;
    bool startsStage = false;  // the stage's first step: it makes the stage the running one
    bool endsWait = false;     // acts even while a balloon shows: it ends a "・・・" wait, with no balloon
    TutorialPresentNeed present = TutorialPresentNeed::kAny;
    std::vector<TutorialLine> lines;  // a series of talks; the last line carries the handler

    int shownUntil() const { return until ? until : step; }
};

namespace TutorialScript {

// Seconds a shortened sale or research has left.
inline constexpr int kShortenedSeconds = 3;

// Every step of every stage that has a table, in the order the screens go through them.
const std::vector<TutorialStep>& allSteps();
// The first step of `place` whose conditions hold; null when none is due. While a balloon is
// already shown only a step that ends a wait can be due.
const TutorialStep* dueStep(TutorialPlace place, const TutorialFacts& facts, bool balloonShown);
// The step a dialog points for, when it is built (dialogs report nothing of themselves).
const TutorialStep* dueDialogStep(TutorialPlace place);
// Whether the screen's state meets `needs`.
bool meets(unsigned needs, const TutorialFacts& facts);
// The balloon for the `count`-th call of a series (from 1; the last line repeats).
const TutorialLine& lineFor(const TutorialStep& step, int count);
// The line's text as shown: counts like "(残り：%d個)" filled from the facts.
std::string textOf(const TutorialLine& line, const TutorialFacts& facts);

}  // namespace TutorialScript

// The steps of each stage, defined beside its table (Stage<N>Script.cpp).
const std::vector<TutorialStep>& stageOneSteps();
const std::vector<TutorialStep>& stageTwoSteps();
const std::vector<TutorialStep>& stageThreeSteps();
const std::vector<TutorialStep>& stageFourSteps();
const std::vector<TutorialStep>& stageFiveSteps();
const std::vector<TutorialStep>& stageSixSteps();
const std::vector<TutorialStep>& stageSevenSteps();
const std::vector<TutorialStep>& stageEightSteps();
const std::vector<TutorialStep>& stageTenSteps();
const std::vector<TutorialStep>& stageElevenSteps();
