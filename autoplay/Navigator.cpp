/*
 * Finds the way to a place one move at a time, from what a single look shows. where names the
 * present place by the layers under each tab, and goTo compares it with the target: it opens the
 * right tab, goes back out of a sub-screen, and then presses the button that leads in. Nothing is
 * remembered between calls, so the caller makes the move, looks again and asks anew until goTo
 * returns nothing.
 */
#include "autoplay/Navigator.h"

#include <cmath>

namespace Navigator {

namespace {

const char* const kBack = "tmp_btn_back.png";

// The tab buttons show their picture with "_on" while their tab is open.
std::optional<Move> pressTab(const Screen& s, const std::string& stem, const std::string& why)
{
    for (const ScreenControl& c : s.controls())
        if (c.description == stem + ".png" || c.description == stem + "_on.png") return Move::press(c, why);
    return Move::wait(Move::kSettleFrames, "waiting for the tab bar (" + stem + ")");
}

std::optional<Move> pressBack(const Screen& s, const ScreenNode& screen, const std::string& why)
{
    // The back picture is searched inside the given sub-screen and matched to its own control, so
    // a back button elsewhere on the screen is not pressed.
    if (const ScreenNode* back = screen.findShown(kBack))
        if (const ScreenControl* c = s.controlAt(*back)) return Move::press(*c, why);
    return Move::wait(Move::kSettleFrames, "waiting for a back button");
}

const ScreenNode* child(const ScreenNode* parent, const std::string& kind)
{
    // A null parent passes through as null, which lets orderList chain on labScreen even while the
    // lab is not showing.
    if (!parent) return nullptr;
    for (const auto& c : parent->children)
        if (c->kind == kind && c->visible) return c.get();
    return nullptr;
}

}  // namespace

const ScreenNode* shopScreen(const Screen& s, const std::string& kind)
{
    return child(s.tabScreen("StoreLayer"), kind);
}

const ScreenNode* labScreen(const Screen& s, const std::string& kind)
{
    return child(s.tabScreen("StudyLayer"), kind);
}

const ScreenNode* orderList(const Screen& s)
{
    return child(labScreen(s, "StudyMainLayer"), "RecipeLayer");
}

const ScreenNode* recipeBook(const Screen& s)
{
    // The same layer kind serves the order list, but there it sits under StudyMainLayer; here it
    // is the tab's own screen.
    return s.tabScreen("RecipeLayer");
}

std::optional<Place> where(const Screen& s)
{
    if (shopScreen(s, "StoreMainLayer")) return Place::ShopFloor;
    if (shopScreen(s, "StoreSetOnigiriLayer")) return Place::SetBuilder;
    if (shopScreen(s, "StoreInvestLayer")) return Place::ShopInvest;
    if (shopScreen(s, "StoreEmployeeLayer")) return Place::ShopHiring;
    // The order list lies inside StudyMainLayer, so it must be tested before the lab, or the lab
    // would hide it. The invest and employee kinds are looked for under both tabs and are told
    // apart by their parent.
    if (orderList(s)) return Place::OrderList;
    if (labScreen(s, "StudyMainLayer")) return Place::Lab;
    if (labScreen(s, "StoreInvestLayer")) return Place::LabInvest;
    if (labScreen(s, "StoreEmployeeLayer")) return Place::LabHiring;
    if (recipeBook(s)) return Place::RecipeBook;
    return std::nullopt;
}

std::optional<Move> goTo(const Screen& s, Place place)
{
    const std::optional<Place> here = where(s);
    // With no known place, here is empty and equals no target, so the steps below still run.
    if (here == place) return std::nullopt;
    const bool inShop = s.tabScreen("StoreLayer") != nullptr;
    const bool inLab = s.tabScreen("StudyLayer") != nullptr;
    switch (place) {
        case Place::ShopFloor:
        case Place::ShopInvest:
        case Place::ShopHiring:
        case Place::SetBuilder: {
            if (!inShop) return pressTab(s, "main_btn_shop", "to the shop");
            // From a sub-screen the way leads over the floor: going from hiring to investing takes
            // a back press first, then the floor's button on a later call.
            if (here != Place::ShopFloor) {
                for (const char* kind : {"StoreSetOnigiriLayer", "StoreInvestLayer", "StoreEmployeeLayer"})
                    if (const ScreenNode* sub = shopScreen(s, kind))
                        return pressBack(s, *sub, "back to the shop floor");
                return Move::wait(Move::kSettleFrames, "waiting for the shop floor");
            }
            const ScreenNode* floor = shopScreen(s, "StoreMainLayer");
            std::string button = place == Place::ShopInvest   ? "shop_up.png"
                                 : place == Place::SetBuilder ? "shop_btn_make_"
                                                              : "shop_staff_";
            for (const ScreenControl& c : s.controls())
                if (c.description.rfind(button, 0) == 0) {
                    // A control counts only if the floor has a node with the same picture within
                    // half a unit on both axes. A node at x 120.3 matches a control at 120.0, one
                    // at 120.6 does not.
                    const ScreenNode* n = floor->find([&c](const ScreenNode& node) {
                        return node.text == c.description && std::abs(node.x - c.x) < 0.5f &&
                               std::abs(node.y - c.y) < 0.5f;
                    });
                    if (n) return Move::press(c, "open " + button);
                }
            return Move::giveUp("the shop floor has no pressable " + button);
        }
        case Place::Lab:
        case Place::LabInvest:
        case Place::LabHiring:
        case Place::OrderList: {
            if (!inLab) return pressTab(s, "main_btn_study", "to the lab");
            if (here == Place::OrderList) return pressBack(s, *orderList(s), "close the order list");
            if (here != Place::Lab) {
                for (const char* kind : {"StoreInvestLayer", "StoreEmployeeLayer"})
                    if (const ScreenNode* sub = labScreen(s, kind)) return pressBack(s, *sub, "back to the lab");
                return Move::wait(Move::kSettleFrames, "waiting for the lab");
            }
            if (place == Place::Lab) return std::nullopt;
            const ScreenNode* lab = labScreen(s, "StudyMainLayer");
            std::string button = place == Place::LabInvest   ? "shop_up.png"
                                 : place == Place::OrderList ? "study_btn_make"
                                                             : "study_staff_";
            // The prefix study_btn_make also fits names with study_btn_make_2, which are shut out
            // here so that they are not pressed for the order list.
            for (const ScreenControl& c : s.controls())
                if (c.description.rfind(button, 0) == 0 &&
                    c.description.find("study_btn_make_2") == std::string::npos) {
                    const ScreenNode* n = lab->find([&c](const ScreenNode& node) {
                        return node.text == c.description && std::abs(node.x - c.x) < 0.5f &&
                               std::abs(node.y - c.y) < 0.5f;
                    });
                    if (n) return Move::press(c, "open " + button);
                }
            return Move::giveUp("the lab has no pressable " + button);
        }
        case Place::RecipeBook:
            return pressTab(s, "main_btn_recipe", "to the recipe book");
    }
    return std::nullopt;
}

}  // namespace Navigator
