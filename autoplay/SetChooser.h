#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/AutoplayOptions.h"
#include "autoplay/GameBook.h"
#include "autoplay/VisitClock.h"
#include "drive/StoreLines.h"

// The set to sell: the one that takes the most money per second until the player collects it
// (a sale over while the player waits is collected at its end, a longer one at the next
// visit), among every set of five made of the six dearest pieces owned, the recommended sets
// the player owns and has unlocked, and the famous combinations it owns. Stars only count once
// the game shows them. The recommended sets rate four stars and the famous ones what they are
// known for; any other set's stars are known once read off the game (the sale confirmation
// shows them), and a set worth trying whose stars could change the choice is tried first.
// Until three different sets have been sold in a day (two daily objectives pay for it), the
// sets sold that day are passed over. A player who ignores stars takes the dearest set and
// never reads a rating.
class SetChooser {
public:
    using Ratings = std::map<std::string, int>;

    struct Choice {
        std::vector<int> items;  // sorted
        bool rateFirst = false;  // read its stars before deciding
    };

    SetChooser(const GameBook& book, const VisitClock& visits, PlayStyle style = {})
        : book_(book), visits_(visits), style_(style)
    {
    }

    // Nothing when no piece is owned.
    std::optional<Choice> choose(const StoreLines& store, double now, const Ratings& ratings, bool mayRate) const;
    // The money a second of the set until it is collected, with `stars` stars.
    double score(const std::vector<int>& items, int stars, const StoreLines& store, double now) const;

    // The set's fingerprint as the game writes it: the numbers sorted, three digits each.
    static std::string key(const std::vector<int>& items);

    static constexpr int kDearestPieces = 6;
    static constexpr int kKindsForObjectives = 3;

private:
    std::vector<std::vector<int>> candidates(const StoreLines& store) const;

    const GameBook& book_;
    const VisitClock& visits_;
    PlayStyle style_;
};
