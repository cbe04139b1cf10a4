#pragma once

#include "catalogue/OnigiriData.h"

// The choices the item card makes in the save store: the research candidate (with the running
// research's item parked while the player looks at another item's order card) and the coin-only
// recipe offered for purchase. Plain store rules, tested without any screen.
class RecipeOrder {
public:
    // Lock types of the catalogue: researched in the lab, or bought with coins only.
    static constexpr int kLockTypeResearch = lockTypeNumber(LockType::kResearch);
    static constexpr int kLockTypeCoins = lockTypeNumber(LockType::kCoins);

    // Whether `no` is an item of the catalogue (1..N).
    static bool isItem(int no);
    static bool isPossessed(int no);
    static int lockType(int no);
    // The coins that buy a coin-only recipe (its COST).
    static int purchasePrice(int no);

    // The order card of `no` makes it the research candidate. A running research's item is
    // parked first (only once: an item already parked is the running one and stays).
    static void chooseForResearch(int no);
    // Every way of backing out: the parked item, if any, is the candidate again.
    static void restoreParked();
    // The player declined an order: with no research running the candidate is forgotten,
    // else the parked item comes back.
    static void cancelOrder();

    // The buy button's card remembers the item offered for purchase.
    static void chooseForPurchase(int no);
    static void cancelPurchase();

    enum class Purchase {
        kBought,
        kNothing,    // no coin-only item not yet owned is on offer
        kCoinsShort  // the player holds fewer coins than it costs
    };
    // Buys the item on offer: takes exactly its COST in coins and marks the recipe owned.
    // Nothing is taken unless the recipe is given.
    static Purchase purchase();
    // The item that purchase() would buy, or 0.
    static int itemOnOffer();
};
