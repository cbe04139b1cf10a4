#pragma once

#include "engine/core/RefCounted.h"
#include "engine/core/Value.h"

// The ten daily objectives ("OBJECTIVE.plist"), records "1".."10": the text shown, the
// counter type (0..4) and the target value. A record or key that is missing reads as null
// text and as 0.
class ObjectiveData : public engine::RefCounted {
public:
    static constexpr int kObjectiveCount = 10;

    static ObjectiveData* create();
    static ObjectiveData* sharedObjectiveData();
    static void destroy();
    bool init();

    void setObjectiveData();
    const engine::Value& getText(int n) const { return field(n, "TEXT"); }
    int getType(int n) const { return field(n, "TYPE").asInt(); }
    int getValue(int n) const { return field(n, "VALUE").asInt(); }

private:
    const engine::Value& field(int n, const char* key) const;

    engine::Value objectives_;
};
