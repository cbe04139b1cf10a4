/*
 * Checks that an action survives a sudden kill as a whole or not at all. A save is prepared once;
 * for each kill it is copied, the program is run on the copy, its store is read just before the
 * action, and after the kill a new run reads what the disk kept. The caller's check compares the
 * two stores. One sweep picks its moments by time, the other by counting the action's writes and
 * syncs and stopping at each in turn.
 */
#include "tests/support/KillSweep.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;

KillSweep::KillSweep(std::string binary, std::string folder, int64_t clock)
    : binary_(std::move(binary)), folder_(std::move(folder)), clock_(clock)
{
}

bool KillSweep::prepare(const std::string& lines)
{
    prepared_ = folder_ + "/prepared.db";
    GameProcess game(binary_, prepared_, clock_);
    // A clean end leaves everything in the one file, ready to be copied.
    return game.started() && game.play(lines) && game.finish() == 0 && fs::exists(prepared_);
}

std::vector<int> KillSweep::spread()
{
    // The steps widen as they go, from 50 µs apart at the start to 8000 µs at the end, so most
    // kills fall soon after the send.
    return {kBeforeTheAction, 0, 50, 100, 200, 300, 500, 700, 1000, 1500, 2000, 3000, 4000, 6000, 8000, 12000, 20000,
            kAfterTheAction};
}

int KillSweep::number(const Store& s, const std::string& key, int absent)
{
    auto it = s.find(key);
    // The fallback is for a missing key; a stored value that is not a number reads as 0.
    return it == s.end() ? absent : std::atoi(it->second.c_str());
}

bool KillSweep::killOnce(const std::string& resume, const std::string& send,
                         const std::function<void(GameProcess&)>& afterSend, const Check& check)
{
    const std::string save = folder_ + "/killed.db";
    // Journal files of the previous kill belong to another state of the save and must not be found
    // beside the fresh copy.
    for (const char* journal : {"", "-wal", "-shm"}) fs::remove(save + journal);
    fs::copy_file(prepared_, save, fs::copy_options::overwrite_existing);
    Store before;
    {
        GameProcess game(binary_, save, clock_);
        std::vector<std::string> lines;
        // The store is read after `resume` and in the same run, so changes made by `resume` are
        // not taken for the action's.
        if (!game.started() || !game.play(resume + "store Yugemi_\n", &lines)) {
            ADD_FAILURE() << "the game did not reach the action";
            return false;
        }
        before = GameProcess::parse(lines);
        if (!send.empty()) game.send(send);
        afterSend(game);
        // Holds also when the program has already been ended by its own SIGKILL at a chosen write:
        // it has not been waited for yet, so its status still tells how it ended.
        EXPECT_TRUE(game.killNow()) << "the game ended by itself";
    }
    Verdict v = check(before, GameProcess::storeOnDisk(binary_, save, clock_));
    if (v.outcome == Outcome::Broken) ADD_FAILURE() << "half done: " << v.why;
    return v.outcome == Outcome::Done;
}

int KillSweep::run(const std::string& resume, const std::string& action, const std::vector<int>& delays,
                   const Check& check)
{
    int done = 0;
    for (size_t i = 0; i < delays.size(); ++i) {
        const int delay = delays[i];
        SCOPED_TRACE("kill " + std::to_string(i) + " after " + std::to_string(delay) + " µs");
        // The two special points are negative marks, not times. Before the action nothing is sent;
        // after it, the action is played to its end in the callback instead.
        const bool sent = delay != kBeforeTheAction && delay != kAfterTheAction;
        done += killOnce(
            resume, sent ? action : "",
            [&](GameProcess& game) {
                if (delay == kAfterTheAction) game.play(action);
                if (sent) std::this_thread::sleep_for(std::chrono::microseconds(delay));
            },
            check);
    }
    return done;
}

int KillSweep::runAtEveryWriteAndSync(const std::string& resume, const std::string& action, const Check& check)
{
    long long writes = 0, syncs = 0;
    {
        const std::string save = folder_ + "/counted.db";
        fs::copy_file(prepared_, save, fs::copy_options::overwrite_existing);
        GameProcess game(binary_, save, clock_);
        std::vector<std::string> lines;
        // The first count comes after `resume` and its reply is ignored; the last line of the
        // second reply is the one parsed. "writes 6 syncs 2" would lead to eight kills, six at
        // writes and two at syncs.
        if (!game.started() || !game.play(resume + "disk-count\n") || !game.play(action + "disk-count\n", &lines) ||
            lines.empty() || std::sscanf(lines.back().c_str(), "writes %lld syncs %lld", &writes, &syncs) != 2) {
            ADD_FAILURE() << "the action's writes and syncs could not be counted";
            return 0;
        }
        game.finish();
    }
    // With a count of zero the loop below would kill nothing and the sweep would pass without
    // testing.
    EXPECT_GT(writes, 0);
    EXPECT_GT(syncs, 0);
    int done = 0;
    for (const auto& [operation, count] : {std::pair{"write", writes}, std::pair{"sync", syncs}}) {
        for (long long n = 1; n <= count; ++n) {
            SCOPED_TRACE(std::string("killed at ") + operation + " " + std::to_string(n) + " of " +
                         std::to_string(count));
            // The kill is armed after `resume` has been played and right before the action, so
            // that n counts from the action's start.
            const std::string lines = std::string("kill-at ") + operation + " " + std::to_string(n) + "\n" + action;
            done += killOnce(
                resume, "",
                [&](GameProcess& game) {
                    // play() returns false when the output ends before the marker, which is the
                    // sign that the program died on the way.
                    EXPECT_FALSE(game.play(lines)) << "the action ran to its end without that " << operation;
                },
                check);
        }
    }
    return done;
}
