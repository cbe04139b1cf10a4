/*
 * Formats the options, result and log of a run as two strings: text() gives a Markdown report to
 * read, summary() one key and value per line. Both only read the log and return what they build.
 * Totals, shares and kinds of sale are found by the exact strings PlayLog files them under, and
 * one that summary() or the share lookup does not find reads as zero.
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

// A whole of zero gives 0 % instead of a division by zero. Each share is rounded alone, so three
// equal parts show as 33 % each and add up to 99.
std::string percent(double part, double whole)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.0f %%", whole > 0 ? 100 * part / whole : 0.0);
    return buf;
}

// Uses UTC whatever the machine's time zone, so 0 gives 1970-01-01 00:00 UTC.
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
    // There is no default case, so compilers that check enum switches can point out a new outcome
    // left without a text.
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

// Cuts off and never rounds up: 93780 s is 1563 whole minutes, shown as 1 d 02 h 03 min. Seconds
// appear only below an hour, so 90 s is 1 min 30 s.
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
    // visitsPerDay has to be above zero, as it divides the day: 4 visits give a gap of 6 h 00 min.
    s << "# Autoplay report\n\n"
      << "Seed " << o.seed << ", " << o.visitsPerDay << " visits a day (every " << playTime(86400.0 / o.visitsPerDay)
      << "), patience " << o.patience << " s, at most " << o.days << (o.days == 1 ? " day" : " days") << " from "
      << utc(o.clockStart) << ".\n";
    if (o.style.ignoreStars || o.style.noStaff || o.style.noAssistants)
        s << "The player " << (o.style.ignoreStars ? "ignores the stars, " : "")
          << (o.style.noStaff ? "hires no shop staff, " : "")
          << (o.style.noAssistants ? "hires no lab assistants, " : "") << "beyond what the tutorial asks.\n";
    if (o.irregular) s << "Each visit is moved by up to two fifths of the gap.\n";
    if (o.awayDays > 0) s << "No visits for " << o.awayDays << " days from day " << o.awayFromDay << " of play.\n";
    s << "\n"
      << "Outcome: " << outcomeText(result.outcome) << " (" << result.why << ") after " << playTime(log.lastSeconds())
      << " of play and " << log.visits() << " visits, with " << log.recipes() << " recipes.\n";
    const std::vector<int> missing = log.missingRecipes();
    if (!missing.empty() && missing.size() <= kFewMissing) {
        s << "Not owned at the end:";
        for (int n : missing) s << ' ' << n;
        s << ".\n";
    }
    s << '\n';

    std::vector<PlayLog::Milestone> milestones = log.milestones();
    // Reached milestones come first, by time, then the unreached. The stable sort keeps the log's
    // order among equals, as when one look shows both a stage's start and its end.
    std::stable_sort(milestones.begin(), milestones.end(), [](const auto& a, const auto& b) {
        if (a.seconds.has_value() != b.seconds.has_value()) return a.seconds.has_value();
        return a.seconds && *a.seconds < *b.seconds;
    });
    s << "## Milestones\n\n| Milestone | Play time | Day | Visit |\n|---|---|---|---|\n";
    for (const PlayLog::Milestone& m : milestones) {
        // Days are numbered from 1: 90000 s is a little over one day, so it falls on day 2.
        if (m.seconds)
            s << "| " << m.name << " | " << playTime(*m.seconds) << " | "
              << static_cast<long long>(*m.seconds / 86400) + 1 << " | " << m.visit << " |\n";
        else
            s << "| " << m.name << " | not reached | | |\n";
    }

    const auto& shares = log.shares();
    auto share = [&shares](const char* k) {
        auto it = shares.find(k);
        return it == shares.end() ? 0.0 : it->second;
    };
    // Counter and lab are each measured against their own three states together, so each group of
    // percentages adds up to 100 apart from rounding once time has been charged.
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
    // The shares below need the sum first, hence two passes over the moves. The number per visit
    // is a whole one: 7 over 2 visits shows 3.
    long long touches = 0;
    for (const auto& [purpose, n] : log.moves()) touches += n;
    s << "- " << touches << " touches, " << (log.visits() > 0 ? touches / log.visits() : 0) << " a visit:";
    bool first = true;
    for (const auto& [purpose, n] : log.moves()) {
        s << (first ? " " : ", ") << purpose << " " << percent(static_cast<double>(n), static_cast<double>(touches));
        first = false;
    }
    s << ".\n\n## Totals\n\n";
    // Both maps are sorted by key, so the lines come out in alphabetical order; a total that
    // observe() never touched has no line.
    for (const auto& [name, n] : log.totals()) s << "- " << name << ": " << n << "\n";
    for (const auto& [kind, n] : log.salesByKind()) s << "- sales of " << kind << " sets: " << n << "\n";
    if (log.lastInvestment())
        s << "- the last investment: day " << static_cast<long long>(*log.lastInvestment() / 86400) + 1 << "\n";
    s << "- the longest run of visits without a purchase or a research order: " << log.longestIdleRun() << "\n";
    s << "\nMoney, coins and recipes over the play time: chart.png.\n";
    return s.str();
}

// Every key is printed on every run, with - or 0 where there is nothing to tell, so two runs can
// be compared line by line.
std::string summary(const AutoplayOptions& o, const Autoplayer::Result& result, const PlayLog& log)
{
    std::ostringstream s;
    // Gives elapsed days with two decimals, not the day number of text(): 129600 s is 1.50 here
    // and day 2 there.
    auto days = [&s](const char* key, std::optional<double> seconds) {
        s << key << ' ';
        if (seconds) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.2f", *seconds / 86400);
            s << buf;
        } else {
            s << '-';
        }
        s << '\n';
    };
    auto total = [&log](const char* key) {
        auto it = log.totals().find(key);
        return it == log.totals().end() ? 0LL : it->second;
    };
    s << "visits_per_day " << o.visitsPerDay << "\n"
      << "seed " << o.seed << "\n"
      << "ignore_stars " << o.style.ignoreStars << "\n"
      << "no_staff " << o.style.noStaff << "\n"
      << "no_assistants " << o.style.noAssistants << "\n"
      << "irregular " << o.irregular << "\n"
      << "away_days " << o.awayDays << "\n"
      << "outcome "
      << (result.outcome == Autoplayer::Outcome::Finished    ? "finished"
          : result.outcome == Autoplayer::Outcome::OutOfTime ? "out-of-time"
          : result.outcome == Autoplayer::Outcome::Stuck     ? "stuck"
                                                             : "failed")
      << "\n"
      << "visits " << log.visits() << "\n";
    std::optional<double> largest, all;
    // The names come from the same PlayLog helpers that filed them, so a change of wording there
    // needs none here. A milestone not reached leaves its value empty, printed as -.
    for (const PlayLog::Milestone& m : log.milestones()) {
        if (m.name == PlayLog::expansion(GameBook::kTopLevel)) largest = m.seconds;
        if (m.name == PlayLog::recipeCount(100)) all = m.seconds;
    }
    days("largest_shop_day", largest);
    days("all_recipes_day", all);
    days("last_investment_day", log.lastInvestment());
    // Without a recorded last recipe, the second line falls back to all the money earned, so the
    // two are equal.
    s << "money_earned " << total("money earned") << "\n"
      << "money_earned_by_all_recipes " << log.earnedByLastRecipe().value_or(total("money earned")) << "\n"
      << "money_spent " << total("money spent") << "\n"
      << "longest_idle_run " << log.longestIdleRun() << "\n"
      << "shop_staff_hired " << total("shop staff hired") << "\n"
      << "lab_assistants_hired " << total("lab assistants hired") << "\n"
      << "coins_earned " << total("coins earned") << "\n";
    // Listing the kinds here prints a 0 for those never sold; they must match what saleKind()
    // returns. Spaces and hyphens become underscores, so the key stays one word:
    // sales_four_star_combination.
    for (const char* kind : {"plain", "four-star combination", "five stars", "recommended"}) {
        auto it = log.salesByKind().find(kind);
        std::string key = std::string("sales_") + kind;
        for (char& c : key)
            if (c == ' ' || c == '-') c = '_';
        s << key << ' ' << (it == log.salesByKind().end() ? 0 : it->second) << "\n";
    }
    return s.str();
}

}  // namespace Report
