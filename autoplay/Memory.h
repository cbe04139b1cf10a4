#pragma once

#include <map>
#include <string>

// What the autoplayer remembers from what it has seen: the stars of sets it has read off the
// game, and what the last look through the order list found.
struct Memory {
    std::map<std::string, int> ratings;  // set fingerprint -> stars

    struct Scan {
        bool done = false;
        int bestItem = 0;  // the piece with the best odds (first in the list among equals), 0: none
        int bestRank = 0;  // its rank badge, 1 (certain) to 4 (never)
        // What the list was read with: a scan is stale once a recipe or a lab level changes.
        std::string readWith;
    } scan;
};
