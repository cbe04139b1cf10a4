/*
 * Turns command line arguments into option fields in one pass: a switch is set on the spot, any
 * other option takes the argument after it as its value, and numbers must pass the two
 * range-checking helpers. Reading stops at the first bad argument. Fields set before that keep
 * their new values, so the options are fit for use only when parse returned true.
 */
#include "autoplay/AutoplayOptions.h"

#include <cerrno>
#include <cstdlib>

namespace {

// Accepts base 10 text that strtoll reads to its last character; "12x" stops at the x and is
// refused. out is written only on success.
bool whole(const std::string& text, long long least, long long most, long long& out)
{
    if (text.empty()) return false;
    // strtoll reports overflow through errno and does not clear it, so an old error would
    // otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < least || v > most) return false;
    out = v;
    return true;
}

bool real(const std::string& text, double least, double most, double& out)
{
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The range test is written as a negated "inside" so that "nan", which strtod accepts, is
    // refused too: comparisons with it are false, while "v < least || v > most" would let it
    // through.
    if (errno != 0 || *end != '\0' || !(v >= least && v <= most)) return false;
    out = v;
    return true;
}

}  // namespace

const char* AutoplayOptions::usage()
{
    // The defaults and ranges in this text are typed by hand; they have to be kept in step with
    // the initial values in the header and the limits in parse.
    return "usage: yugemi-autoplay [--visits-per-day N] [--seed N] [--days D] [--patience SECONDS]\n"
           "                      [--report DIR] [--save FILE] [--clock EPOCH] [--program PATH] [--resources DIR]\n"
           "                      [--ignore-stars] [--no-staff] [--no-assistants] [--irregular]\n"
           "                      [--away-from DAY --away-days DAYS] [--verbose]\n"
           "  --visits-per-day N  check-ins a day, evenly spaced (1 to 96; default 6)\n"
           "  --seed N            seeds the game's random draws (0 or more; default 1)\n"
           "  --days D            the longest play time simulated, in days (up to 365; default 60)\n"
           "  --patience SECONDS  how long the player waits for something about to end (0 to 3600; default 60)\n"
           "  --report DIR        where report.md and chart.png go (default autoplay-report)\n"
           "  --save FILE         play on a new save at FILE and keep it for a look afterwards\n"
           "  --clock EPOCH       the wall clock at the first start (default 2026-01-05 08:00 UTC)\n"
           "  --ignore-stars      sell the dearest set whatever its stars\n"
           "  --no-staff          never hire shop staff beyond the tutorial's\n"
           "  --no-assistants     never hire lab assistants beyond the tutorial's\n"
           "  --irregular         move each visit by up to two fifths of the gap (drawn from the seed)\n"
           "  --away-from DAY     no visits for --away-days days from this day of play on\n"
           "  --away-days DAYS    how long the player stays away (default 0: never)\n";
}

bool AutoplayOptions::parse(const std::vector<std::string>& args, std::string& error)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Points at the field behind a switch, or is null for an argument that is not one. A new
        // switch needs only another line in this chain.
        bool* flag = arg == "--verbose"         ? &verbose
                     : arg == "--ignore-stars"  ? &style.ignoreStars
                     : arg == "--no-staff"      ? &style.noStaff
                     : arg == "--no-assistants" ? &style.noAssistants
                     : arg == "--irregular"     ? &irregular
                                                : nullptr;
        if (flag) {
            *flag = true;
            continue;
        }
        // Only a non-switch gets here, so it must have a follower. As the last argument, "--seed"
        // is told it needs a value, while a bare word is called unexpected.
        if (i + 1 >= args.size()) {
            error = arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unexpected argument " + arg;
            return false;
        }
        // The next argument is taken whatever it looks like: in "--seed --verbose" the second word
        // is the value and fails the number check. The increment keeps the loop from reading it
        // again as an option.
        const std::string& value = args[++i];
        long long n = 0;
        if (arg == "--visits-per-day") {
            if (!whole(value, 1, 96, n)) {
                error = "--visits-per-day must be a whole number from 1 to 96, not \"" + value + "\"";
                return false;
            }
            visitsPerDay = static_cast<int>(n);
        } else if (arg == "--seed") {
            if (!whole(value, 0, 4294967295LL, n)) {
                error = "--seed must be a whole number from 0 to 4294967295, not \"" + value + "\"";
                return false;
            }
            seed = static_cast<unsigned long long>(n);
        } else if (arg == "--days") {
            // The field itself is passed as the output, which works because a refused value leaves
            // it untouched.
            if (!real(value, 0.01, 365, days)) {
                error = "--days must be a number of days above 0 and at most 365, not \"" + value + "\"";
                return false;
            }
        } else if (arg == "--patience") {
            if (!whole(value, 0, 3600, n)) {
                error = "--patience must be a whole number of seconds from 0 to 3600, not \"" + value + "\"";
                return false;
            }
            patience = static_cast<int>(n);
        } else if (arg == "--clock") {
            if (!whole(value, 1, 4000000000LL, n)) {
                error = "--clock must be a time in seconds since 1970, not \"" + value + "\"";
                return false;
            }
            clockStart = n;
        } else if (arg == "--away-from" || arg == "--away-days") {
            // Both options share one range, so the reference picks the field and the message names
            // the option from arg.
            double& out = arg == "--away-from" ? awayFromDay : awayDays;
            if (!real(value, 0, 365, out)) {
                error = arg + " must be a number of days from 0 to 365, not \"" + value + "\"";
                return false;
            }
        } else if (arg == "--report") {
            reportDir = value;
        } else if (arg == "--save") {
            save = value;
        } else if (arg == "--program") {
            program = value;
        } else if (arg == "--resources") {
            resources = value;
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    // Checked after the loop, so only the last --report counts. An empty --save passes, since it
    // means a temporary save.
    if (reportDir.empty()) {
        error = "--report needs a folder";
        return false;
    }
    return true;
}
