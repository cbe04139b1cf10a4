/*
 * Turns the program's arguments into checked options and works out the default places for the save
 * and the window's state. parse() reads the arguments from left to right and judges combinations
 * only after the last one, so the order of options does not matter. On failure it returns false
 * with a message in error, and options may then be partly filled and should not be used. The
 * default paths come from the environment alone and do not depend on parse().
 */
#include "platform/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {

// Digits only: no sign, no blanks, nothing after the number.
bool parseWhole(const std::string& text, long long least, long long most, long long& value)
{
    // strtoll alone would accept a leading blank or sign, as in " 5" or "+5", so everything but
    // digits is refused first.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoll sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would look like a failure. Twenty nines pass the digit test and are caught this
    // way.
    errno = 0;
    char* end = nullptr;
    // Base 10 is fixed, so 010 means ten and not octal eight.
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size() || v < least || v > most) return false;
    value = v;
    return true;
}

}  // namespace

bool CommandLine::parse(int argc, const char* const* argv, CommandLine& options, std::string& error)
{
    // Starts from the defaults, so nothing from an earlier parse remains.
    options = CommandLine{};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasInlineValue = false;
        if (arg.rfind("--", 0) == 0) {
            // The split is at the first equals sign, so --save=a=b gives the value a=b. Arguments
            // without the double dash are not split, which makes -h=1 an unknown option.
            if (size_t eq = arg.find('='); eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                hasInlineValue = true;
            }
        }
        // Accepts both --save FILE and --save=FILE. In the first form it moves i on, so the loop
        // does not read the value as an option; the next argument is taken as it stands, even with
        // a leading dash, which is how --script - works. An empty value, as in --save=, is an
        // error in either form.
        auto takeValue = [&](std::string& out) {
            if (hasInlineValue) {
                out = value;
            } else if (i + 1 < argc) {
                out = argv[++i];
            } else {
                error = arg + " needs a value";
                return false;
            }
            if (out.empty()) {
                error = arg + " needs a value";
                return false;
            }
            return true;
        };
        // Refuses --headless=1 and the like, so that a switch written with =0 is not silently
        // turned on.
        auto noValue = [&]() {
            if (!hasInlineValue) return true;
            error = arg + " takes no value";
            return false;
        };

        if (arg == "--headless") {
            if (!noValue()) return false;
            options.headless = true;
        } else if (arg == "--version") {
            if (!noValue()) return false;
            options.showVersion = true;
        } else if (arg == "--help" || arg == "-h") {
            if (!noValue()) return false;
            options.showHelp = true;
        } else if (arg == "--fullscreen") {
            if (!noValue()) return false;
            options.fullscreen = true;
        } else if (arg == "--check-labels") {
            if (!noValue()) return false;
            options.checkLabels = true;
        } else if (arg == "--check-data") {
            if (!noValue()) return false;
            options.checkData = true;
        } else if (arg == "--save") {
            if (!takeValue(options.savePath)) return false;
        } else if (arg == "--resources") {
            if (!takeValue(options.resourceDir)) return false;
        } else if (arg == "--lang") {
            if (!takeValue(options.language)) return false;
            if (options.language != "ja" && options.language != "en") {
                error = "--lang needs ja or en, not '" + options.language + "'";
                return false;
            }
        } else if (arg == "--script") {
            if (!takeValue(options.script)) return false;
        } else if (arg == "--clock") {
            std::string text;
            long long v = 0;
            if (!takeValue(text)) return false;
            // Both ends of the range are allowed. The text is kept apart from the number so that
            // the message can quote what was typed.
            if (!parseWhole(text, 0, kLatestClock, v)) {
                error = "--clock needs whole seconds since the epoch from 0 to " + std::to_string(kLatestClock) +
                        ", not '" + text + "'";
                return false;
            }
            options.clockStart = v;
        } else if (arg == "--seed") {
            std::string text;
            long long v = 0;
            if (!takeValue(text)) return false;
            // The upper limit is what makes the narrowing below exact: 4294967296 is refused here,
            // where the cast would turn it into 0.
            if (!parseWhole(text, 0, std::numeric_limits<uint32_t>::max(), v)) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + text + "'";
                return false;
            }
            options.seed = static_cast<uint32_t>(v);
        } else {
            // Quotes the argument as typed, since arg has already lost any part after the equals
            // sign.
            error = "unknown option '" + std::string(argv[i]) + "'";
            return false;
        }
    }
    // A headless run has only the script to drive it; help, version and the data check need none.
    if (options.headless && options.script.empty() && !options.showHelp && !options.showVersion && !options.checkData) {
        error = "--headless needs --script FILE (or - for standard input)";
        return false;
    }
    if (options.fullscreen && (options.headless || options.checkData)) {
        error = "--fullscreen opens the window; it does not go with --headless or --check-data";
        return false;
    }
    // Together with the test above this ties the two options: a script needs --headless, and
    // --headless needs a script unless one of the three exceptions is given.
    if (!options.script.empty() && !options.headless) {
        error = "--script runs only with --headless";
        return false;
    }
    if (options.checkLabels && !options.headless) {
        error = "--check-labels checks the shots of a --headless run";
        return false;
    }
    return true;
}

std::string CommandLine::usage()
{
    // Written by hand, so an option added to or changed in parse() has to be changed here too.
    return "usage: yugemi [--save FILE] [--resources DIR] [--seed N] [--lang ja|en] [--fullscreen] [--clock EPOCH]\n"
           "       yugemi --headless [--save FILE] [--resources DIR] [--clock EPOCH] [--seed N] [--lang ja|en]\n"
           "                         [--check-labels] --script FILE|-\n"
           "       yugemi --check-data [--resources DIR]\n"
           "       yugemi --version | --help\n"
           "\n"
           "  --fullscreen     open the window in fullscreen (F11 switches back; remembered)\n"
           "  --headless       run without a window or sound device, driven by a script\n"
           "  --save FILE      the save file (default $XDG_DATA_HOME/yugemi/save.db); the window's\n"
           "                   state is then kept beside it instead of in $XDG_STATE_HOME/yugemi\n"
           "  --resources DIR  the folder of the game's resources\n"
           "  --clock EPOCH    headless: the wall clock's start in seconds since the epoch (default now);\n"
           "                   window (for tests): the clock stands at EPOCH and moves only by lines\n"
           "                   'advance S' on standard input, each answered on standard output\n"
           "  --seed N         the random seed (headless default 1)\n"
           "  --lang ja|en     the language of this run, the player's choice left as it is (default:\n"
           "                   the choice made with the language switch among the title's icons,\n"
           "                   at first the desktop's from LANGUAGE, LC_ALL, LC_MESSAGES or LANG;\n"
           "                   headless: Japanese)\n"
           "  --script FILE|-  headless: the script to play, - for standard input\n"
           "  --check-labels   headless: every shot also checks that no label runs out of its box,\n"
           "                   off the screen or over another; each fault is said and the run fails\n"
           "  --check-data     check every content table and print each problem\n"
           "  --version        print the version\n"
           "  --help           print this text\n";
}

std::string CommandLine::defaultSavePath()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/yugemi/save.db";
    // Used when XDG_DATA_HOME is unset, empty or relative: a HOME of /home/player gives
    // /home/player/.local/share/yugemi/save.db.
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.local/share/yugemi/save.db";
    // Empty means that the environment names no usable place, so a caller has to check for it
    // before opening a file.
    return "";
}

std::string CommandLine::defaultStateFolder()
{
    const char* xdg = std::getenv("XDG_STATE_HOME");
    // The same order of choice as for the save, but the result is a folder without a file name:
    // /state gives /state/yugemi. An empty variable fails the test too, as its first character is
    // the terminator.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/yugemi";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.local/state/yugemi";
    return "";
}
