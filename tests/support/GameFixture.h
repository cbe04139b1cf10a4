#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "tests/support/FreshStore.h"

// A game on a fresh store in a temporary folder, with small catalogue files written by the
// test (so each rule can be shown with the few items it needs).
class GameFixture : public FreshStore {
protected:
    struct Item {
        int star = 3;
        int price = 10;
        int lockType = 1;
        int cost = 10;
        int a = 1, b = 1, c = 1, d = 1;
        int studyMinutes = 0;  // written as STUDYMINUTES when above 0
    };

    void TearDown() override;

    // Writes the catalogue files (items 1..count with the given overrides, recommended sets)
    // and creates the catalogue singletons.
    void writeCatalogue(int count, const std::map<int, Item>& overrides,
                        const std::vector<std::vector<int>>& recommendSets);
    void writeFile(const std::string& name, const engine::Value& root);
};
