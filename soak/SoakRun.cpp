/*
 * Plays random events into a headless game over a pipe and stops at the first failure. Each turn
 * asks for the controls on the screen, lets the mix make an event from them and sends its script.
 * Some turns kill the game in the middle of an event instead. After a kill or a clean exit the
 * save is checked and the game is started again on the same save, with the clock carried on. The
 * report gathers counts, progress and the failure text, and a non-empty failure is what ends the
 * loop.
 */
#include "soak/SoakRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <vector>

#include "drive/GamePipe.h"
#include "soak/EventMix.h"
#include "soak/SaveInvariants.h"

namespace {

// Frames enough for the title's fade and the fifty loading steps of a start.
const char* const kStartScript = "frames 30\ntouch 160 150\nframes 260\n";
// The game shell (tag 1 of the main scene) must exist once a start is over.
const char* const kShellCheck = "expect-exists 1 1\n";
constexpr int kCheckEvery = 250;
constexpr int kBlockerTag = 20000, kBalloonTag = 20001;

// Holds the options and the report by reference, so both must outlive it. setClock has to come
// before run(), because the first start already passes the clock to the game.
class Soak {
public:
    Soak(const SoakOptions& o, SoakReport& r) : options_(o), report_(r), mix_(o.seed) {}

    void run()
    {
        if (!start()) return;
        long long nextKill = drawKill(0);
        for (long long i = 1; i <= options_.events && report_.failure.empty(); ++i) {
            report_.events = i;
            // A kill takes the place of the ordinary event of this turn, and the next one is drawn
            // from here.
            if (options_.killEvery > 0 && i >= nextKill) {
                killDuringEvent(i);
                nextKill = drawKill(i);
                continue;
            }
            std::vector<std::string> answer;
            if (!game_.ask("controls\n", answer)) {
                // gameEnded either records a failure, which ends the loop, or has tried a restart,
                // so going on is right in both cases.
                gameEnded(i, "controls");
                continue;
            }
            EventMix::Event e = mix_.next(parseControls(answer));
            if (options_.verbose) std::fprintf(stderr, "%lld: %s", i, e.script.c_str());
            ++report_.eventsByKind[e.kind];
            // Keeps this clock in step with the game's, so that a restart does not send time
            // backwards.
            clock_ += e.seconds;
            if (!game_.ask(e.script, answer)) {
                gameEnded(i, e.script);
                continue;
            }
            if (i % kCheckEvery == 0) checkScreenAndSave(i, e.script);
        }
        // Also reached after a failure found while the game was still up, such as a broken save.
        if (game_.running()) game_.finish();
    }

private:
    // Draws the next kill between half and one and a half times killEvery ahead: 100 gives 50 to
    // 150 events. The floor of 1 keeps a killEvery of 1 from drawing 0.
    long long drawKill(long long from)
    {
        const long long k = options_.killEvery;
        return k > 0 ? from + mix_.uniform(static_cast<int>(std::max(1LL, k / 2)), static_cast<int>(k + k / 2)) : 0;
    }

    std::vector<std::string> arguments() const
    {
        std::vector<std::string> a{"--headless",
                                   "--save",
                                   options_.save,
                                   "--clock",
                                   std::to_string(static_cast<long long>(std::ceil(clock_))),
                                   "--seed",
                                   std::to_string(options_.seed + static_cast<unsigned long long>(report_.restarts)),
                                   "--script",
                                   "-"};
        // Position 3 lies just behind "--headless", "--save" and its path, so no option is parted
        // from its value.
        if (!options_.resources.empty()) a.insert(a.begin() + 3, {"--resources", options_.resources});
        return a;
    }

    bool start()
    {
        std::string error;
        if (!game_.start(options_.program, arguments(), error)) {
            fail(report_.events, "start", error);
            return false;
        }
        std::vector<std::string> answer;
        // The 30 and 260 frames of kStartScript at 24 a second, about 12 seconds.
        clock_ += 290.0 / 24;
        if (!game_.ask(kStartScript, answer) || !game_.ask(kShellCheck, answer)) {
            fail(report_.events, "start", "the game did not reach the shell after a start");
            return false;
        }
        return true;
    }

    void killDuringEvent(long long i)
    {
        std::vector<std::string> controls;
        if (!game_.ask("controls\n", controls)) return gameEnded(i, "controls");
        EventMix::Event e = mix_.next(parseControls(controls));
        clock_ += e.seconds;
        // The kill lands while the event is being played, a little later each time.
        game_.send(e.script + "frames 24\n");
        // The 24 extra frames make one second. The kill may cut them short, so the clock can run
        // ahead of the game but not behind it.
        clock_ += 1;
        ::usleep(static_cast<useconds_t>(mix_.uniform(0, 40000)));
        game_.kill();
        ++report_.kills;
        afterStop(i, "kill during: " + e.script);
    }

    // The game ended by itself (the back key on the title quits): that must be a clean exit.
    void gameEnded(long long i, const std::string& what)
    {
        // A signal or a non-zero status is a failure; status 0 is handled like any other stop.
        const int status = game_.exitStatus();
        if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            std::ostringstream s;
            s << "the game ended with status " << status;
            return fail(i, what, s.str());
        }
        afterStop(i, what);
    }

    // The order matters: sanitizer output is looked at first, then the save is checked before a
    // new game can write to it, and only then is the game started. A failure at either check
    // prevents the restart.
    void afterStop(long long i, const std::string& what)
    {
        const std::string errors = game_.takeErrors();
        if (errors.find("ERROR: AddressSanitizer") != std::string::npos ||
            errors.find("runtime error:") != std::string::npos)
            return fail(i, what, errors);
        checkSave(i, what);
        if (!report_.failure.empty()) return;
        ++report_.restarts;
        start();
    }

    void checkSave(long long i, const std::string& what)
    {
        SaveSnapshot save = readSave(options_.save);
        std::vector<std::string> broken = brokenInvariants(save);
        if (!broken.empty()) {
            std::string text;
            for (const auto& b : broken) text += b + "\n";
            return fail(i, what, text);
        }
        // Only a save that passed is recorded, so impossible values do not enter the progress
        // figures.
        record(save);
    }

    void checkScreenAndSave(long long i, const std::string& what)
    {
        std::vector<std::string> tree;
        if (!game_.ask("tree\n", tree)) return gameEnded(i, "tree");
        bool blocker = false, balloon = false;
        for (const auto& line : tree) {
            // Children of the root layer are indented by two spaces.
            if (line.rfind("  ", 0) != 0 || line.size() < 3 || line[2] == ' ') continue;
            // The tag is the first number on the line, so "  20000 ..." gives 20000; lines that do
            // not begin with a number are skipped.
            std::istringstream in(line);
            int tag = 0;
            if (!(in >> tag)) continue;
            blocker |= tag == kBlockerTag;
            balloon |= tag == kBalloonTag;
        }
        // A balloon without a blocker is accepted; only the reverse is a failure.
        if (blocker && !balloon) return fail(i, what, "a tutorial blocker covers the game without its balloon");
        checkSave(i, what);
    }

    // Turns a save into progress figures. The report keeps the highest value seen of each, so a
    // figure that later falls, such as a daily one, still shows its peak.
    void record(const SaveSnapshot& s)
    {
        long long recipes = 0, levels = 0, tutorialSteps = 0;
        for (const auto& [key, value] : s.ints) {
            if (key.rfind("Yugemi_PossessRecipe_1_", 0) == 0 && value == 1) ++recipes;
            // Level 1 is where a level starts, so level 4 counts as three bought.
            if ((key.rfind("Yugemi_LevelStore_", 0) == 0 || key.rfind("Yugemi_LevelStudy_", 0) == 0) && value > 1)
                levels += value - 1;
            if (key.rfind("Yugemi_TutorialProgress_", 0) == 0 && value != 0) ++tutorialSteps;
        }
        auto keep = [this](const char* kind, long long v) {
            // The first record is the save as it came: a played save starts far from zero.
            report_.atStart.emplace(kind, v);
            long long& r = report_.reached[kind];
            r = std::max(r, v);
        };
        auto at = [&s](const char* key) {
            auto it = s.ints.find(key);
            return it == s.ints.end() ? 0LL : it->second;
        };
        keep("sales started", at("Yugemi_SalesCount"));
        keep("recipes owned", recipes);
        keep("investment levels bought", levels);
        keep("tutorial steps done", tutorialSteps);
        // A hire is known by its start time: the same time in later saves counts once, and a new
        // time adds one. The set lasts for the whole run, across restarts.
        if (at("Yugemi_ManageEmployeeSetTime") > 0)
            hires_.insert("staff@" + std::to_string(at("Yugemi_ManageEmployeeSetTime")));
        if (at("Yugemi_ResearchWorkerSetTime") > 0)
            hires_.insert("assistant@" + std::to_string(at("Yugemi_ResearchWorkerSetTime")));
        keep("hires", static_cast<long long>(hires_.size()));
        keep("objectives attained today (most)", [&s] {
            long long n = 0;
            for (const auto& [key, value] : s.ints)
                if (key.rfind("Yugemi_AttainObjective_", 0) == 0 && value != 0) ++n;
            return n;
        }());
    }

    void fail(long long i, const std::string& what, const std::string& why)
    {
        // Puts the script on one line: "touch 5 9\nframes 2\n" becomes "touch 5 9;frames 2". The
        // seed and event number go with it so that the run can be found again.
        std::string event = what;
        while (!event.empty() && event.back() == '\n') event.pop_back();
        for (char& ch : event)
            if (ch == '\n') ch = ';';
        std::ostringstream s;
        s << "seed " << options_.seed << ", event " << i << " (" << event << "): " << why;
        report_.failure = s.str();
    }

    const SoakOptions& options_;
    SoakReport& report_;
    EventMix mix_;
    GamePipe game_;
    double clock_ = 0;
    std::set<std::string> hires_;

public:
    void setClock(double c) { clock_ = c; }
};

}  // namespace

SoakReport runSoak(const SoakOptions& options)
{
    SoakReport report;
    Soak soak(options, report);
    soak.setClock(static_cast<double>(options.clockStart));
    soak.run();
    return report;
}
