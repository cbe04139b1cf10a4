#pragma once

#include <gtest/gtest.h>

#include <filesystem>

// A fresh save store in a temporary folder, installed as the game's store, with that folder as
// the only resource root (tests write the tables they need into it) and a clean director. For
// the game's rules, which run without any scene.
class FreshStore : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path dir_;
};
