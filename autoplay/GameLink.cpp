/*
 * Drives the game program by writing it lines of script commands and reading back its answers.
 * Commands go through ask, which remembers the last one so that failure can name it. Calls that
 * let game time pass also advance clock_, and a look stamps its Screen with that value. start must
 * come first, since it sets the clock and launches the program.
 */
#include "autoplay/GameLink.h"

#include <sys/wait.h>

#include <cmath>
#include <cstdio>

namespace {

// Parts of one look's answer.
const char* const kPartEnd = "@@look-part@@";

std::string number(float v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

std::string framesLine(int n)
{
    // With no frames to run the result is empty, so a touch with framesAfter 0 sends its touch
    // line alone.
    return n > 0 ? "frames " + std::to_string(n) + "\n" : "";
}

}  // namespace

bool GameLink::start(const Setup& s, std::string& error)
{
    clock_ = static_cast<double>(s.clockStart);
    std::vector<std::string> args{
        "--headless",           "--save",   s.save, "--clock", std::to_string(s.clockStart), "--seed",
        std::to_string(s.seed), "--script", "-"};
    // Position 3 is just after the save path, so the inserted pair splits no flag from its value.
    if (!s.resources.empty()) args.insert(args.begin() + 3, {"--resources", s.resources});
    // The daily objectives turn over at local midnight: one zone for every run, whatever the
    // machine's, so that a seed plays the same game everywhere.
    return game_.start(s.program, args, error, {{"TZ", "UTC"}});
}

bool GameLink::ask(const std::string& lines, std::vector<std::string>& answer)
{
    lastCommand_ = lines;
    return game_.ask(lines, answer);
}

bool GameLink::look(Screen& out)
{
    std::vector<std::string> answer;
    const std::string marker = std::string("echo ") + kPartEnd + "\n";
    // One batch asks for all three listings, and the two echoed markers cut the answer into tree,
    // controls and store.
    if (!ask("tree\n" + marker + "controls\n" + marker + "store\n", answer)) return false;
    std::vector<std::string> parts[3];
    int part = 0;
    for (const std::string& line : answer) {
        if (line == kPartEnd) {
            // The index stops at 2, the last slot of parts, whatever number of marker lines comes
            // back.
            if (part < 2) ++part;
            continue;
        }
        parts[part].push_back(line);
    }
    out = Screen(ScreenTree::parse(parts[0]), parseControls(parts[1]), StoreLines::parse(parts[2]), clock_);
    // An overlay's controls need a second question, because its path is known only once the first
    // answer is parsed.
    if (!out.overlayPath().empty()) {
        std::vector<std::string> inside;
        if (!ask("controls " + out.overlayPath() + "\n", inside)) return false;
        out.setOverlayControls(parseControls(inside));
    }
    return true;
}

bool GameLink::touch(float x, float y, int framesAfter)
{
    std::vector<std::string> answer;
    ++touches_;
    // The clock moves before the command is sent, so it counts these frames even when ask fails;
    // 12 frames add half a second.
    clock_ += framesAfter * kFrameSeconds;
    return ask("touch " + number(x) + " " + number(y) + "\n" + framesLine(framesAfter), answer);
}

bool GameLink::drag(float x1, float y1, float x2, float y2, int steps, int framesAfter)
{
    std::vector<std::string> answer;
    ++touches_;
    clock_ += framesAfter * kFrameSeconds;
    return ask("drag " + number(x1) + " " + number(y1) + " " + number(x2) + " " + number(y2) + " " +
                   std::to_string(steps) + "\n" + framesLine(framesAfter),
               answer);
}

bool GameLink::frames(int n)
{
    std::vector<std::string> answer;
    clock_ += n * kFrameSeconds;
    return ask(framesLine(n), answer);
}

bool GameLink::sleep(long long seconds)
{
    if (seconds <= 0) return true;
    std::vector<std::string> answer;
    clock_ += static_cast<double>(seconds);
    return ask("sleep " + std::to_string(seconds) + "\n", answer);
}

bool GameLink::restart()
{
    std::vector<std::string> answer;
    return ask("restart\n", answer);
}

bool GameLink::shot(const std::string& file)
{
    std::vector<std::string> answer;
    return ask("shot " + file + "\n", answer);
}

bool GameLink::tree(std::vector<std::string>& lines)
{
    return ask("tree\n", lines);
}

void GameLink::finish()
{
    if (game_.running()) game_.finish();
}

std::string GameLink::failure()
{
    std::string why = game_.takeErrors();
    // The exit status is read only once the process has stopped; a normal exit gives its code,
    // anything else is reported as a signal.
    if (!game_.running()) {
        const int status = game_.exitStatus();
        char buf[96];
        if (WIFEXITED(status))
            std::snprintf(buf, sizeof buf, "the game exited with code %d", WEXITSTATUS(status));
        else
            std::snprintf(buf, sizeof buf, "the game ended by signal %d", WTERMSIG(status));
        if (!why.empty()) why += '\n';
        why += buf;
    }
    std::string last = lastCommand_;
    while (!last.empty() && last.back() == '\n') last.pop_back();
    why.append("\n(after: ").append(last).append(")");
    return why;
}
