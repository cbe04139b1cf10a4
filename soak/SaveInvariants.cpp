/*
 * Loads a save database into a plain snapshot, then judges the snapshot without touching the file
 * again. Failures while reading are not reported by readSave itself; they stay visible in the
 * snapshot's fields, and brokenInvariants turns them into lines.
 */
#include "soak/SaveInvariants.h"

#include <sqlite3.h>

namespace {

// A missing key reads as the fallback, so an entry that was never written is judged by that value.
long long valueOf(const SaveSnapshot& s, const std::string& key, long long fallback = 0)
{
    auto it = s.ints.find(key);
    return it == s.ints.end() ? fallback : it->second;
}

std::string indexed(const char* name, int i)
{
    return std::string("Yugemi_") + name + "_" + std::to_string(i);
}

}  // namespace

SaveSnapshot readSave(const std::string& path)
{
    SaveSnapshot snap;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, so it must be closed here
        // too; closing null does nothing.
        sqlite3_close(db);
        return snap;
    }
    snap.opened = true;
    sqlite3_stmt* st = nullptr;
    // If the check cannot run, integrity stays empty, which later counts as broken because it is
    // not "ok".
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        snap.integrity = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // Finalizing null is harmless, so a failed prepare needs no branch of its own.
    sqlite3_finalize(st);
    // Integers and booleans are stored as numbers; texts are not needed here.
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM entries WHERE type IN (0, 1)", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            snap.ints[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = sqlite3_column_int64(st, 1);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return snap;
}

std::vector<std::string> brokenInvariants(const SaveSnapshot& s)
{
    std::vector<std::string> broken;
    // Returns at once, since an unopened snapshot has no values to judge.
    if (!s.opened) return {"the save file cannot be opened"};
    if (s.integrity != "ok") broken.push_back("integrity_check says: " + s.integrity);
    for (const char* key : {"Yugemi_GaugeMoney", "Yugemi_GaugeCoin", "Yugemi_TotalSales", "Yugemi_SalesCount"})
        if (valueOf(s, key) < 0)
            broken.push_back(std::string(key) + " is negative: " + std::to_string(valueOf(s, key)));
    for (const auto& [key, value] : s.ints)
        if (key.rfind("Yugemi_PossessRecipe_", 0) == 0 && value != 0 && value != 1)
            broken.push_back(key + " is " + std::to_string(value));
    // A sale on the counter has five items of the catalogue and ends after it began.
    const long long saleStart = valueOf(s, "Yugemi_StoreOnigiriSetTime");
    // A start of 0 means no sale, and leftover item numbers are then ignored. With a sale on, a
    // missing item reads as 0 and is reported.
    if (saleStart > 0) {
        if (valueOf(s, "Yugemi_StoreOnigiriCompTime") < saleStart) broken.push_back("a sale ends before it began");
        for (int i = 1; i <= 5; ++i) {
            const long long no = valueOf(s, indexed("StoreOnigiriNo", i));
            if (no < 1 || no > 100)
                broken.push_back("the sale's item " + std::to_string(i) + " is " + std::to_string(no));
        }
    }
    const long long researchStart = valueOf(s, "Yugemi_StudyRecipeSetTime");
    if (researchStart > 0) {
        if (valueOf(s, "Yugemi_StudyRecipeCompTime") < researchStart)
            broken.push_back("a research ends before it began");
        const long long no = valueOf(s, "Yugemi_StudyRecipeNo");
        const long long parked = valueOf(s, "Yugemi_StoreSaveRecipeNo");
        // Either number in 1 to 100 is enough: 0 with a parked 12 passes, 0 with a parked 0 is
        // reported.
        if ((no < 1 || no > 100) && (parked < 1 || parked > 100))
            broken.push_back("the research's item is " + std::to_string(no));
    }
    for (int k = 1; k <= 4; ++k) {
        for (const char* name : {"LevelStore", "LevelStudy"}) {
            // Missing levels read as 1 and pass.
            const long long level = valueOf(s, indexed(name, k), 1);
            if (level < 0 || level > 10) broken.push_back(indexed(name, k) + " is " + std::to_string(level));
        }
    }
    return broken;
}
