#include "tests/support/KillSweep.h"

#include <gtest/gtest.h>

#include <chrono>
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
    return {kBeforeTheAction, 0, 50, 100, 200, 300, 500, 700, 1000, 1500, 2000, 3000, 4000, 6000, 8000, 12000, 20000,
            kAfterTheAction};
}

int KillSweep::number(const Store& s, const std::string& key, int absent)
{
    auto it = s.find(key);
    return it == s.end() ? absent : std::atoi(it->second.c_str());
}

int KillSweep::run(const std::string& resume, const std::string& action, const std::vector<int>& delays,
                   const Check& check)
{
    int done = 0;
    for (size_t i = 0; i < delays.size(); ++i) {
        const int delay = delays[i];
        SCOPED_TRACE("kill " + std::to_string(i) + " after " + std::to_string(delay) + " µs");
        std::string save = folder_ + "/kill" + std::to_string(i) + ".db";
        fs::copy_file(prepared_, save, fs::copy_options::overwrite_existing);
        Store before;
        {
            GameProcess game(binary_, save, clock_);
            std::vector<std::string> lines;
            if (!game.started() || !game.play(resume + "store Yugemi_\n", &lines)) {
                ADD_FAILURE() << "the game did not reach the action";
                continue;
            }
            before = GameProcess::parse(lines);
            if (delay == kAfterTheAction) {
                game.play(action);
            } else if (delay != kBeforeTheAction) {
                game.send(action);
                std::this_thread::sleep_for(std::chrono::microseconds(delay));
            }
            EXPECT_TRUE(game.killNow()) << "the game ended by itself";
        }
        Store after = GameProcess::storeOnDisk(binary_, save, clock_);
        Verdict v = check(before, after);
        if (v.outcome == Outcome::Broken) ADD_FAILURE() << "half done: " << v.why;
        if (v.outcome == Outcome::Done) ++done;
    }
    return done;
}
