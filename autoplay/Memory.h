#pragma once

#include <map>
#include <set>
#include <string>

// What the autoplayer remembers from what it has seen: the stars of sets it has read off the
// game, and what the last look through the order list found.
struct Memory {
    std::map<std::string, int> ratings;  // set fingerprint -> stars

    struct Scan {
        bool done = false;
        // The rank badge, 1 (certain) to 4 (never), of each piece not owned that was read;
        // the reading stops at the first certain piece.
        std::map<int, int> ranks;
        // What the list was read with: a scan is stale once a recipe or a lab level changes.
        std::string readWith;
        // The piece with the best odds, the first in the list among equals (0: none).
        int bestItem() const;
        int bestRank() const;
    } scan;

    // Pieces whose order dialog offers no coins to make the research certain.
    std::set<int> noCoinOffer;
};
