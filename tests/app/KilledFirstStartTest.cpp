#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/FirstBootState.h"

namespace fs = std::filesystem;

namespace {

constexpr long long kClock = 1766502300;

// The yugemi program run headless with its script on a pipe, so the test decides when it dies.
class GameProcess {
public:
    explicit GameProcess(const std::string& save)
    {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            std::string clock = std::to_string(kClock);
            execl(YUGEMI_BINARY, YUGEMI_BINARY, "--headless", "--save", save.c_str(), "--clock", clock.c_str(),
                  "--seed", "7", "--script", "-", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toGame_ = fdopen(in[1], "w");
        fromGame_ = fdopen(out[0], "r");
    }
    ~GameProcess()
    {
        if (toGame_) fclose(toGame_);
        if (fromGame_) fclose(fromGame_);
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool started() const { return pid_ > 0 && toGame_ && fromGame_; }
    void send(const std::string& lines)
    {
        fputs(lines.c_str(), toGame_);
        fflush(toGame_);
    }
    // Output lines up to (not including) the line `marker`; false when the program ended first.
    bool readUntil(const std::string& marker, std::vector<std::string>& lines)
    {
        char buf[4096];
        while (fgets(buf, sizeof buf, fromGame_)) {
            std::string line(buf);
            if (!line.empty() && line.back() == '\n') line.pop_back();
            if (line == marker) return true;
            lines.push_back(line);
        }
        return false;
    }
    // SIGKILL, as a phone does to an app; true when the signal is what ended it.
    bool killNow()
    {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        reaped_ = true;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    int finish()
    {
        fclose(toGame_);
        toGame_ = nullptr;
        int status = 0;
        waitpid(pid_, &status, 0);
        reaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    FILE* toGame_ = nullptr;
    FILE* fromGame_ = nullptr;
    bool reaped_ = false;
};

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
        char pattern[] = "/tmp/yugemi-killed-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string dir_;
};

TEST_P(KilledFirstStartTest, NextStartCompletesTheFirstBootState)
{
    const std::string save = dir_ + "/save.db";
    const KillPoint point = GetParam();
    {
        GameProcess game(save);
        ASSERT_TRUE(game.started());
        game.send("touch 160 240\nframes " + std::to_string(point.frames) + "\necho sync\nframes 400\n");
        std::vector<std::string> ignored;
        ASSERT_TRUE(game.readUntil("sync", ignored)) << "the game ended before the kill point";
        std::this_thread::sleep_for(std::chrono::milliseconds(point.extraMilliseconds));
        ASSERT_TRUE(game.killNow());
    }
    GameProcess next(save);
    ASSERT_TRUE(next.started());
    next.send("touch 160 240\nframes 220\nstore Yugemi_\necho done\n");
    std::vector<std::string> lines;
    ASSERT_TRUE(next.readUntil("done", lines)) << "the next start did not answer";
    EXPECT_EQ(next.finish(), 0);
    // The next run's clock starts again at kClock and runs for about ten seconds.
    EXPECT_EQ(firstBootDifferences(lines, kClock, kClock + 15), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(SpreadOverTheLoading, KilledFirstStartTest,
                         ::testing::Values(KillPoint{1, 0}, KillPoint{21, 3}, KillPoint{26, 7}, KillPoint{40, 1},
                                           KillPoint{55, 5}, KillPoint{70, 9}, KillPoint{88, 2}, KillPoint{104, 6},
                                           KillPoint{125, 4}, KillPoint{150, 8}, KillPoint{175, 0}),
                         [](const ::testing::TestParamInfo<KillPoint>& info) {
                             return "AfterFrame" + std::to_string(info.param.frames);
                         });

}  // namespace
