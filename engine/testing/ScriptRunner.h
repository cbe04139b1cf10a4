#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "engine/testing/ScriptText.h"

namespace engine {

class HeadlessDriver;

// Plays a script against a headless driver, one command a line. Blank lines and `#` comments
// are skipped. Exit codes: 0 after the last line, 1 at the first failed command (its line
// number and what it saw go to the error stream), 2 at a line that cannot be parsed. When the
// game quits by itself (the director is ended), the run stops there with 0.
class ScriptRunner {
public:
    enum class Status { Ok, Failed, BadLine };
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailed = 1;
    static constexpr int kExitBadLine = 2;

    // One command line as a handler sees it.
    struct Call {
        std::string line;                     // the whole line, as written
        std::vector<ScriptText::Word> words;  // the words after the command
        std::ostream& out;                    // where the command prints
        std::string message;                  // why it failed or could not be parsed
        // The text after the first `n` words (the whole argument text for n = 0), as written.
        std::string restAfter(size_t n) const;
        const std::string& word(size_t i) const { return words[i].text; }
        size_t size() const { return words.size(); }

        size_t argumentsStart = 0;  // where the words begin in `line`
    };
    using Command = std::function<Status(Call&)>;

    explicit ScriptRunner(HeadlessDriver& driver);
    // Gives the disk back its own behaviour when a script made it fail.
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Adds or replaces a command (the game's bridge adds `calls`, `reward` and `tweet`).
    void addCommand(const std::string& name, Command command);
    bool hasCommand(const std::string& name) const { return commands_.count(name) != 0; }

    // Runs every line; output is flushed after each command, so a program at the other end
    // of a pipe sees each answer as soon as it is made.
    int run(std::istream& in, std::ostream& out, std::ostream& err);
    // Every `shot` also checks the labels on the screen (LabelCheck): each fault is said on the
    // error stream after its line, and the run goes on but ends with the failed code.
    void checkLabelsAtEveryShot(bool on) { checkLabelsAtShots_ = on; }

    // Runs one line; `message` says why it failed.
    Status runLine(const std::string& line, std::ostream& out, std::string& message);

private:
    void addBuiltins();
    Status expect(Call& call, bool holds, const std::string& what);
    // Checks the labels of the running scene; their faults wait to be said after the line.
    size_t checkLabels(const std::string& line);

    HeadlessDriver& driver_;
    std::map<std::string, Command> commands_;
    bool installedFaults_ = false;
    bool checkLabelsAtShots_ = false;
    std::vector<std::string> labelFaults_;
    int faultyShots_ = 0;
};

}  // namespace engine
