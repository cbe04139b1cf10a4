/*
 * Plays a script against a headless game one line at a time and turns the outcome into an exit
 * code. The constructor registers the handlers by name; run passes each line to runLine, which
 * cuts off the name, splits the rest into words and calls the handler with them in a Call. A line
 * ends as Ok, BadLine (not understood) or Failed (understood, but not fulfilled), and the first
 * that is not Ok ends the run. Label faults are gathered during a line and printed by run after
 * it. The disk commands share one plan, read by the hook they install in StoreFaults.
 */
#include "engine/testing/ScriptRunner.h"

#include <signal.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <utility>

#include "engine/audio/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ControlFinder.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreFaults.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/LabelCheck.h"
#include "engine/testing/NodePath.h"

namespace engine {

namespace {

using Status = ScriptRunner::Status;
using Call = ScriptRunner::Call;

// What the script has asked of the disk under the store.
struct DiskPlan {
    int writeError = 0, syncError = 0;  // errno each write or sync fails with; 0 lets it through
    int64_t writes = 0, syncs = 0;      // counted since the last disk-count or kill-at
    // The operation to die at, counted from 1; 0 never matches, because the count is already 1 at
    // the first operation.
    int64_t killAtWrite = 0, killAtSync = 0;
};

// Stands in for the value of a key the store does not have, so that `expect-store KEY <absent>`
// passes when the key is missing.
const char* const kAbsent = "<absent>";

// For a line that cannot be understood; run ends with kExitBadLine. The status is returned so that
// a handler can set the message and leave in one statement.
Status bad(Call& call, const std::string& message)
{
    call.message = message;
    return Status::BadLine;
}

// For a well-formed line whose request or expectation did not come true; run ends with
// kExitFailed.
Status failed(Call& call, const std::string& message)
{
    call.message = message;
    return Status::Failed;
}

// A text argument: `\n` is a line break; double quotes around it are dropped, so that empty
// texts and texts with blanks at their ends can be written.
std::string textArgument(const std::string& written)
{
    // The length check keeps a lone `"` as text: it is both first and last character, but not a
    // pair.
    if (written.size() >= 2 && written.front() == '"' && written.back() == '"')
        return ScriptText::unescape(written.substr(1, written.size() - 2));
    return ScriptText::unescape(written);
}

// Checks the number of arguments, both bounds included. On a mismatch the usage is already in the
// message, so a handler may return BadLine straight away; one that goes on to bad() replaces it.
bool wordCount(Call& call, size_t least, size_t most, const std::string& usage)
{
    if (call.size() >= least && call.size() <= most) return true;
    call.message = "usage: " + usage;
    return false;
}

// Reads a whole number from `least` to INT_MAX. On failure `value` is left alone, so a caller's
// default survives.
bool countArgument(const std::string& text, int least, int& value)
{
    long long v = 0;
    // Parsed as long long first, so that a number too big for an int is refused here instead of
    // being cut short by the cast.
    if (!ScriptText::parseInt(text, v) || v < least || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

// Reads two neighbouring words as x and y. Callers check the word count first in the same `||`
// chain, which stops before this call when words are missing.
bool pointArguments(const Call& call, size_t first, Point& p)
{
    double x = 0, y = 0;
    if (!ScriptText::parseFloat(call.word(first), x) || !ScriptText::parseFloat(call.word(first + 1), y)) return false;
    p = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// Resolves the path argument; a path that does not parse is a bad line, one that leads
// nowhere a failure (unless `missingIsFine`, then null comes back with Ok).
Status findNode(HeadlessDriver& driver, Call& call, Node*& node, bool missingIsFine = false)
{
    bool badPath = false;
    std::string error;
    node = driver.find(call.word(0), error, &badPath);
    if (node) return Status::Ok;
    if (badPath) return bad(call, error);
    if (missingIsFine) return Status::Ok;
    return failed(call, error);
}

// Takes exactly `0` or `1`; words such as `true` or `01` are refused, and `value` is then left
// unchanged.
bool zeroOrOne(const std::string& text, bool& value)
{
    if (text != "0" && text != "1") return false;
    value = text == "1";
    return true;
}

}  // namespace

// The line as written after the first n arguments, with its inner blanks kept, which the split
// words would lose. Handlers use it for file names and texts. With exactly n arguments it is
// empty.
std::string ScriptRunner::Call::restAfter(size_t n) const
{
    size_t from = argumentsStart;
    // Word ends are counted from argumentsStart, not from the start of the line. In `set key
    // string  a b` argumentsStart is 3 and the second word ends at 11, so the rest starts at 14
    // and is trimmed to `a b`.
    if (n > 0 && n <= words.size()) from = argumentsStart + words[n - 1].end;
    if (n > words.size()) return "";
    // The min keeps the start within the line, since substr throws when it begins past the end.
    return ScriptText::trim(line.substr(std::min(from, line.size())));
}

// The handlers keep a reference to the driver, so it has to outlive the runner.
ScriptRunner::ScriptRunner(HeadlessDriver& driver) : driver_(driver)
{
    addBuiltins();
}

// The hook is global and would go on failing or killing at store operations after this runner is
// gone. It is cleared only if a disk command here installed it.
ScriptRunner::~ScriptRunner()
{
    if (installedFaults_) StoreFaults::clear();
}

// A name that is already registered gets the new handler, so a built-in command can be replaced.
void ScriptRunner::addCommand(const std::string& name, Command command)
{
    commands_[name] = std::move(command);
}

// Runs one line without printing faults or errors itself: `message` is set only when the status is
// not Ok, and label faults stay in labelFaults_ until run prints them.
ScriptRunner::Status ScriptRunner::runLine(const std::string& line, std::ostream& out, std::string& message)
{
    std::string text = ScriptText::trim(line);
    // Only a `#` at the start makes a comment; further along it belongs to the arguments, as in
    // the path `12#2`.
    if (text.empty() || text[0] == '#') return Status::Ok;
    size_t nameEnd = text.find_first_of(" \t");
    std::string name = text.substr(0, nameEnd);
    auto it = commands_.find(name);
    if (it == commands_.end()) {
        message = "unknown command '" + name + "'";
        return Status::BadLine;
    }
    // The arguments start right after the name, at the blank: for `tap 12/3` at 3. A bare name
    // puts the start at the end of the line, which gives no words and an empty rest.
    Call call{text, {}, out, {}, nameEnd == std::string::npos ? text.size() : nameEnd};
    if (!ScriptText::splitWords(text.substr(call.argumentsStart), call.words, message)) return Status::BadLine;
    Status status = it->second(call);
    // A handler that fails without saying why gets the line itself as its message.
    if (status != Status::Ok) message = call.message.empty() ? text : call.message;
    return status;
}

// Stops at the first line that is not Ok. Faulty shots do not stop the script, but they turn an
// otherwise good ending into kExitFailed.
int ScriptRunner::run(std::istream& in, std::ostream& out, std::ostream& err)
{
    std::string line;
    int number = 0;
    faultyShots_ = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string message;
        Status status = runLine(line, out, message);
        // Flushed after each line because a later one may die by SIGKILL after `kill-at`, and
        // whatever is still buffered then is lost.
        out.flush();
        // Printed before the status is looked at, so the faults stand above the error of a failing
        // `check-labels`, whose message points to them.
        for (const std::string& fault : labelFaults_) err << "line " << number << ": " << fault << '\n';
        labelFaults_.clear();
        // Asked only after an Ok line: if the line that ended the game also failed, the failure is
        // reported and decides the exit code.
        if (status == Status::Ok && driver_.hasEnded()) {
            // The game quit (its own quit button): a quit program plays no further lines.
            err << "line " << number << ": the game quit\n";
            err.flush();
            return faultyShots_ ? kExitFailed : kExitOk;
        }
        if (status == Status::Ok) continue;
        err << "line " << number << ": " << ScriptText::trim(line) << ": " << message << '\n';
        err.flush();
        return status == Status::Failed ? kExitFailed : kExitBadLine;
    }
    return faultyShots_ ? kExitFailed : kExitOk;
}

// Gathers the label faults of the running scene, each with the script line in front, and returns
// how many this call found. Without a running scene there is nothing to check and the result is 0.
size_t ScriptRunner::checkLabels(const std::string& line)
{
    Scene* scene = Director::instance().runningScene();
    if (!scene) return 0;
    std::vector<std::string> faults = LabelCheck::faults(*scene, Director::instance().visibleSize());
    for (const std::string& fault : faults) labelFaults_.push_back(ScriptText::trim(line) + ": " + fault);
    // Counts shots with faults, not the faults: a shot with three faults adds 1. Only lines that
    // begin with `shot` count, as `check-labels` fails by its own status.
    if (!faults.empty() && ScriptText::trim(line).rfind("shot", 0) == 0) ++faultyShots_;
    return faults.size();
}

void ScriptRunner::addBuiltins()
{
    // Capturing this reference by reference binds the handlers to the driver itself, so they stay
    // valid after this function returns.
    HeadlessDriver& d = driver_;

    addCommand("frames", [&d](Call& c) {
        int n = 0;
        if (!wordCount(c, 1, 1, "frames N") || !countArgument(c.word(0), 0, n)) return bad(c, "usage: frames N");
        d.runFrames(n);
        return Status::Ok;
    });
    addCommand("sleep", [&d](Call& c) {
        // A jump of more than a century is a mistyped number, not a wait (and would carry the
        // clock past what its seconds can hold).
        constexpr double kLongestSleep = 100.0 * 365 * 24 * 3600;
        double s = 0;
        // The range is written as a negated "inside" test so that a NaN, for which every
        // comparison is false, is refused too.
        if (!wordCount(c, 1, 1, "sleep S") || !ScriptText::parseFloat(c.word(0), s) || !(s >= 0 && s <= kLongestSleep))
            return bad(c, "usage: sleep S (seconds, from 0 to a century)");
        d.sleep(s);
        return Status::Ok;
    });
    addCommand("tap", [&d](Call& c) {
        if (!wordCount(c, 1, 1, "tap PATH")) return Status::BadLine;
        Node* node = nullptr;
        // Looks the node up before tapping only to tell a malformed path (bad line) from a missing
        // node (failure); tap then gets the path text and reports its own errors as failures.
        if (Status s = findNode(d, c, node); s != Status::Ok) return s;
        std::string error;
        if (!d.tap(c.word(0), error)) return failed(c, error);
        return Status::Ok;
    });
    addCommand("touch", [&d](Call& c) {
        Point p;
        if (!wordCount(c, 2, 2, "touch X Y") || !pointArguments(c, 0, p)) return bad(c, "usage: touch X Y");
        d.touch(p);
        return Status::Ok;
    });
    addCommand("drag", [&d](Call& c) {
        const char* usage = "usage: drag X1 Y1 X2 Y2 [STEPS]";
        Point a, b;
        // Stays in force when the fifth argument is left out; a given count has to be at least 1.
        int steps = HeadlessDriver::kDefaultDragSteps;
        if (!wordCount(c, 4, 5, usage) || !pointArguments(c, 0, a) || !pointArguments(c, 2, b) ||
            (c.size() == 5 && !countArgument(c.word(4), 1, steps)))
            return bad(c, usage);
        d.drag(a, b, steps);
        return Status::Ok;
    });
    addCommand("wheel", [&d](Call& c) {
        // More than this in one line is a mistyped number, not a turn of a wheel.
        constexpr double kMostNotches = 1000;
        const char* usage = "usage: wheel X Y NOTCHES [SIDEWAYS] (notches away from you, negative towards you)";
        Point at;
        double up = 0, right = 0;
        if (!wordCount(c, 3, 4, usage) || !pointArguments(c, 0, at) || !ScriptText::parseFloat(c.word(2), up) ||
            (c.size() == 4 && !ScriptText::parseFloat(c.word(3), right)) || !(std::abs(up) <= kMostNotches) ||
            !(std::abs(right) <= kMostNotches))
            return bad(c, usage);
        // The script gives the upright turn first and the sideways one second, while the pair
        // wants sideways as x and upright as y, hence the swap.
        d.wheel(at, {static_cast<float>(right), static_cast<float>(up)});
        return Status::Ok;
    });
    addCommand("pad", [](Call& c) {
        static const std::map<std::string, ControlFocus::Command> buttons = {
            {"up", ControlFocus::Command::Up},     {"down", ControlFocus::Command::Down},
            {"left", ControlFocus::Command::Left}, {"right", ControlFocus::Command::Right},
            {"a", ControlFocus::Command::Press},   {"b", ControlFocus::Command::Back},
            {"start", ControlFocus::Command::Menu}};
        // A wrong number of words is sent to end() as well, so one test covers both a bad count
        // and an unknown button.
        auto it = c.size() == 1 ? buttons.find(c.word(0)) : buttons.end();
        if (it == buttons.end()) return bad(c, "usage: pad up|down|left|right|a|b|start");
        Director::instance().controlFocus().perform(it->second);
        return Status::Ok;
    });
    addCommand("focus", [](Call& c) {
        if (!wordCount(c, 0, 0, "focus")) return Status::BadLine;
        // Prints nothing, and still succeeds, unless a control has the focus and ring() holds.
        // Otherwise one line comes out: centre x, centre y, kind and the quoted description.
        if (auto f = Director::instance().controlFocus().focused(); f && Director::instance().controlFocus().ring())
            c.out << ScriptText::formatNumber(f->centre.x) << ' ' << ScriptText::formatNumber(f->centre.y) << ' '
                  << f->kind << ' ' << ScriptText::quote(f->description) << '\n';
        return Status::Ok;
    });
    addCommand("key", [&d](Call& c) {
        static const std::map<std::string, ControlFocus::Command> keys = {
            {"tab", ControlFocus::Command::Next},    {"shift-tab", ControlFocus::Command::Previous},
            {"up", ControlFocus::Command::Up},       {"down", ControlFocus::Command::Down},
            {"left", ControlFocus::Command::Left},   {"right", ControlFocus::Command::Right},
            {"enter", ControlFocus::Command::Press}, {"space", ControlFocus::Command::Press}};
        // `back` is the one key that goes to the driver; the others become commands to the control
        // focus.
        if (c.size() == 1 && c.word(0) != "back") {
            auto it = keys.find(c.word(0));
            if (it == keys.end()) return bad(c, "usage: key back|tab|shift-tab|up|down|left|right|enter|space");
            Director::instance().controlFocus().perform(it->second);
            return Status::Ok;
        }
        if (c.size() != 1) return bad(c, "usage: key back|tab|shift-tab|up|down|left|right|enter|space");
        d.backKey();
        return Status::Ok;
    });
    addCommand("background", [&d](Call& c) {
        if (!wordCount(c, 0, 0, "background")) return Status::BadLine;
        d.enterBackground();
        return Status::Ok;
    });
    addCommand("foreground", [&d](Call& c) {
        if (!wordCount(c, 0, 0, "foreground")) return Status::BadLine;
        d.enterForeground();
        return Status::Ok;
    });
    addCommand("restart", [&d](Call& c) {
        if (!wordCount(c, 0, 0, "restart")) return Status::BadLine;
        std::string error;
        if (!d.restart(error)) return failed(c, error);
        return Status::Ok;
    });
    addCommand("shot", [this, &d](Call& c) {
        // Takes the whole rest of the line, so a file name may contain blanks without being
        // quoted.
        std::string file = textArgument(c.restAfter(0));
        if (file.empty()) return bad(c, "usage: shot FILE");
        std::string error;
        if (!d.shot(file, error)) return failed(c, error);
        // Done only once the shot has succeeded. Faults leave this line Ok, so the script plays on
        // and run reports them in its exit code.
        if (checkLabelsAtShots_) checkLabels(c.line);
        return Status::Ok;
    });
    addCommand("check-labels", [this](Call& c) {
        if (!wordCount(c, 0, 0, "check-labels")) return Status::BadLine;
        if (checkLabels(c.line) == 0) return Status::Ok;
        c.message = "labels out of place (above)";
        return Status::Failed;
    });
    addCommand("check-text-size", [](Call& c) {
        double smallest = 0;
        // Zero, negative sizes and NaN all fail the `> 0` test.
        if (!wordCount(c, 1, 1, "check-text-size POINTS") || !ScriptText::parseFloat(c.word(0), smallest) ||
            !(smallest > 0))
            return bad(c, "usage: check-text-size POINTS (more than 0)");
        Scene* scene = Director::instance().runningScene();
        if (!scene) return Status::Ok;
        std::vector<std::string> small = LabelCheck::smallTexts(*scene, float(smallest));
        if (small.empty()) return Status::Ok;
        // Lists all the small texts in one message, separated by `; `, rather than stopping at the
        // first.
        for (const std::string& s : small) c.message += (c.message.empty() ? "" : "; ") + s;
        return Status::Failed;
    });
    addCommand("tree", [&d](Call& c) {
        if (!wordCount(c, 0, 1, "tree [PATH]")) return Status::BadLine;
        std::string out, error;
        bool badPath = false;
        // The tree is gathered in a string of its own and reaches the output only on success.
        // Without an argument the path is empty.
        if (!d.tree(c.size() ? c.word(0) : "", out, error, &badPath)) return badPath ? bad(c, error) : failed(c, error);
        c.out << out;
        return Status::Ok;
    });
    addCommand("controls", [&d](Call& c) {
        if (!wordCount(c, 0, 1, "controls [PATH]")) return Status::BadLine;
        const Scene* scene = Director::instance().runningScene();
        // Comes before the path is looked at, so without a running scene even a malformed path
        // gives Ok and no output.
        if (!scene) return Status::Ok;
        // Stays null when no path is given. Each control found is one line: centre x and y, width,
        // height, kind and quoted description.
        Node* within = nullptr;
        if (c.size() == 1)
            if (Status s = findNode(d, c, within); s != Status::Ok) return s;
        for (const Control& control : findControls(*scene, Director::instance().visibleSize(), within))
            c.out << ScriptText::formatNumber(control.centre.x) << ' ' << ScriptText::formatNumber(control.centre.y)
                  << ' ' << ScriptText::formatNumber(control.size.width) << ' '
                  << ScriptText::formatNumber(control.size.height) << ' ' << control.kind << ' '
                  << ScriptText::quote(control.description) << '\n';
        return Status::Ok;
    });
    addCommand("store", [&d](Call& c) {
        if (!wordCount(c, 0, 1, "store [PREFIX]")) return Status::BadLine;
        for (const auto& line : d.storeLines(c.size() ? c.word(0) : "")) c.out << line << '\n';
        return Status::Ok;
    });
    addCommand("set", [&d](Call& c) {
        const char* usage = "usage: set KEY int|bool|string VALUE";
        // Two words are enough here because `set KEY string` without a value stores an empty text;
        // the int and bool branches insist on three.
        if (c.size() < 2) return bad(c, usage);
        const std::string& key = c.word(0);
        const std::string& type = c.word(1);
        std::string value = c.restAfter(2);
        bool written = false;
        if (type == "int") {
            long long v = 0;
            // 64 bits: times past 2038 are integers too.
            if (c.size() != 3 || !ScriptText::parseInt(value, v))
                return bad(c, "set " + key + " int: not a 64-bit integer: " + value);
            written = d.store().setInt64(key, v);
        } else if (type == "bool") {
            if (c.size() != 3 || (value != "true" && value != "false" && value != "1" && value != "0"))
                return bad(c, "set " + key + " bool: expected true or false, got " + value);
            written = d.store().setBool(key, value == "true" || value == "1");
        } else if (type == "string") {
            // Only this type takes the rest of the line, so the text may hold blanks, and quotes
            // around it keep blanks at its ends.
            written = d.store().setString(key, textArgument(value));
        } else {
            return bad(c, usage);
        }
        // The line was well formed, so a write the store turns down, for instance under `fault
        // write enospc`, counts as a failure and not as a bad line.
        if (!written) return failed(c, "the store did not take " + key);
        return Status::Ok;
    });
    addCommand("expect-store", [&d](Call& c) {
        if (c.size() < 1) return bad(c, "usage: expect-store KEY VALUE");
        // Compared as written: unlike in `set` and `expect-text`, quotes are not dropped and `\n`
        // is not turned into a line break. With no value given, an empty one is expected.
        std::string want = c.restAfter(1);
        auto have = d.storeValue(c.word(0));
        std::string saw = have ? *have : kAbsent;
        if (saw == want) return Status::Ok;
        return failed(c, "expected " + c.word(0) + "=" + want + ", saw " + saw);
    });
    addCommand("expect-text", [&d](Call& c) {
        if (c.size() < 1) return bad(c, "usage: expect-text PATH TEXT");
        Node* node = nullptr;
        if (Status s = findNode(d, c, node); s != Status::Ok) return s;
        std::string want = textArgument(c.restAfter(1));
        // The whole text has to match, not a part of it. Leaving TEXT out expects an empty
        // description.
        if (node->describe() == want) return Status::Ok;
        return failed(c, "expected " + ScriptText::quote(want) + ", saw " + ScriptText::quote(node->describe()));
    });
    addCommand("expect-visible", [&d](Call& c) {
        bool want = false;
        if (!wordCount(c, 2, 2, "expect-visible PATH 0|1") || !zeroOrOne(c.word(1), want))
            return bad(c, "usage: expect-visible PATH 0|1");
        // A node that cannot be found is not visible (quoted names only ever find visible ones).
        Node* node = nullptr;
        // With 0 wanted a missing node is let through as null and counts as not shown; with 1
        // wanted it fails here with the error from the search. A malformed path is a bad line
        // either way.
        if (Status s = findNode(d, c, node, !want); s != Status::Ok) return s;
        bool shown = node && NodePath::isShown(node);
        if (shown == want) return Status::Ok;
        // The note about an ancestor appears only when the node's own flag says visible, so the
        // reader knows to look further up the tree.
        return failed(c, std::string("expected visible=") + (want ? "1" : "0") +
                             ", saw visible=" + (shown ? "1" : "0") +
                             (node && !node->isVisible() ? ""
                              : node && !shown           ? " (an ancestor is hidden)"
                                                         : ""));
    });
    addCommand("expect-exists", [&d](Call& c) {
        bool want = false;
        if (!wordCount(c, 2, 2, "expect-exists PATH 0|1") || !zeroOrOne(c.word(1), want))
            return bad(c, "usage: expect-exists PATH 0|1");
        Node* node = nullptr;
        std::string error;
        bool badPath = false;
        // Calls find directly instead of findNode, because here a missing node may be the wanted
        // answer and its error text is kept for the case where it is not. Whether the node is
        // shown is not asked.
        node = d.find(c.word(0), error, &badPath);
        if (badPath) return bad(c, error);
        if ((node != nullptr) == want) return Status::Ok;
        return failed(c, want ? error : "the node exists: " + node->kind() + " " + ScriptText::quote(node->describe()));
    });
    addCommand("sounds", [](Call& c) {
        if (!wordCount(c, 0, 0, "sounds")) return Status::BadLine;
        for (const auto& line : AudioEngine::shared().takeCalls()) c.out << line << '\n';
        return Status::Ok;
    });
    // What the disk under the store does from now on: fail as a full or broken one would,
    // count the store's writes and syncs, or kill the game at one of them.
    auto disk = std::make_shared<DiskPlan>();
    // Each disk command that needs the hook calls this. Installing again is harmless to the plan,
    // since every hook works on the same one.
    auto installDisk = [this, disk] {
        installedFaults_ = true;
        StoreFaults::install([disk](StoreFaults::Operation op, const std::string&) {
            const bool write = op == StoreFaults::Operation::Write;
            // Counted before anything else, so the first operation is number 1 and operations that
            // are then made to fail count too.
            const int64_t n = ++(write ? disk->writes : disk->syncs);
            // As a phone kills an app: at once, before this write or sync reaches the disk.
            if (n == (write ? disk->killAtWrite : disk->killAtSync)) ::raise(SIGKILL);
            return write ? disk->writeError : disk->syncError;
        });
    };
    addCommand("fault", [disk, installDisk](Call& c) {
        const char* usage = "usage: fault write|sync enospc|eio, or fault off";
        if (c.size() == 1 && c.word(0) == "off") {
            // Lifts both errors but leaves the hook in place, so counting goes on and a pending
            // `kill-at` still strikes.
            disk->writeError = disk->syncError = 0;
            return Status::Ok;
        }
        if (c.size() != 2 || (c.word(0) != "write" && c.word(0) != "sync") ||
            (c.word(1) != "enospc" && c.word(1) != "eio"))
            return bad(c, usage);
        (c.word(0) == "write" ? disk->writeError : disk->syncError) = c.word(1) == "enospc" ? ENOSPC : EIO;
        // Only the named operation's error was changed, so `fault write enospc` followed by `fault
        // sync eio` leaves both failing until `fault off`.
        installDisk();
        return Status::Ok;
    });
    addCommand("disk-count", [disk, installDisk](Call& c) {
        if (!wordCount(c, 0, 0, "disk-count")) return Status::BadLine;
        // Nothing is counted before the hook is in place, so a script calls this once to start
        // counting and again to read the numbers.
        c.out << "writes " << disk->writes << " syncs " << disk->syncs << '\n';
        // The kill numbers are kept while the counts restart: after `kill-at write 3` and two
        // writes, a `disk-count` here moves the kill to the third write from now.
        disk->writes = disk->syncs = 0;
        installDisk();
        return Status::Ok;
    });
    addCommand("kill-at", [disk, installDisk](Call& c) {
        int n = 0;
        if (!wordCount(c, 2, 2, "kill-at write|sync N") || (c.word(0) != "write" && c.word(0) != "sync") ||
            !countArgument(c.word(1), 1, n))
            return bad(c, "usage: kill-at write|sync N");
        // Makes N count from this line: `kill-at write 1` strikes at the very next write. Both
        // counts restart, so a kill already set for the other operation is counted from here as
        // well.
        disk->writes = disk->syncs = 0;
        (c.word(0) == "write" ? disk->killAtWrite : disk->killAtSync) = n;
        installDisk();
        return Status::Ok;
    });
    addCommand("echo", [](Call& c) {
        // Prints the rest of the line as written, quotes and backslashes included.
        c.out << c.restAfter(0) << '\n';
        return Status::Ok;
    });
    addCommand("monkey", [&d](Call& c) {
        int n = 0;
        if (!wordCount(c, 1, 1, "monkey N") || !countArgument(c.word(0), 0, n)) return bad(c, "usage: monkey N");
        d.monkey(n);
        return Status::Ok;
    });
}

}  // namespace engine
