/*
 * Takes one run from its checks to an exit code. The program, the report folder, the tables and
 * the save path are checked before the player starts the game, so bad input costs no play time.
 * The result and the player's log then feed the report, the summary and the chart, and from there
 * on only the outcome of the play decides the exit code.
 */
#include "autoplay/AutoplayRun.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "autoplay/Autoplayer.h"
#include "autoplay/Chart.h"
#include "autoplay/GameBook.h"
#include "autoplay/Report.h"

namespace fs = std::filesystem;

namespace {

// Creates the folder and proves a file can be written in it.
bool writable(const std::string& dir, std::string& error)
{
    std::error_code ec;
    // A folder that already exists is no error here, and the error code form reports failure
    // without throwing.
    fs::create_directories(dir, ec);
    if (ec) {
        error = "cannot create the report folder " + dir + ": " + ec.message();
        return false;
    }
    const fs::path probe = fs::path(dir) / ".autoplay-probe";
    {
        // The inner block closes the probe before it is removed. A stream that could not open
        // makes the insertion fail as well, so one test covers both.
        std::ofstream f(probe);
        if (!(f << "probe\n")) {
            error = "cannot write in the report folder " + dir;
            return false;
        }
    }
    fs::remove(probe, ec);
    return true;
}

}  // namespace

int runAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err)
{
    std::string error;
    if (!fs::is_regular_file(options.program)) {
        err << "yugemi-autoplay: no game program at " << options.program << " (build it, or pass --program)\n";
        return kAutoplayBadInput;
    }
    if (!writable(options.reportDir, error)) {
        err << "yugemi-autoplay: " << error << "\n";
        return kAutoplayBadInput;
    }
    GameBook book;
    if (!book.load(options.resources, error)) {
        err << "yugemi-autoplay: cannot read the game's tables: " << error << "\n";
        return kAutoplayBadInput;
    }
    std::error_code ec;
    fs::path save = options.save;
    // Stays empty when the caller named a save; that later decides whether a folder is deleted.
    fs::path play;
    if (save.empty()) {
        // A fresh save of its own, with the share pictures and the events log the game keeps beside it.
        play = fs::temp_directory_path() / ("yugemi-autoplay-" + std::to_string(::getpid()));
        // The process id keeps runs going on at the same time apart, but ids come round again, so
        // a leftover folder of the same name is emptied first.
        fs::remove_all(play, ec);
        fs::create_directories(play, ec);
        if (ec) {
            err << "yugemi-autoplay: cannot make a folder for the save: " << ec.message() << "\n";
            return kAutoplayFailed;
        }
        save = play / "save.db";
    } else if (fs::exists(save)) {
        err << "yugemi-autoplay: " << save.string() << " exists; a run starts a new game on a new save\n";
        return kAutoplayBadInput;
    }

    Autoplayer player(options, book, save.string());
    const Autoplayer::Result result = player.run();
    // Only the temporary folder goes; a save named by the caller is kept.
    if (!play.empty()) fs::remove_all(play, ec);

    const std::string report = Report::text(options, result, player.log());
    std::ofstream(fs::path(options.reportDir) / "report.md") << report;
    std::ofstream(fs::path(options.reportDir) / "summary.txt") << Report::summary(options, result, player.log());
    const bool chart = drawChart(player.log(), (fs::path(options.reportDir) / "chart.png").string());
    out << report;
    if (!chart) err << "yugemi-autoplay: could not draw the chart\n";
    // Running out of play time counts as done, just like reaching the goal.
    if (result.outcome == Autoplayer::Outcome::Stuck || result.outcome == Autoplayer::Outcome::GameFailed) {
        err << "yugemi-autoplay: " << result.why << "\n";
        return kAutoplayFailed;
    }
    return kAutoplayDone;
}
