#pragma once

#include "engine/core/RefCounted.h"
#include "engine/core/Value.h"

// The how-to-play pages ("HOWTOPLAY.plist"), records "1".."N": a title and a body text.
// A page number outside the table gives null text.
class HowToPlayData : public engine::RefCounted {
public:
    static HowToPlayData* create();
    static HowToPlayData* sharedHowToPlayData();
    static void destroy();
    bool init();

    void setHowToPlayData();
    const engine::Value& getTitle(int n) const { return field(n, "TITLE"); }
    const engine::Value& getDescription(int n) const { return field(n, "DESCRIPTION"); }
    int getDescCount() const { return static_cast<int>(pages_.size()); }

private:
    const engine::Value& field(int n, const char* key) const;

    engine::Value pages_;
};
