#pragma once

#include <functional>

// The player's money and coins: the one owner of both, over the save store. Every change is
// stored at once; a money gain also adds to the total sales (the leaderboard score). Amounts
// saturate instead of wrapping. The main scene listens to show the counters.
class Wallet {
public:
    struct Listener {
        std::function<void(int money)> moneyChanged;
        std::function<void(int coins)> coinsChanged;
    };
    static void setListener(Listener listener);

    static int money();
    static int coins();
    // Adds `delta` (negative to spend); a gain counts towards the total sales.
    static void addMoney(int delta);
    static void setMoney(int value);
    static void addCoins(int delta);
    static void setCoins(int value);
    // True when the player can pay `price` in money or in coins.
    static bool canPayMoney(int price) { return price >= 0 && money() >= price; }
    static bool canPayCoins(int price) { return price >= 0 && coins() >= price; }
};
