#pragma once

#include <vector>

// What the set builder (StoreSetOnigiriLayer) takes from the list cells under it, found among
// their ancestors: an item tapped in the list, and a recommended set chosen whole.
class SetPicker {
public:
    virtual ~SetPicker() = default;
    virtual void onigiriTappedByCell(int no) = 0;
    virtual void touchedDicision(const std::vector<int>& items) = 0;
};
