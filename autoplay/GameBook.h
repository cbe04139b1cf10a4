#pragma once

#include <array>
#include <string>
#include <vector>

// What the autoplayer knows of the game's content before it plays: the tables the game ships
// (pieces, recommended sets, the shop's and the lab's prices and staff), read from the same
// resource folder, as a player knows them from the screens and the help pages. Its
// reasoning uses them; what it does goes through the screens only.
struct BookItem {
    int number = 0;
    std::string name;
    int star = 0;
    int price = 0;
    int lockType = 1;            // 1 researched, 2 bought with coins
    int cost = 0;                // coins
    std::array<int, 4> needs{};  // the lab level each department must reach
};

struct BookWorker {
    int price = 0;
    double speed = 1;
    int minutes = 0;
    bool paidInCoins = false;
};

struct BookSet {
    std::string name;
    std::vector<int> items;  // sorted
    int stars = 4;           // what the set rates: the recommended sets and the famous ones
};

class GameBook {
public:
    // Reads the tables in `resourceDir`; false with `error` naming the file when one is missing
    // or broken.
    bool load(const std::string& resourceDir, std::string& error);

    int itemCount() const { return static_cast<int>(items_.size()); }
    // Item `n`, 1..itemCount().
    const BookItem& item(int n) const { return items_.at(static_cast<size_t>(n - 1)); }
    const std::vector<BookSet>& recommended() const { return recommended_; }
    // The famous combinations of four and five stars, as a player who has learned the stars
    // knows them (their ratings are still read off the game before they count).
    const std::vector<BookSet>& famous() const { return famous_; }

    // Shop departments 1..4 and lab departments 1..4, levels 1..10: the price of reaching it.
    int shopPrice(int department, int level) const;
    int labPrice(int level) const;
    // Sets one sale sells at a shop-expansion level, and the sale's speed factor at a promotion level.
    int shelfCount(int level) const;
    // The seconds a set takes at a shop-expansion level: the table's, else the game's own.
    int secondsPerSet(int level) const;
    double promotionFactor(int level) const;
    const std::vector<BookWorker>& shopStaff() const { return shopStaff_; }
    const std::vector<BookWorker>& labAssistants() const { return labAssistants_; }

    static constexpr int kTopLevel = 10;

private:
    std::vector<BookItem> items_;
    std::vector<BookSet> recommended_;
    std::vector<BookSet> famous_;
    // [department 0..3][level 1..10]; promotion factors and shelf counts by level.
    std::array<std::array<int, kTopLevel + 1>, 4> shopPrices_{};
    std::array<int, kTopLevel + 1> labPrices_{};
    std::array<int, kTopLevel + 1> shelfCounts_{};
    std::array<int, kTopLevel + 1> shelfSeconds_{};  // 0: the game's own table
    std::array<double, kTopLevel + 1> promotion_{};
    std::vector<BookWorker> shopStaff_;
    std::vector<BookWorker> labAssistants_;
};
