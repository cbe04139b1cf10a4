#pragma once

#include "engine/core/RefCounted.h"
#include "engine/core/Value.h"

// The lab's tables ("LABO.plist"): the money price of each department level and, under
// "ASSISTANT", each lab assistant's wage, speed factor, minutes of work and payment kind
// (1 money, 2 coins). Values are read as floats; a level without an entry reads as 0.
class LaboData : public engine::RefCounted {
public:
    static LaboData* create();
    static LaboData* sharedLaboData();
    static void destroy();
    bool init();

    void setLaboData();
    float getPriceByLaboLevel(int level) const;
    // The whole "LABO" dictionary: the level entries "1".."10" and "ASSISTANT".
    const engine::Value& getLevelData() const { return labo_; }
    const engine::Value& getAssistantData() const { return labo_["ASSISTANT"]; }
    int getAssistantCount() const { return static_cast<int>(getAssistantData().size()); }
    float getAssistantPriceByAssistantLevel(int level) const { return assistant(level, "PRICE"); }
    float getAssistantParamaterByAssistantLevel(int level) const { return assistant(level, "SPEED"); }
    float getAssistantMinitesByAssistantLevel(int level) const { return assistant(level, "MINITES"); }
    float getAssistantLocktypeByAssistantLevel(int level) const { return assistant(level, "LOCKTYPE"); }

private:
    float assistant(int level, const char* key) const;

    engine::Value labo_;
};
