/*
 * Gives typed access to the shop's tables, which sit side by side in one value under the keys
 * SHELF, SPEED, RESEARCH, PART and ASSISTANT. The numeric getters pick a table and pass it to
 * number with the level and the column's key, while the assistant count is the table's size. The
 * tables are looked up in store_ at each call, so no second copy has to be kept in step.
 */
#pragma once

#include "engine/core/RefCounted.h"
#include "engine/core/Value.h"

// The shop's investment and staff tables ("STORE.plist"), looked up by level. A level
// without an entry reads as 0.
class StoreData : public engine::RefCounted {
public:
    static StoreData* create();
    static StoreData* sharedStoreData();
    static void destroy();
    bool init();

    void setStoreData();
    const engine::Value& getShelfData() const { return store_["SHELF"]; }
    const engine::Value& getSpeedData() const { return store_["SPEED"]; }
    const engine::Value& getResearchData() const { return store_["RESEARCH"]; }
    const engine::Value& getPartData() const { return store_["PART"]; }
    const engine::Value& getAssistantData() const { return store_["ASSISTANT"]; }

    float getShelfPriceByStoreLevel(int level) const { return number(getShelfData(), level, "PRICE"); }
    float getShelfCountByStoreLevel(int level) const { return number(getShelfData(), level, "COUNT"); }
    // The seconds one set takes at the level; 0 when the table leaves it to the game's own table.
    float getShelfSecondsByStoreLevel(int level) const { return number(getShelfData(), level, "SECONDS"); }
    float getSpeedPriceByStoreLevel(int level) const { return number(getSpeedData(), level, "PRICE"); }
    // The column is called SPEED both here and in the assistants' table, so the table passed
    // decides which figure comes back.
    float getSpeedParamaterByStoreLevel(int level) const { return number(getSpeedData(), level, "SPEED"); }
    float getPartPriceByStorePartLevel(int level) const { return number(getPartData(), level, "PRICE"); }
    float getResearchPriceByStoreSetLevel(int level) const { return number(getResearchData(), level, "PRICE"); }
    int getAssistantCount() const { return static_cast<int>(getAssistantData().size()); }
    float getAssistantPriceByAssistantLevel(int level) const { return number(getAssistantData(), level, "PRICE"); }
    float getAssistantParamaterByAssistantLevel(int level) const { return number(getAssistantData(), level, "SPEED"); }
    float getAssistantMinitesByAssistantLevel(int level) const { return number(getAssistantData(), level, "MINITES"); }
    int getAssistantLocktypeByAssistantLevel(int level) const
    {
        // The cast drops any fraction, so lock types are expected to be whole numbers.
        return static_cast<int>(number(getAssistantData(), level, "LOCKTYPE"));
    }

private:
    // Figures pass through float, which holds whole numbers exactly only up to 16,777,216, so a
    // larger price may come back rounded.
    static float number(const engine::Value& table, int level, const char* key);

    engine::Value store_;
};
