/*
 * Runs the game as a separate process, kills it during its first start and examines the save it
 * leaves. The stored keys are then read back: either the first boot is there in full or there are
 * no keys. A second game with the same clock start opens that same save, taps through the title
 * again and must end with a complete first boot, whatever the kill left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/FirstBootState.h"
#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;

namespace {

constexpr long long kClock = 1766502300;

// Kill points: frames after the title tap (the title's fade takes about 20, the fifty steps
// about 150), then a few milliseconds more so the kill lands inside a frame's writes.
struct KillPoint {
    int frames;
    int extraMilliseconds;
};

class KilledFirstStartTest : public ::testing::TestWithParam<KillPoint> {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array.
        char pattern[] = "/tmp/yugemi-killed-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string dir_;
};

TEST_P(KilledFirstStartTest, TheFirstBootIsWhollyOnDiskOrNotAtAllAndTheNextStartCompletesIt)
{
    const std::string save = dir_ + "/save.db";
    const KillPoint point = GetParam();
    {
        GameProcess game(YUGEMI_BINARY, save, kClock);
        ASSERT_TRUE(game.started());
        // The echo comes only after the frames up to the kill point have run. The 400 frames after
        // it keep the game busy, so the kill meets a running game and not one waiting for input.
        game.send("touch 160 240\nframes " + std::to_string(point.frames) + "\necho sync\nframes 400\n");
        std::vector<std::string> ignored;
        ASSERT_TRUE(game.readUntil("sync", ignored)) << "the game ended before the kill point";
        std::this_thread::sleep_for(std::chrono::milliseconds(point.extraMilliseconds));
        ASSERT_TRUE(game.killNow());
    }
    // What the kill left: the whole first boot, or none of it (the title writes nothing).
    std::map<std::string, std::string> left = GameProcess::storeOnDisk(YUGEMI_BINARY, save, kClock);
    // One key decides which outcome is checked: with it the whole set must match, without it no
    // other key may be there either.
    if (left.count("Yugemi_IsFirstBoot")) {
        std::vector<std::string> lines;
        for (const auto& [k, v] : left) lines.push_back(k + "=" + v);
        EXPECT_EQ(firstBootDifferences(lines, kClock, kClock + 15), std::vector<std::string>{});
    } else {
        EXPECT_TRUE(left.empty()) << "half a first boot: " << left.size() << " keys, " << left.begin()->first;
    }

    GameProcess next(YUGEMI_BINARY, save, kClock);
    ASSERT_TRUE(next.started());
    next.send("touch 160 240\nframes 220\nstore Yugemi_\necho done\n");
    std::vector<std::string> lines;
    ASSERT_TRUE(next.readUntil("done", lines)) << "the next start did not answer";
    EXPECT_EQ(next.finish(), 0);
    // The next run's clock starts again at kClock and runs for about ten seconds.
    EXPECT_EQ(firstBootDifferences(lines, kClock, kClock + 15), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(SpreadOverTheLoading, KilledFirstStartTest,
                         ::testing::Values(KillPoint{1, 0}, KillPoint{21, 3}, KillPoint{24, 0}, KillPoint{26, 7},
                                           KillPoint{30, 0}, KillPoint{36, 0}, KillPoint{40, 1}, KillPoint{44, 0},
                                           KillPoint{52, 0}, KillPoint{55, 5}, KillPoint{60, 0}, KillPoint{70, 9},
                                           KillPoint{75, 0}, KillPoint{88, 2}, KillPoint{95, 0}, KillPoint{104, 6},
                                           KillPoint{125, 4}, KillPoint{150, 8}, KillPoint{175, 0}),
                         [](const ::testing::TestParamInfo<KillPoint>& info) {
                             // The name uses the frame count alone and test names must be unique
                             // within the suite, so two kill points may not share a frame count.
                             return "AfterFrame" + std::to_string(info.param.frames);
                         });

}  // namespace
