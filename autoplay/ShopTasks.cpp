/*
 * Plays two shop jobs, collecting a sale and putting a set on the stand, one move for each look at
 * the game. Each next() compares the fresh screen and save with the goal and returns the first
 * move still needed, so a touch that had no effect is simply chosen again. BuildSetTask::answer()
 * deals with the dialogs that pressing sell brings up. It can confirm a sale or, in rate-only
 * mode, note the stars and decline.
 */
#include "autoplay/ShopTasks.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "autoplay/Forecast.h"
#include "autoplay/ListScroll.h"
#include "autoplay/Navigator.h"
#include "autoplay/SetChooser.h"

namespace {

const char* const kYes = "tmp_btn_yes.png";
const char* const kNo = "tmp_btn_no.png";
// The collect button's 1.05 s before the result opens.
constexpr int kCollectFrames = 30;

// The piece number of an item picture "o_%03d.png", 0 for any other picture.
int pieceNumber(const std::string& picture)
{
    // "o_007.png" has exactly 9 characters, and atoi stops at the dot, giving 7.
    if (picture.size() != 9 || picture.rfind("o_", 0) != 0) return 0;
    return std::atoi(picture.c_str() + 2);
}

}  // namespace

Move CollectSaleTask::next(const Screen& s)
{
    if (!Forecast::saleRunning(s.store())) return Move::done("collected");
    const long long start = s.stored("Yugemi_StoreOnigiriSetTime");
    // Zero means no sale has been noted yet. The start time identifies the sale, so a new one
    // begun in the meantime is not collected by mistake.
    if (saleStart_ == 0) saleStart_ = start;
    if (start != saleStart_) return Move::done("collected, and another sale started");
    if (auto way = Navigator::goTo(s, Navigator::Place::ShopFloor)) return *way;
    // Used without a null check: this relies on goTo() returning a move until the shop floor is
    // open.
    const ScreenNode* floor = Navigator::shopScreen(s, "StoreMainLayer");
    if (const ScreenNode* get = floor->findShown("shop_btn_get.png"))
        if (const ScreenControl* c = s.controlAt(*get)) return Move::press(*c, "press collect", kCollectFrames);
    // Without a collect button to press, the register is tried; the prefix matches its picture at
    // any level.
    for (const ScreenControl& c : s.controls())
        if (c.description.rfind("regi_lv", 0) == 0) return Move::press(c, "press the register", kCollectFrames);
    return Move::wait(Move::kSettleFrames, "waiting for the sold-out counter");
}

BuildSetTask::BuildSetTask(std::vector<int> items, bool rateOnly, Memory& memory, long long salesBefore)
    : items_(std::move(items)), rateOnly_(rateOnly), memory_(memory), salesBefore_(salesBefore)
{
    std::sort(items_.begin(), items_.end());
}

std::string BuildSetTask::name() const
{
    return (rateOnly_ ? "read the stars of " : "sell ") + SetChooser::key(items_);
}

Move BuildSetTask::next(const Screen& s)
{
    // The finished checks must come before the running-sale check. Once this task's own sale is
    // confirmed a sale is running, and the task would otherwise give up on its own success.
    if (!rateOnly_ && s.stored("Yugemi_SalesCount") > salesBefore_) return Move::done("on sale");
    if (rateOnly_ && rated_) return Move::done("stars read");
    if (!rateOnly_ && Forecast::saleRunning(s.store())) return Move::giveUp("a sale is running");
    if (auto way = Navigator::goTo(s, Navigator::Place::SetBuilder)) return *way;
    const ScreenNode* builder = Navigator::shopScreen(s, "StoreSetOnigiriLayer");

    // The stand: what is on it against what is wanted.
    std::map<int, int> wanted;
    // Counts, not just numbers, are compared because pieces may repeat: 3, 3, 7, 7, 7 is wanted as
    // two of 3 and three of 7.
    for (int n : items_) ++wanted[n];
    std::map<int, int> placed;
    std::vector<const ScreenNode*> pieces;
    for (const auto& c : builder->children)
        if (c->kind == "OnigiriSprite" && c->visible && pieceNumber(c->text) > 0) {
            ++placed[pieceNumber(c->text)];
            pieces.push_back(c.get());
        }
    for (const ScreenNode* piece : pieces) {
        const int n = pieceNumber(piece->text);
        // Surplus comes off before anything is added. With three of 3 placed and two wanted, one
        // is taken off and the next look counts again. Looking up an unwanted piece adds it to
        // wanted with a count of 0, which the loop below skips.
        if (placed[n] > wanted[n]) return Move::pressNode(*piece, "take " + std::to_string(n) + " off the stand");
    }
    for (const auto& [n, count] : wanted) {
        if (placed[n] >= count) continue;
        const ScreenNode* list = ListScroll::list(*builder);
        if (!list || !list->findKind("StoreListCell")) {
            // Without piece cells the builder is not showing the piece list, so this button is
            // pressed to bring it back.
            if (const ScreenControl* back = s.control("study_btn_reco_2.png"))
                return Move::press(*back, "show the piece list");
            return Move::wait(Move::kSettleFrames, "waiting for the piece list");
        }
        // Scrolling goes on over several looks until no direction is returned; only then is the
        // tile looked up.
        if (auto down = ListScroll::towards(*list, n))
            return ListScroll::scroll(*list, *down, "look for piece " + std::to_string(n));
        const ScreenNode* tile = ListScroll::itemTile(*list, n);
        if (!tile) return Move::wait(Move::kSettleFrames, "waiting for the list's rows");
        return Move::pressNode(*tile, "put " + std::to_string(n) + " on the stand");
    }
    // Reached only when the stand holds exactly the wanted pieces. Rate-only mode presses sell as
    // well, since the stars appear in the confirmation.
    if (const ScreenControl* sell = s.control("shop_btn_sell.png")) return Move::press(*sell, "press sell");
    return Move::wait(Move::kSettleFrames, "waiting for the sale button");
}

std::optional<Move> BuildSetTask::answer(const Screen& s)
{
    const ScreenNode* o = s.overlay();
    if (!o) return std::nullopt;
    if (o->kind == "AlertLayerSales") {
        // The confirmation shows the stars of the set the stand holds, which the game has just
        // written beside it.
        std::vector<int> work;
        // The key is built from the pieces the game has stored, not from items_, so the stars are
        // filed under the set they belong to.
        for (int i = 1; i <= 5; ++i)
            work.push_back(static_cast<int>(s.stored("Yugemi_StoreWorkOnigiriNo_" + std::to_string(i))));
        memory_.ratings[SetChooser::key(work)] = static_cast<int>(s.stored("Yugemi_StoreWorkOnigiriPopularity"));
        // Set for real sales too, but only rate-only mode ends on it. It is set before the button
        // is found, so the stars are kept even if the press has to wait.
        rated_ = true;
        const ScreenControl* c = s.overlayControl(rateOnly_ ? kNo : kYes);
        if (c) return Move::press(*c, rateOnly_ ? "decline: stars read" : "confirm the sale", 12);
        return Move::wait(Move::kSettleFrames, "waiting for the confirmation's buttons");
    }
    if (o->kind == "AlertLayerExclamation") {
        // Replacing the running sale would lose its takings.
        if (const ScreenControl* c = s.overlayControl(kNo)) return Move::press(*c, "keep the running sale");
    }
    // Other dialogs, and a warning whose "no" button is not listed, are left to the caller.
    return std::nullopt;
}
