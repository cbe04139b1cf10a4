/*
 * Gives a test its own store and resource folder before it runs, and takes the store out and
 * deletes the folder afterwards.
 */
#include "tests/support/FreshStore.h"

#include "engine/runtime/Director.h"
#include "engine/store/KeyValueStore.h"

void FreshStore::SetUp()
{
    engine::Director::reset();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("yugemi-store-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    // The process id and test name keep parallel runs apart; a folder left under the same name
    // would bring in old saves.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::string error;
    auto store = engine::KeyValueStore::open((dir_ / "save.db").string(), error);
    ASSERT_TRUE(store) << error;
    engine::KeyValueStore::install(std::move(store));
    engine::Director::instance().files().setRoots({dir_.string()});
}

void FreshStore::TearDown()
{
    engine::KeyValueStore::install(nullptr);
    engine::Director::reset();
    std::filesystem::remove_all(dir_);
}
