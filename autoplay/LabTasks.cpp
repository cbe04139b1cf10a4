/*
 * Plays the lab's two research errands, one Move per look at the screen. Receiving walks to the
 * lab and presses through the finished book. Ordering walks to the order list, reads the rank
 * badges into seen_ while scrolling down, stores the finished scan in the shared Memory, lets
 * decide_ pick an order and then opens that piece's card. The dialogs that follow are handled by
 * answer, while next recognises the end by the running research in the store.
 */
#include "autoplay/LabTasks.h"

#include <cstdio>
#include <cstdlib>

#include "autoplay/Forecast.h"
#include "autoplay/ListScroll.h"
#include "autoplay/Navigator.h"

namespace {

const char* const kYes = "tmp_btn_yes.png";
const char* const kNo = "tmp_btn_no.png";
// The book's two seconds before it shows its outcome.
constexpr int kBookFrames = 60;

bool owned(const StoreLines& store, int n)
{
    char key[40];
    std::snprintf(key, sizeof key, "Yugemi_PossessRecipe_1_%03d", n);
    return store.number(key) == 1;
}

// The rank badge "study_per_%d.png" on a tile, 0 when it has none.
int rankBadge(const ScreenNode& tile)
{
    const ScreenNode* badge =
        tile.find([](const ScreenNode& n) { return n.visible && n.text.rfind("study_per_", 0) == 0; });
    // The prefix study_per_ is 10 characters long, so for study_per_3.png the number is read from
    // "3.png" and gives 3.
    return badge ? std::atoi(badge->text.c_str() + 10) : 0;
}

}  // namespace

Move ReceiveResearchTask::next(const Screen& s)
{
    if (!Forecast::researchRunning(s.store())) return Move::done("research closed");
    if (Forecast::researchLeft(book_, s.store(), s.time()) > 0) return Move::giveUp("the research is not finished");
    if (auto way = Navigator::goTo(s, Navigator::Place::Lab)) return *way;
    const ScreenNode* lab = Navigator::labScreen(s, "StudyMainLayer");
    // The first picture in this order that is shown and has a control is pressed. The 60 frames
    // that follow last 2.5 s at 24 a second, longer than the book's two seconds.
    for (const char* picture : {"study_btn_get.png", "study_book_success.png", "study_book.png"})
        if (const ScreenNode* n = lab->findShown(picture))
            if (const ScreenControl* c = s.controlAt(*n))
                return Move::press(*c, std::string("press ") + picture, kBookFrames);
    return Move::wait(Move::kSettleFrames, "waiting for the book");
}

std::string ResearchTask::name() const
{
    if (order_) return "order piece " + std::to_string(order_->item) + (order_->withCoins ? " with coins" : "");
    return "look through the order list";
}

std::string ResearchTask::scanSignature(const StoreLines& store)
{
    std::string sig;
    for (const auto& [key, value] : store.values())
        if ((key.rfind("Yugemi_PossessRecipe_1_", 0) == 0 && value == "1") || key.rfind("Yugemi_LevelStudy_", 0) == 0 ||
            key == "Yugemi_TutorialProgress_6_0")
            sig += key + "=" + value + ";";
    return sig;
}

Move ResearchTask::next(const Screen& s)
{
    const bool running = Forecast::researchRunning(s.store());
    // This test precedes the plain running test, since the task's own order also counts as a
    // running research and must end as done, not as given up.
    if (order_ && running && s.stored("Yugemi_StudyRecipeNo") == order_->item) return Move::done("research ordered");
    if (running) return Move::giveUp("a research is running");
    if (declined_) return Move::giveUp("the order dialog offered no coins");
    if (auto way = Navigator::goTo(s, Navigator::Place::OrderList)) return *way;
    const ScreenNode* list = ListScroll::list(*Navigator::orderList(s));
    if (!list || !list->findKind("StoreListCell")) {
        if (const ScreenControl* grid = s.control("study_btn_reco_2.png")) return Move::press(*grid, "show the grid");
        return Move::wait(Move::kSettleFrames, "waiting for the order list");
    }
    // The old scan is reused only while its signature still matches, but decide_ runs again
    // because the store's other values may have moved since.
    if (!order_ && memory_.scan.done && memory_.scan.readWith == scanSignature(s.store())) {
        // Nothing has changed since the list was last read through.
        order_ = decide_(memory_.scan, s.store());
        if (!order_) return Move::giveUp("no research worth ordering");
    }
    if (!order_) return scan(s, *list);
    // towards also returns nothing when no tile is built, which is why the tile is still checked
    // for null before the press.
    if (auto down = ListScroll::towards(*list, order_->item))
        return ListScroll::scroll(*list, *down, "look for piece " + std::to_string(order_->item));
    const ScreenNode* tile = ListScroll::itemTile(*list, order_->item);
    if (!tile) return Move::wait(Move::kSettleFrames, "waiting for the list's rows");
    return Move::pressNode(*tile, "open the card of piece " + std::to_string(order_->item));
}

Move ResearchTask::scan(const Screen& s, const ScreenNode& list)
{
    // The list is read from its top, as it opens.
    if (lastSeen_ == 0)
        if (auto down = ListScroll::towards(list, 1); down && !*down)
            return ListScroll::scroll(list, false, "back to the list's top");
    for (const ScreenNode* tile : list.findAll([](const ScreenNode& n) { return ListScroll::tileNumber(n) > 0; })) {
        if (!ListScroll::inView(list, *tile)) continue;
        const int n = ListScroll::tileNumber(*tile);
        if (n > book_.itemCount()) continue;
        lastSeen_ = std::max(lastSeen_, n);
        // A tile without a badge yields rank 0 and is left out of seen_, so bestRank sees real
        // ranks only.
        if (!owned(s.store(), n) && book_.item(n).lockType == 1)
            if (const int rank = rankBadge(*tile)) seen_[n] = rank;
    }
    // The list runs in number order: the first certain piece is the pick once every piece
    // before it has been in view.
    Memory::Scan read{true, seen_, scanSignature(s.store())};
    // Reading ends at a rank 1 piece or at the last number of the book; with seen_ holding 4 at
    // rank 3 and 9 at rank 1, it stops and bestItem is 9.
    const bool finished = read.bestRank() == 1 || lastSeen_ >= book_.itemCount();
    if (!finished) return ListScroll::scroll(list, true, "read the odds further down");

    memory_.scan = read;
    order_ = decide_(memory_.scan, s.store());
    if (!order_) return Move::giveUp("no research worth ordering");
    return Move::wait(0, "chose piece " + std::to_string(order_->item));
}

// Answers the dialogs that open after the card is pressed. An empty result means that this task
// has no press for the overlay, as before an order has been chosen.
std::optional<Move> ResearchTask::answer(const Screen& s)
{
    const ScreenNode* o = s.overlay();
    if (!o || !order_) return std::nullopt;
    if (o->kind == "OnigiriDetailLayer") {
        if (const ScreenControl* c = s.overlayControl("study_btn_make.png")) return Move::press(*c, "order it");
        return std::nullopt;
    }
    if (o->kind == "AlertLayerOrderRecipe") {
        if (order_->withCoins) {
            if (const ScreenControl* c = s.overlayControl("study_btn_coin.png"))
                return Move::press(*c, "make it certain with coins");
            // Without the coins it would be a research that cannot succeed.
            declined_ = true;
            // The piece is noted in the shared Memory as well, since declined_ lasts no longer
            // than this task and only makes its next call give up.
            memory_.noCoinOffer.insert(order_->item);
            if (const ScreenControl* c = s.overlayControl(kNo)) return Move::press(*c, "decline: no coin option");
            return std::nullopt;
        }
        if (const ScreenControl* c = s.overlayControl(kYes)) return Move::press(*c, "confirm the order", 12);
    }
    if (o->kind == "AlertLayerExclamation")
        if (const ScreenControl* c = s.overlayControl(kNo)) return Move::press(*c, "keep the running research");
    if (o->kind == "AlertLayerEx" && order_->withCoins)
        if (const ScreenControl* c = s.overlayControl(kYes)) return Move::press(*c, "pay the coins", 12);
    return std::nullopt;
}
