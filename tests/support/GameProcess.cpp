/*
 * Runs the program as a child process with its standard input and output on two pipes. Commands go
 * in through one stream, and replies are read from the other until an echoed marker line shows
 * that the commands before it have been played. A run ends by a kill, by closing the script, or in
 * the destructor, and the child is waited for once.
 */
#include "tests/support/GameProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const char* const kPlayed = "--played--";
}  // namespace

GameProcess::GameProcess(const std::string& binary, const std::string& save, int64_t clock)
{
    int in[2], out[2];
    if (pipe(in) != 0) return;
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        // If the child kept the writing end of its own input, it would never see the end of the
        // script when the parent closes its copy.
        close(in[1]);
        close(out[0]);
        std::string clockText = std::to_string(clock);
        execl(binary.c_str(), binary.c_str(), "--headless", "--save", save.c_str(), "--clock", clockText.c_str(),
              "--seed", "7", "--script", "-", static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves the forked copy without running the test
        // program's exit handlers or flushing its buffers.
        _exit(127);
    }
    close(in[0]);
    // With this end still open here, reading would not meet the end of the output after the child
    // has died.
    close(out[1]);
    toGame_ = fdopen(in[1], "w");
    fromGame_ = fdopen(out[0], "r");
}

GameProcess::~GameProcess()
{
    if (toGame_) fclose(toGame_);
    if (fromGame_) fclose(fromGame_);
    // A child already waited for must not be signalled again, as its process id may belong to
    // another process by then.
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

void GameProcess::send(const std::string& lines)
{
    fputs(lines.c_str(), toGame_);
    fflush(toGame_);
}

bool GameProcess::readUntil(const std::string& marker, std::vector<std::string>& lines)
{
    char buf[4096];
    while (fgets(buf, sizeof buf, fromGame_)) {
        std::string line(buf);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        if (line == marker) return true;
        lines.push_back(line);
    }
    return false;
}

bool GameProcess::play(const std::string& lines, std::vector<std::string>* output)
{
    // The lines must end in a newline, or the echo would be joined to the last command and the
    // marker would not come back.
    send(lines + "echo " + kPlayed + "\n");
    std::vector<std::string> ignored;
    return readUntil(kPlayed, output ? *output : ignored);
}

bool GameProcess::killNow()
{
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    reaped_ = true;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int GameProcess::finish()
{
    // Closing the pipe ends the script; the pointer is cleared so that the destructor does not
    // close it a second time.
    fclose(toGame_);
    toGame_ = nullptr;
    int status = 0;
    waitpid(pid_, &status, 0);
    reaped_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::map<std::string, std::string> GameProcess::parse(const std::vector<std::string>& lines)
{
    std::map<std::string, std::string> values;
    for (const std::string& line : lines) {
        // Splits at the first '=', so "a=b=c" gives key "a" and value "b=c". Lines without one are
        // dropped, and a repeated key keeps its last value.
        size_t eq = line.find('=');
        if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

std::map<std::string, std::string> GameProcess::storeOnDisk(const std::string& binary, const std::string& save,
                                                            int64_t clock)
{
    GameProcess reader(binary, save, clock);
    std::vector<std::string> lines;
    // An empty map stands for a run that did not start or ended early, as well as for a store with
    // no such keys.
    if (!reader.started() || !reader.play("store Yugemi_\n", &lines)) return {};
    reader.finish();
    return parse(lines);
}
