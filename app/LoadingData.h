#pragma once

#include <string>

#include "engine/core/RefCounted.h"
#include "engine/core/Value.h"

// The tips shown under the loading gauge ("LOADING.plist"), numbered from 1: a text and a
// lock flag (a locked tip waits until the tutorial's eighth stage is over). A number outside
// the table has no text and no lock.
class LoadingData : public engine::RefCounted {
public:
    static engine::Ptr<LoadingData> create();
    bool init();

    void setLoadingData();
    std::string getDescription(int n) const;
    bool getLock(int n) const;
    int getDescCount() const { return static_cast<int>(tips_.size()); }

private:
    engine::Value tips_;
};
