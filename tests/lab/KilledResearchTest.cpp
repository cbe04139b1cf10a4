// A kill (SIGKILL of the real program) at any moment of receiving a finished research: the
// recipe is received once, in the same commit that ends the research, or not yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/KillSweep.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kClock = 1766502300;
const char* const kStartGame = "touch 160 240\nframes 300\n";

using Store = KillSweep::Store;
using Verdict = KillSweep::Verdict;
using Outcome = KillSweep::Outcome;

int n(const Store& s, const std::string& key)
{
    return KillSweep::number(s, key);
}

// Received, or not yet: never the recipe owned with its research still there to receive again,
// never the research gone without its recipe.
Verdict receivedOnce(const Store&, const Store& after)
{
    const bool owned = n(after, "Yugemi_PossessRecipe_1_002") == 1;
    const bool stored = n(after, "Yugemi_StudyRecipeSetTime") > 0;
    if (!owned && stored) return Verdict{Outcome::NotDone, ""};
    if (owned && !stored) return Verdict{Outcome::Done, ""};
    if (owned) return Verdict{Outcome::Broken, "the recipe is owned and its research can be received again"};
    return Verdict{Outcome::Broken, "the research ended without its recipe"};
}

class KilledResearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/yugemi-killed-research-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        sweep_ = std::make_unique<KillSweep>(YUGEMI_BINARY, dir_, kClock);
        // A research of item 2 that succeeded and ended a minute ago.
        const std::string research =
            "set Yugemi_TutorialProgress_1_0 int 2\nset Yugemi_TutorialStage int 0\nset Yugemi_StudyRecipeNo int 2\n"
            "set Yugemi_StudyRecipeSuccess int 1\nset Yugemi_StudyRecipeSetTime int " +
            std::to_string(kClock - 400) + "\nset Yugemi_StudyRecipeCompTime int " + std::to_string(kClock - 40) + "\n";
        ASSERT_TRUE(sweep_->prepare(std::string(kStartGame) + research));
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The lab, its book opened on the success; then receiving, and closing the new recipe's card.
    const std::string toBook_ =
        std::string(kStartGame) + "tap \"main_btn_study.png\"\nframes 10\n" + "tap \"study_book.png\"\nframes 60\n";
    const std::string receive_ = "tap \"study_btn_get.png\"\nframes 10\ntouch 160 240\nframes 5\n";
    std::string dir_;
    std::unique_ptr<KillSweep> sweep_;
};

TEST_F(KilledResearchTest, AReceiptKilledAtAnyMomentIsWhollyDoneOrNotAtAll)
{
    int done = sweep_->run(toBook_, receive_, KillSweep::spread(), receivedOnce);
    EXPECT_GT(done, 0);
    EXPECT_LT(done, static_cast<int>(KillSweep::spread().size()));
}

TEST_F(KilledResearchTest, AReceiptKilledAtEachWriteAndSyncIsWhollyDoneOrNotAtAll)
{
    int done = sweep_->runAtEveryWriteAndSync(toBook_, receive_, receivedOnce);
    EXPECT_GT(done, 0);
}

}  // namespace
