#pragma once

#include "engine/core/RefCounted.h"
#include "engine/core/Value.h"

// How sure a research of an item is: its success rank, from the lab levels and the tutorial.
enum class SuccessRank { kCertain = 1, kHalf = 2, kQuarter = 3, kHopeless = 4 };
constexpr int rankNumber(SuccessRank rank)
{
    return static_cast<int>(rank);
}
// How an item's recipe is won (its "LOCKTYPE"): by research, or only by paying coins.
enum class LockType { kResearch = 1, kCoins = 2 };
constexpr int lockTypeNumber(LockType type)
{
    return static_cast<int>(type);
}

// The item catalogue ("ONIGIRI.plist"): every item's name, price, star value, lock type,
// coin cost, four lab parameters and optional research length, looked up by item number 1..N. A number outside the
// catalogue gives a null value.
class OnigiriData : public engine::RefCounted {
public:
    // Builds the shared instance and reads the file.
    static OnigiriData* create();
    static OnigiriData* sharedOnigiriData();
    static void destroy();
    bool init();

    void setOnigiriData();
    int getOnigiriDataCount() const;
    const engine::Value& getOnigiriData(int n) const;
    const engine::Value& getOnigiriName(int n) const { return field(n, "NAME"); }
    const engine::Value& getOnigiriDescription(int n) const { return field(n, "DESCRIPTION"); }
    const engine::Value& getOnigiriStar(int n) const { return field(n, "STAR"); }
    const engine::Value& getOnigiriPrice(int n) const { return field(n, "PRICE"); }
    const engine::Value& getOnigiriLocktype(int n) const { return field(n, "LOCKTYPE"); }
    const engine::Value& getOnigiriUnLockCost(int n) const { return field(n, "COST"); }
    const engine::Value& getOnigiriFileName(int n) const { return field(n, "FILENAME"); }
    // The integer value of "A".."D" for type 1..4; 0 for another type.
    int getOnigiriParameter(int n, int type) const;
    // The minutes a research of the item takes when the table says so ("STUDYMINUTES"); 0 when
    // it does not, and the length follows from the four parameters.
    int getOnigiriStudyMinutes(int n) const { return field(n, "STUDYMINUTES").asInt(); }
    // The success rank (rankNumber of a SuccessRank), from the lab levels and the tutorial.
    int getRecipePer(int n) const;
    // How many of the items 1..N the player owns.
    int countPossessedRecipes() const;

    int getOnigiriSetDataCount() const;
    const engine::Value& getOnigiriSetData(int id) const;
    const engine::Value& getOnigiriSetArray(int id) const;
    int getOnigiriSetLocktypeByOnigiriSetId(int id) const;

private:
    const engine::Value& field(int n, const char* key) const;

    engine::Value items_;
    engine::Value sets_;
};
