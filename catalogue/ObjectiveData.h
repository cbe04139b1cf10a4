#pragma once

#include "engine/core/RefCounted.h"
#include "engine/core/Value.h"

// The ten daily objectives ("OBJECTIVE.plist"), records "1".."10": the text shown, the
// counter type (0..4) and the target value. A record or key that is missing reads as null
// text and as 0. An objective that counts offer-wall rewards may carry a stand-in
// ("WITHOUT_OFFER_WALL": its own text, type and value), which counts instead wherever the
// activity shows no offer wall, so that every objective of the day can be met.
class ObjectiveData : public engine::RefCounted {
public:
    static constexpr int kObjectiveCount = 10;
    static constexpr const char* kStandInKey = "WITHOUT_OFFER_WALL";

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
    // Objective n as it counts on this host: its stand-in where there is no offer wall.
    const engine::Value& record(int n) const;

    engine::Value objectives_;
};
