#pragma once

#include <map>
#include <string>
#include <vector>

// What must hold of a save file after any kill: the database is sound, and the game's state in
// it is possible. Read straight from the file (read-only), the way the next start will see it.
struct SaveSnapshot {
    bool opened = false;
    std::string integrity;                  // "ok" when sound
    std::map<std::string, long long> ints;  // every integer and boolean entry by key
};

SaveSnapshot readSave(const std::string& path);
// The broken invariants of a snapshot, one line each; empty when all hold.
std::vector<std::string> brokenInvariants(const SaveSnapshot& save);
