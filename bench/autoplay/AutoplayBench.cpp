// The full autoplay run, from the first start of a new game to every recipe and the largest
// shop, with the default parameters (seed 1, six visits a day): its wall time with the game
// and the autoplayer on one core (they take turns through the pipe), and the peak memory of
// each. Run it on a Release build: build/bench/autoplay/autoplay_bench.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "autoplay/Autoplayer.h"
#include "autoplay/GameBook.h"

namespace {

// Keeps this process, and the game it starts, on the core it runs on now.
void stayOnOneCore()
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);
}

void FullRun(benchmark::State& state)
{
    stayOnOneCore();
    GameBook book;
    std::string error;
    if (!book.load(YUGEMI_RESOURCE_DIR, error)) throw std::runtime_error(error);
    const auto dir = std::filesystem::temp_directory_path() / ("yugemi-autoplay-bench-" + std::to_string(::getpid()));
    AutoplayOptions options;
    options.program = YUGEMI_BINARY;
    options.resources = YUGEMI_RESOURCE_DIR;
    options.reportDir = dir.string();
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Autoplayer player(options, book, (dir / "save.db").string());
        const Autoplayer::Result result = player.run();
        if (result.outcome != Autoplayer::Outcome::Finished) {
            const std::string why =
                "the run did not finish (" + std::to_string(player.log().recipes()) + " recipes): " + result.why;
            state.SkipWithError(why.c_str());
        }
        state.counters["play_days"] = player.log().lastSeconds() / 86400;
        state.counters["visits"] = static_cast<double>(player.log().visits());
        state.counters["recipes"] = static_cast<double>(player.log().recipes());
    }
    std::filesystem::remove_all(dir);
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["autoplayer_peak_MiB"] = self.ru_maxrss / 1024.0;
    state.counters["game_peak_MiB"] = children.ru_maxrss / 1024.0;
}

BENCHMARK(FullRun)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
