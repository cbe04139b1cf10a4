/*
 * Writes a finished run as a Markdown report. text() fills one string stream from top to bottom:
 * settings and outcome, milestones, shares of time and touches, then totals. It reads its figures
 * from the options, the result and the log and changes none of them. The small helpers turn raw
 * numbers into short text, and clock times are printed in UTC, so the machine's time zone has no
 * effect.
 */
#include "autoplay/Report.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sstream>

namespace Report {

namespace {

// Up to this many pieces not owned at the end are named.
constexpr size_t kFewMissing = 20;

// Rounds to a whole percent, so the parts of one whole may add up to 99 or 101. A whole of zero
// gives "0 %" and avoids dividing by it.
std::string percent(double part, double whole)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.0f %%", whole > 0 ? 100 * part / whole : 0.0);
    return buf;
}

std::string utc(long long epoch)
{
    std::time_t t = static_cast<std::time_t>(epoch);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M UTC", &tm);
    return buf;
}

const char* outcomeText(Autoplayer::Outcome o)
{
    switch (o) {
        case Autoplayer::Outcome::Finished:
            return "finished";
        case Autoplayer::Outcome::OutOfTime:
            return "stopped at the play-time limit";
        case Autoplayer::Outcome::Stuck:
            return "STUCK";
        case Autoplayer::Outcome::GameFailed:
            return "the game failed";
    }
    return "";
}

}  // namespace

// Cuts down to whole minutes, then splits them: 273900 s is 4565 minutes, which gives 3 days, 76 %
// 24 = 4 hours and 5 minutes. Seconds are printed only below one hour.
std::string playTime(double seconds)
{
    const long long minutes = static_cast<long long>(seconds / 60);
    const long long d = minutes / 1440, h = minutes / 60 % 24, m = minutes % 60;
    char buf[48];
    if (d > 0)
        std::snprintf(buf, sizeof buf, "%lld d %02lld h %02lld min", d, h, m);
    else if (h > 0)
        std::snprintf(buf, sizeof buf, "%lld h %02lld min", h, m);
    else
        std::snprintf(buf, sizeof buf, "%lld min %02lld s", m, static_cast<long long>(seconds) % 60);
    return buf;
}

std::string text(const AutoplayOptions& o, const Autoplayer::Result& result, const PlayLog& log)
{
    std::ostringstream s;
    s << "# Autoplay report\n\n"
      << "Seed " << o.seed << ", " << o.visitsPerDay << " visits a day (every " << playTime(86400.0 / o.visitsPerDay)
      << "), patience " << o.patience << " s, at most " << o.days << (o.days == 1 ? " day" : " days") << " from "
      << utc(o.clockStart) << ".\n\n"
      << "Outcome: " << outcomeText(result.outcome) << " (" << result.why << ") after " << playTime(log.lastSeconds())
      << " of play and " << log.visits() << " visits, with " << log.recipes() << " recipes.\n";
    const std::vector<int> missing = log.missingRecipes();
    // With more pieces missing than the limit the sentence is left out altogether, not shortened.
    if (!missing.empty() && missing.size() <= kFewMissing) {
        s << "Not owned at the end:";
        for (int n : missing) s << ' ' << n;
        s << ".\n";
    }
    s << '\n';

    std::vector<PlayLog::Milestone> milestones = log.milestones();
    // Reached milestones come first, by time. Two unreached ones compare as equal, so the stable
    // sort keeps them in the log's order. Past the first test both have a time or neither has, so
    // checking a is enough before reading both.
    std::stable_sort(milestones.begin(), milestones.end(), [](const auto& a, const auto& b) {
        if (a.seconds.has_value() != b.seconds.has_value()) return a.seconds.has_value();
        return a.seconds && *a.seconds < *b.seconds;
    });
    s << "## Milestones\n\n| Milestone | Play time | Day | Visit |\n|---|---|---|---|\n";
    for (const PlayLog::Milestone& m : milestones) {
        // Days count from 1: 100000 / 86400 is cut to 1, which prints as day 2.
        if (m.seconds)
            s << "| " << m.name << " | " << playTime(*m.seconds) << " | "
              << static_cast<long long>(*m.seconds / 86400) + 1 << " | " << m.visit << " |\n";
        else
            s << "| " << m.name << " | not reached | | |\n";
    }

    const auto& shares = log.shares();
    // A state without an entry counts as zero. A misspelt key would read as zero too, with no
    // error, so the keys must match the log's names exactly.
    auto share = [&shares](const char* k) {
        auto it = shares.find(k);
        return it == shares.end() ? 0.0 : it->second;
    };
    // The whole is the sum of the three counter states, not the play time, so their percentages
    // make up 100 apart from rounding. The lab is treated the same way.
    const double counter =
        share("counter selling") + share("counter sold out, not yet collected") + share("counter empty");
    const double lab = share("lab researching") + share("lab finished, book not yet opened") + share("lab idle");
    s << "\n## Where the time went\n\n"
      << "- The counter was selling " << percent(share("counter selling"), counter) << " of the time, sold out and "
      << "waiting for the player " << percent(share("counter sold out, not yet collected"), counter) << ", empty "
      << percent(share("counter empty"), counter) << ".\n"
      << "- The lab was researching " << percent(share("lab researching"), lab) << " of the time, done and waiting "
      << "for its book to be opened " << percent(share("lab finished, book not yet opened"), lab) << ", idle "
      << percent(share("lab idle"), lab) << ".\n";
    s << "- The player spent " << playTime(log.secondsInGame()) << " in the game over " << log.visits() << " visits ("
      << playTime(log.visits() > 0 ? log.secondsInGame() / static_cast<double>(log.visits()) : 0) << " a visit).\n";
    long long touches = 0;
    for (const auto& [purpose, n] : log.moves()) touches += n;
    // Integer division drops the fraction: 1000 touches in 300 visits print as 3 a visit.
    s << "- " << touches << " touches, " << (log.visits() > 0 ? touches / log.visits() : 0) << " a visit:";
    bool first = true;
    for (const auto& [purpose, n] : log.moves()) {
        s << (first ? " " : ", ") << purpose << " " << percent(static_cast<double>(n), static_cast<double>(touches));
        first = false;
    }
    s << ".\n\n## Totals\n\n";
    for (const auto& [name, n] : log.totals()) s << "- " << name << ": " << n << "\n";
    s << "\nMoney, coins and recipes over the play time: chart.png.\n";
    return s.str();
}

}  // namespace Report
