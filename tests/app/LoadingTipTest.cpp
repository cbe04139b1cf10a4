/*
 * Checks which loading tips appear and in what order, at two levels. The first fixture plays whole
 * starts on the shipped table and compares the tip label's texts with the unlocked tips of that
 * table. The second puts a small table and a fresh save in a temporary directory and steps a
 * loading layer by hand, without running frames. Both rely on the saved index, from which a new
 * layer takes its first tip.
 */
#include <fstream>

#include "app/LoadingData.h"
#include "app/NowLoadingLayer.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/PropertyList.h"
#include "save/SettingsStore.h"
#include "save/TutorialStore.h"
#include "tests/app/MainSceneFixture.h"

namespace {

namespace P = PrivateUserDefault;

// --- the rotation on the shipped tips, through whole starts ----------------------------------

class LoadingTipScenarioTest : public MainSceneFixture {
protected:
    // Starts the game and returns the tip texts in the order shown.
    std::vector<std::string> tipsShownDuringLoading()
    {
        std::vector<std::string> shown;
        tapTitle();
        // The label is read before each frame runs, so the starting tip is caught too. A text is
        // added only when it differs from the last one, which turns many frames of one tip into
        // one entry.
        for (int i = 0; i < kLoadingFrames && loading(); ++i) {
            auto* tip = dynamic_cast<engine::Label*>(loading()->getChildByTag(NowLoadingLayer::kTagDescription));
            if (tip && (shown.empty() || shown.back() != tip->getString())) shown.push_back(tip->getString());
            driver_->runFrames(1);
        }
        return shown;
    }
    // The tips the rotation may pick before stage 8 is over, in order.
    std::vector<std::string> unlockedTips()
    {
        engine::Ptr<LoadingData> tips = LoadingData::create();
        std::vector<std::string> texts;
        // Tips count from 1, and stopping short of the count leaves out the last tip, which the
        // rotation never reaches.
        for (int i = 1; i < tips->getDescCount(); ++i)
            if (!tips->getLock(i)) texts.push_back(tips->getDescription(i));
        return texts;
    }
};

TEST_F(LoadingTipScenarioTest, FirstStartChangesTheTipEveryFifthAndLaterStartsOnceAtHalfway)
{
    std::vector<std::string> first = tipsShownDuringLoading();
    std::vector<std::string> rotation = unlockedTips();
    // The second start's expectation reads up to begin() + 7, so a shorter list has to stop the
    // test here.
    ASSERT_GE(rotation.size(), 7u);
    // The saved index 0 shows tip 1; then 20, 40, 60 and 80 % each move on by one tip.
    EXPECT_EQ(first, std::vector<std::string>(rotation.begin(), rotation.begin() + 5));
    // 100 % moves on once more and saves the index for the next start, which shows it first.
    restart();
    std::vector<std::string> later = tipsShownDuringLoading();
    EXPECT_EQ(later, std::vector<std::string>(rotation.begin() + 5, rotation.begin() + 7));
}

// --- the rotation rule on small tables ---------------------------------------------------------

class LoadingTipRuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::reset();
        dir_ = std::filesystem::temp_directory_path() / ("yugemi-tips-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        std::string error;
        auto store = engine::KeyValueStore::open((dir_ / "save.db").string(), error);
        ASSERT_TRUE(store) << error;
        engine::KeyValueStore::install(std::move(store));
        engine::Director::instance().files().setRoots({dir_.string()});
        // This table has no pictures; only the tips matter here.
        engine::setMissingListener([](const std::string&, const std::string&) {});
    }
    void TearDown() override
    {
        engine::setMissingListener(nullptr);
        engine::resetMissingReports();
        engine::KeyValueStore::install(nullptr);
        engine::Director::reset();
        std::filesystem::remove_all(dir_);
    }
    // locks[i] belongs to tip i + 1: {0, 1} writes tip 1 unlocked and tip 2 locked. The stream is
    // a temporary, so the file is closed when the statement ends and a layer created next reads it
    // whole.
    void writeTips(const std::vector<int>& locks)
    {
        using engine::Value;
        Value::Dictionary tips;
        for (size_t i = 0; i < locks.size(); ++i)
            tips[std::to_string(i + 1)] = Value(Value::Dictionary{
                {"DESCRIPTION", Value("tip " + std::to_string(i + 1))}, {"LOCK", Value(std::to_string(locks[i]))}});
        std::ofstream(dir_ / "LOADING.plist")
            << engine::PropertyList::write(Value(Value::Dictionary{{"LOADING", Value(tips)}}));
    }
    // Returns steps + 1 indices, because the one the new layer starts with comes first. The table
    // and the save must be written before the call.
    std::vector<int> rotation(int steps)
    {
        engine::Ptr<NowLoadingLayer> layer = NowLoadingLayer::create();
        std::vector<int> seen{layer->descIndex()};
        for (int i = 0; i < steps; ++i) {
            layer->updateDescIndex();
            seen.push_back(layer->descIndex());
        }
        return seen;
    }
    std::filesystem::path dir_;
};

TEST_F(LoadingTipRuleTest, RotationSkipsLockedTipsUntilStageEightIsOverAndNeverShowsTheLast)
{
    struct Case {
        const char* what;
        std::vector<int> locks;
        int savedIndex;
        int stageEight;
        std::vector<int> expected;
    };
    // In the first case tip 6 is the last and tips 2 and 4 are locked, so 5 wraps to 1. In the
    // third, 3 wraps past the last tip, 4, to the locked 1 and lands on 2. With every tip locked
    // the index still moves on: 1, 2, 1.
    const Case cases[] = {
        {"locked tips skipped", {0, 1, 0, 1, 0, 0}, 0, 1, {1, 3, 5, 1, 3, 5, 1}},
        {"all tips after stage 8", {0, 1, 0, 1, 0, 0}, 0, 2, {1, 2, 3, 4, 5, 1, 2}},
        {"a locked first tip is skipped after the wrap", {1, 0, 0, 0}, 3, 0, {3, 2, 3, 2, 3}},
        {"a saved index past the table starts at 1", {0, 0, 0}, 7, 0, {1, 2, 1, 2}},
        {"every tip locked: no hang", {1, 1, 1}, 1, 0, {1, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeTips(c.locks);
        P::setLoadingDescriptionIndex(c.savedIndex);
        P::setTutorialProgress(8, 0, c.stageEight);
        EXPECT_EQ(rotation(static_cast<int>(c.expected.size()) - 1), c.expected);
    }
}

TEST_F(LoadingTipRuleTest, TipPeriodFollowsTheFirstBootFlag)
{
    // The fresh save has no flag yet, which counts as a first boot; storing 1 ends that.
    writeTips({0, 0, 0});
    EXPECT_EQ(NowLoadingLayer::create()->tipPeriod(), NowLoadingLayer::kFirstBootTipPeriod);
    P::setIsFirstBoot(1);
    EXPECT_EQ(NowLoadingLayer::create()->tipPeriod(), NowLoadingLayer::kTipPeriod);
}

}  // namespace
