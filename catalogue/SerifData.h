#pragma once

#include "engine/core/RefCounted.h"
#include "engine/core/Value.h"

// The researcher's lines ("SERIF.plist"): three groups, INVASION, TRIVIA and PLAY, of lines
// numbered from 1. A line number outside its group gives a null value (no text).
class SerifData : public engine::RefCounted {
public:
    static SerifData* create();
    static SerifData* sharedSerifData();
    static void destroy();
    bool init();

    void setSerifData();
    const engine::Value& getInvasionData() const { return serif_["INVASION"]; }
    const engine::Value& getTriviaData() const { return serif_["TRIVIA"]; }
    const engine::Value& getPlayData() const { return serif_["PLAY"]; }
    const engine::Value& getInvasionDescription(int n) const { return line(getInvasionData(), n); }
    const engine::Value& getTriviaDescription(int n) const { return line(getTriviaData(), n); }
    const engine::Value& getPlayDescription(int n) const { return line(getPlayData(), n); }
    int getInvasionDescCount() const { return static_cast<int>(getInvasionData().size()); }
    int getTriviaDescCount() const { return static_cast<int>(getTriviaData().size()); }
    int getPlayDescCount() const { return static_cast<int>(getPlayData().size()); }
    // A line keyed n directly under "SERIF" (no screen uses it).
    const engine::Value& getDescription(int n) const { return line(serif_, n); }

private:
    static const engine::Value& line(const engine::Value& group, int n);

    engine::Value serif_;
};
