/*
 * Builds the key and value map that a finished first start should have in its store and lists how
 * a dumped store departs from it. The fixed keys are spelled out here, while the number of recipe
 * and recommendation keys comes from the resource tables, so the expectation grows with them. The
 * comparison runs both ways: expected keys that are absent or differ, then stored keys that nobody
 * expected. The start time can't be known exactly, so it is kept out of the map and checked
 * against a range.
 */
#include "tests/app/FirstBootState.h"

#include <map>

#include "engine/store/PropertyList.h"

namespace {

// Gives -1 when the table can't be read. The loops in expectedState then run zero times, and the
// missing first entries are what firstBootDifferences notices.
int tableSize(const std::string& file, const std::string& top)
{
    engine::PropertyListResult r = engine::PropertyList::readFile(std::string(YUGEMI_RESOURCE_DIR) + "/" + file);
    return r.ok() ? static_cast<int>(r.value[top].size()) : -1;
}

std::string key(const std::string& name)
{
    return "Yugemi_" + name;
}
std::string key(const std::string& name, int a)
{
    return key(name) + "_" + std::to_string(a);
}
// The overloads chain, so key("TutorialProgress", 1, 101) gives "Yugemi_TutorialProgress_1_101".
// Numbers are not padded.
std::string key(const std::string& name, int a, int b)
{
    return key(name, a) + "_" + std::to_string(b);
}

std::map<std::string, std::string> expectedState()
{
    std::map<std::string, std::string> e;
    e[key("IsFirstBoot")] = "1";
    for (const char* zero : {"GaugeMoney",
                             "GaugeCoin",
                             "TotalSales",
                             "SalesCount",
                             "FunctionStoreInvest",
                             "FunctionStoreEmployee",
                             "FunctionStudyInvest",
                             "FunctionStudyResearchWorker",
                             "FunctionStar",
                             "FunctionTimeSavings",
                             "TutorialOnigiriID",
                             "ManageEmployeeSetLevel",
                             "ManageEmployeeSetTime",
                             "ResearchWorkerSetLevel",
                             "ResearchWorkerSetTime",
                             "StoreOnigiriSetTime",
                             "StoreOnigiriCompTime",
                             "StoreOnigiriSpeedUpTime",
                             "StoreOnigiriPrice",
                             "StoreOnigiriPopularity",
                             "StoreOnigiriCount",
                             "StorePreviousOnigiriPrice",
                             "StorePreviousOnigiriPopularity",
                             "StoreWorkOnigiriPrice",
                             "StoreWorkOnigiriPopularity",
                             "StudyRecipeNo",
                             "StudyRecipeSuccess",
                             "StudyRecipeSetTime",
                             "StudyRecipeCompTime",
                             "StudyRecipeSpeedUpTime",
                             "StoreBuyOnigiriNo",
                             "StoreSaveRecipeNo"})
        e[key(zero)] = "0";
    e[key("TutorialStage")] = "1";
    e[key("StoreOnigiriLevel")] = "1";
    for (int kind = 1; kind <= 4; ++kind) {
        e[key("LevelStore", kind)] = "1";
        e[key("LevelStudy", kind)] = "1";
    }
    // Step 0 is included, so each stage has 21 keys; stage 1 alone gets the two further ranges
    // below.
    for (int stage = 1; stage <= 10; ++stage)
        for (int step = 0; step <= 20; ++step) e[key("TutorialProgress", stage, step)] = "0";
    for (int step = 101; step <= 120; ++step) e[key("TutorialProgress", 1, step)] = "0";
    for (int step = 201; step <= 220; ++step) e[key("TutorialProgress", 1, step)] = "0";
    // Must come after the loops above, which have already put "0" under this key.
    e[key("TutorialProgress", 1, 0)] = "1";
    int items = tableSize("ONIGIRI.plist", "ONIGIRI");
    for (int no = 1; no <= items; ++no) {
        char name[64];
        // Recipe numbers are padded to three digits, which key() does not do: number 5 ends in
        // "_1_005". They count from 1, and only the first recipe starts as owned.
        std::snprintf(name, sizeof name, "Yugemi_PossessRecipe_1_%03d", no);
        e[name] = no == 1 ? "1" : "0";
    }
    int recommends = tableSize("RECOMMEND.plist", "RECOMMEND");
    // Unlike the recipes, these count from 0, so a table of three entries gives the keys 0 to 2.
    for (int i = 0; i < recommends; ++i) e[key("PossessRecommend", i)] = "0";
    for (int slot = 0; slot < 10; ++slot) {
        for (int pos = 1; pos <= 5; ++pos) e[key("StoreFavoriteOnigiriFileNo", slot, pos)] = "0";
        e[key("StoreFavoriteOnigiriPrice", slot)] = "0";
        e[key("StoreFavoriteOnigiriPopularity", slot)] = "0";
    }
    for (int i = 0; i < 10; ++i) e[key("AttainObjective", i)] = "0";
    for (const char* set : {"StoreOnigiriNo", "StorePreviousOnigiriNo", "StoreWorkOnigiriNo"})
        for (int pos = 1; pos <= 5; ++pos) e[key(set, pos)] = "0";
    return e;
}

// Keys the first-boot initialisation does not write but a start may.
bool writtenOutsideFirstBoot(const std::string& k)
{
    // Matches by prefix, so "Yugemi_Daily" covers the whole family, Yugemi_DailyResetTime
    // included. A new key under one of these prefixes would go unreported.
    for (const char* prefix : {"Yugemi_Sound", "Yugemi_LoadingDescriptionIndex", "Yugemi_Daily"})
        if (k.rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace

std::vector<std::string> firstBootDifferences(const std::vector<std::string>& storeLines, int64_t earliest,
                                              int64_t latest)
{
    std::map<std::string, std::string> actual;
    for (const std::string& line : storeLines) {
        // Splits at the first '=', so a value may itself contain one. Lines without '=' are
        // dropped, and a repeated key keeps its last value.
        size_t eq = line.find('=');
        if (eq != std::string::npos) actual[line.substr(0, eq)] = line.substr(eq + 1);
    }
    std::vector<std::string> diffs;
    std::map<std::string, std::string> expected = expectedState();
    // Guards against an unreadable or empty table: the first recipe and the first recommendation
    // exist only if their loops ran at least once.
    if (!expected.count("Yugemi_PossessRecipe_1_001") || !expected.count("Yugemi_PossessRecommend_0"))
        diffs.push_back("the expected state could not be built from the tables");
    for (const auto& [k, v] : expected) {
        auto it = actual.find(k);
        if (it == actual.end())
            diffs.push_back(k + " is absent, expected " + v);
        else if (it->second != v)
            diffs.push_back(k + "=" + it->second + ", expected " + v);
    }
    auto previous = actual.find("Yugemi_PreviousTime");
    if (previous == actual.end()) {
        diffs.push_back("Yugemi_PreviousTime is absent");
    } else {
        // Text that is not a number reads as 0, which falls outside the range as long as earliest
        // is positive. Both ends of the range are accepted.
        long long t = std::atoll(previous->second.c_str());
        if (t < earliest || t > latest)
            diffs.push_back("Yugemi_PreviousTime=" + previous->second + " outside the start's time");
    }
    // The reverse pass. Yugemi_PreviousTime has to be excepted by name because it was checked
    // above and is not in the map.
    for (const auto& [k, v] : actual)
        if (!expected.count(k) && k != "Yugemi_PreviousTime" && !writtenOutsideFirstBoot(k))
            diffs.push_back("unexpected key " + k + "=" + v);
    return diffs;
}
