/*
 * Carries out the spending errands of the player: investing, hiring, buying a recipe and sharing
 * one. Each task's next first checks the save for the result, then whether it has been refused or
 * has waited too long, and only then navigates and presses. Its answer deals with the dialogs
 * these presses open and returns nothing for an overlay it does not know. The two halves
 * communicate through members such as refused_ and shared_, so a deal turned down in a dialog ends
 * the task at the following next.
 */
#include "autoplay/SpendTasks.h"

#include <cstdio>
#include <cstdlib>

#include "autoplay/ListScroll.h"
#include "autoplay/Navigator.h"

namespace {

const char* const kYes = "tmp_btn_yes.png";
const char* const kNo = "tmp_btn_no.png";
// The chart grows for a second after an investment and the level shows half a second later.
constexpr int kChartFrames = 40;

bool owned(const Screen& s, int n)
{
    char key[40];
    std::snprintf(key, sizeof key, "Yugemi_PossessRecipe_1_%03d", n);
    return s.stored(key) == 1;
}

// The level a staff row shows by its picture ("shop_hire_3_1.png"), 0 for a locked row.
int rowLevel(const ScreenNode& cell, const std::string& prefix)
{
    // Searching backwards from position 0 can only match at the start of the text, so this is a
    // test for the prefix.
    const ScreenNode* picture = cell.find([&prefix](const ScreenNode& n) { return n.text.rfind(prefix, 0) == 0; });
    // For "shop_hire_3_1.png" the text after the prefix is "3_1.png", and atoi stops at the
    // underscore and gives 3.
    return picture ? std::atoi(picture->text.c_str() + prefix.size()) : 0;
}

// Opens the card of piece `n` in the recipe book, scrolling to it.
Move openCardInBook(const Screen& s, int n)
{
    // The book has to be open before its list is looked up, so any navigation move goes out first.
    // Each later call starts again from the screen as it then is: scroll, wait or press.
    if (auto way = Navigator::goTo(s, Navigator::Place::RecipeBook)) return *way;
    const ScreenNode* list = ListScroll::list(*Navigator::recipeBook(s));
    if (!list) return Move::wait(Move::kSettleFrames, "waiting for the recipe book");
    if (auto down = ListScroll::towards(*list, n))
        return ListScroll::scroll(*list, *down, "look for piece " + std::to_string(n));
    const ScreenNode* tile = ListScroll::itemTile(*list, n);
    if (!tile) return Move::wait(Move::kSettleFrames, "waiting for the book's rows");
    return Move::pressNode(*tile, "open the card of piece " + std::to_string(n));
}

// The dialogs of investing and hiring: yes when they offer the deal, their only button (which
// closes them) when the money or the coins are short.
std::optional<Move> confirmOrClose(const Screen& s, bool& refused)
{
    // The presence of a no button is what marks a real offer. A yes button alone only closes the
    // dialog, so it is pressed with refused set and the task does not try again. With neither
    // button listed, no move is made.
    if (const ScreenControl* no = s.overlayControl(kNo)) {
        (void)no;
        if (const ScreenControl* yes = s.overlayControl(kYes)) return Move::press(*yes, "confirm", 12);
    } else if (const ScreenControl* only = s.overlayControl(kYes)) {
        refused = true;
        return Move::press(*only, "close: short of money");
    }
    return std::nullopt;
}

}  // namespace

const char* InvestTask::departmentName(bool lab, int department)
{
    static const char* const shop[] = {"店舗拡張", "販売促進", "人員確保", "市場調査"};
    static const char* const labNames[] = {"伝統", "美術", "独創", "味"};
    // The number is 1-based while the tables start at 0; outside 1 to 4 the name is empty. The
    // text has to match the button's label exactly, because InvestTask::next finds the button by
    // it.
    if (department < 1 || department > 4) return "";
    return lab ? labNames[department - 1] : shop[department - 1];
}

std::string InvestTask::name() const
{
    return std::string("invest in ") + (lab_ ? "the lab's " : "the shop's ") + departmentName(lab_, department_);
}

Move InvestTask::next(const Screen& s)
{
    const std::string key =
        std::string(lab_ ? "Yugemi_LevelStudy_" : "Yugemi_LevelStore_") + std::to_string(department_);
    // Checked before anything is pressed, so a task that started at level 2 stops once the save
    // says 3 and does not buy another level.
    if (s.stored(key) > levelBefore_) return Move::done("invested");
    if (refused_) return Move::giveUp("the investment was refused");
    if (auto way = Navigator::goTo(s, lab_ ? Navigator::Place::LabInvest : Navigator::Place::ShopInvest)) return *way;
    const ScreenNode* screen =
        lab_ ? Navigator::labScreen(s, "StoreInvestLayer") : Navigator::shopScreen(s, "StoreInvestLayer");
    const std::string wanted = departmentName(lab_, department_);
    // The name is on a label directly below the menu item, while the press needs the item itself,
    // so the search tests the children and returns the parent.
    const ScreenNode* button = screen->find([&wanted](const ScreenNode& n) {
        if (n.kind != "MenuItem") return false;
        for (const auto& c : n.children)
            if (c->kind == "Label" && c->text == wanted) return true;
        return false;
    });
    if (button)
        if (const ScreenControl* c = s.controlAt(*button)) return Move::press(*c, "press " + wanted);
    return Move::giveUp("the department " + wanted + " cannot be pressed");
}

std::optional<Move> InvestTask::answer(const Screen& s)
{
    const ScreenNode* o = s.overlay();
    if (!o || o->kind != "AlertLayerInvest") return std::nullopt;
    std::optional<Move> m = confirmOrClose(s, refused_);
    // After a yes the chart grows; the tutorial's next balloon comes when it is done.
    if (m && !refused_) m->frames = kChartFrames;
    return m;
}

std::string HireTask::name() const
{
    return std::string("hire the ") + (lab_ ? "lab assistant" : "shop employee") + " of level " +
           std::to_string(level_);
}

Move HireTask::next(const Screen& s)
{
    const long long started = s.stored(lab_ ? "Yugemi_ResearchWorkerSetTime" : "Yugemi_ManageEmployeeSetTime");
    // The first call records the start of work, with -1 meaning not yet recorded. This has to
    // happen before the hire is confirmed, or the new start would be taken for the old one.
    if (startedBefore_ < 0) startedBefore_ = started;
    if (started != startedBefore_ &&
        s.stored(lab_ ? "Yugemi_ResearchWorkerSetLevel" : "Yugemi_ManageEmployeeSetLevel") == level_)
        return Move::done("hired");
    if (refused_) return Move::giveUp("the hire was refused");
    if (auto way = Navigator::goTo(s, lab_ ? Navigator::Place::LabHiring : Navigator::Place::ShopHiring)) return *way;
    const ScreenNode* screen =
        lab_ ? Navigator::labScreen(s, "StoreEmployeeLayer") : Navigator::shopScreen(s, "StoreEmployeeLayer");
    const ScreenNode* list = ListScroll::list(*screen);
    if (!list) return Move::wait(Move::kSettleFrames, "waiting for the staff list");
    const std::string prefix = std::string(lab_ ? "study" : "shop") + "_hire_";
    int lowest = 0, highest = 0;
    for (const ScreenNode* cell : list->findAll([](const ScreenNode& n) { return n.kind == "EmployeeCell"; })) {
        const int level = rowLevel(*cell, prefix);
        // Locked rows and rows scrolled out of view are skipped, so highest covers only rows that
        // can be seen, and a wanted row out of view is scrolled to rather than pressed.
        if (level == 0 || !ListScroll::inView(*list, *cell)) continue;
        if (lowest == 0 || level < lowest) lowest = level;
        highest = std::max(highest, level);
        if (level != level_) continue;
        if (const ScreenNode* hire = cell->findShown("tmp_btn_hire.png"))
            if (const ScreenControl* c = s.controlAt(*hire)) return Move::press(*c, "press hire");
        return Move::giveUp("that row cannot be hired");
    }
    if (highest == 0) return Move::giveUp("no row of the staff list can be hired");
    // True scrolls down the list. With levels 2 to 4 in view, level 5 goes down and level 1 goes
    // up.
    return ListScroll::scroll(*list, level_ > highest, "look for the row");
}

std::optional<Move> HireTask::answer(const Screen& s)
{
    const ScreenNode* o = s.overlay();
    if (!o) return std::nullopt;
    if (o->kind == "AlertLayerEmployee") return confirmOrClose(s, refused_);
    if (o->kind == "AlertLayerExclamation")
        if (const ScreenControl* c = s.overlayControl(kNo)) {
            // Answering no here counts as a refusal, so the next call gives up instead of pressing
            // hire again.
            refused_ = true;
            return Move::press(*c, "keep the one at work");
        }
    return std::nullopt;
}

Move BuyRecipeTask::next(const Screen& s)
{
    if (owned(s, item_)) return Move::done("bought");
    return openCardInBook(s, item_);
}

std::optional<Move> BuyRecipeTask::answer(const Screen& s)
{
    const ScreenNode* o = s.overlay();
    if (!o) return std::nullopt;
    // The ownership test stops a second press on buy if the card is still open after the purchase.
    if (o->kind == "OnigiriDetailLayer" && !owned(s, item_))
        if (const ScreenControl* c = s.overlayControl("study_btn_make_2.png")) return Move::press(*c, "press buy");
    if (o->kind == "AlertLayerEx")
        if (const ScreenControl* c = s.overlayControl(kYes)) return Move::press(*c, "pay the coins", 12);
    return std::nullopt;
}

Move ShareTask::next(const Screen& s)
{
    if (s.stored("Yugemi_DailyIsTweet") == 1) return Move::done("shared");
    // The share's outcome comes back through the activity's callback a frame later.
    if (shared_ && ++waits_ > kShareWaits) return Move::giveUp("the share was not reported as done");
    if (shared_) return Move::wait(Move::kSettleFrames, "waiting for the share to be told");
    return openCardInBook(s, item_);
}

std::optional<Move> ShareTask::answer(const Screen& s)
{
    const ScreenNode* o = s.overlay();
    // Once shared_ is set the card gets no further press, so the picture is shared once per task.
    if (!o || o->kind != "OnigiriDetailLayer" || shared_) return std::nullopt;
    if (const ScreenControl* c = s.overlayControl("title_icon_twitter.png")) {
        shared_ = true;
        return Move::press(*c, "press share");
    }
    return std::nullopt;
}
