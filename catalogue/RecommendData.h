#pragma once

#include <vector>

#include "engine/core/RefCounted.h"
#include "engine/core/Value.h"

// The recommended sets ("RECOMMEND.plist"), by level 1..R: a name and five item numbers.
class RecommendData : public engine::RefCounted {
public:
    static RecommendData* create();
    static RecommendData* sharedRecommendData();
    static void destroy();
    bool init();

    void setRecommendData();
    int getCountOfReccomend() const { return static_cast<int>(sets_.size()); }
    const engine::Value& getRecommendDictionaryByLevel(int level) const;
    const engine::Value& getNameByRecommendLebel(int level) const;
    // The "SET" array: item numbers as text.
    const engine::Value& getSetArrayByRecommendLebel(int level) const;
    int getStarByRecommendLebel(int level) const;
    int getLockTypeByRecommendLebel(int level) const;
    // The set's item numbers as integers (convenience for callers that compare sets).
    std::vector<int> getItemNumbersByLevel(int level) const;

private:
    engine::Value sets_;
};
