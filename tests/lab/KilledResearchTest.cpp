// A kill (SIGKILL of the real program) at any moment of receiving a finished research never
// takes the research away without its recipe: the recipe is owned before the research ends.
#include <gtest/gtest.h>

#include <filesystem>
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

TEST(KilledResearchTest, AFinishedResearchEndsOnlyWithItsRecipeOwned)
{
    char pattern[] = "/tmp/yugemi-killed-research-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    KillSweep sweep(YUGEMI_BINARY, dir, kClock);
    // A research of item 2 that succeeded and ended a minute ago.
    const std::string research =
        "set Yugemi_TutorialProgress_1_0 int 2\nset Yugemi_TutorialStage int 0\nset Yugemi_StudyRecipeNo int 2\n"
        "set Yugemi_StudyRecipeSuccess int 1\nset Yugemi_StudyRecipeSetTime int " +
        std::to_string(kClock - 400) + "\nset Yugemi_StudyRecipeCompTime int " + std::to_string(kClock - 40) + "\n";
    ASSERT_TRUE(sweep.prepare(std::string(kStartGame) + research));
    // The lab, its book opened on the success; then receiving, and closing the new recipe's card.
    const std::string toBook =
        std::string(kStartGame) + "tap \"main_btn_study.png\"\nframes 10\n" + "tap \"study_book.png\"\nframes 60\n";
    const std::string receive = "tap \"study_btn_get.png\"\nframes 10\ntouch 160 240\nframes 5\n";
    int done = sweep.run(toBook, receive, KillSweep::spread(), [](const Store&, const Store& after) {
        bool owned = n(after, "Yugemi_PossessRecipe_1_002") == 1;
        bool running = n(after, "Yugemi_StudyRecipeSetTime") > 0;
        if (!owned && running) return Verdict{Outcome::NotDone, ""};
        // Owned with the research still stored (its card was open): the next start shows the
        // book again, and receiving once more gives nothing twice.
        if (owned) return Verdict{Outcome::Done, ""};
        return Verdict{Outcome::Broken, "the research ended without its recipe"};
    });
    EXPECT_GT(done, 0);
    EXPECT_LT(done, static_cast<int>(KillSweep::spread().size()));
    fs::remove_all(dir);
}

}  // namespace
