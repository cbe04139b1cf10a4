/*
 * Runs the game as a child process and talks to it over two pipes, with its error output going to
 * a temporary file. After start(), ask() sends commands and collects the lines of the answer up to
 * a marker that the game echoes back. finish(), kill() or a broken pipe in ask() end in reap(),
 * which collects the exit status and closes the pipes.
 */
#include "drive/GamePipe.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {
const char* const kMarker = "@@answer-ends@@";

bool writeAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        // A pipe may take only part of the text, so the loop goes on from the first unwritten byte
        // and retries when a signal interrupts it.
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

GamePipe::~GamePipe()
{
    // Ends a game that is still running, so that no child outlives its owner.
    if (running()) kill();
    if (!errorFile_.empty()) ::unlink(errorFile_.c_str());
}

bool GamePipe::start(const std::string& program, const std::vector<std::string>& arguments, std::string& error,
                     const Environment& environment)
{
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    char errTemplate[] = "/tmp/yugemi-game-stderr-XXXXXX";
    // Replaces the X characters in place, so the template has to be a writable array.
    int errFd = ::mkstemp(errTemplate);
    if (errFd < 0) {
        error = std::string("mkstemp: ") + std::strerror(errno);
        return false;
    }
    if (!errorFile_.empty()) ::unlink(errorFile_.c_str());
    errorFile_ = errTemplate;
    errorOffset_ = 0;
    pid_ = ::fork();
    if (pid_ < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    if (pid_ == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(errFd, 2);
        ::close(in[1]);
        ::close(out[0]);
        for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        // execv() finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        // Reached only when execv() fails. Descriptor 2 is the error file by now, so takeErrors()
        // in the parent can show the message.
        std::fprintf(stderr, "exec %s: %s\n", program.c_str(), std::strerror(errno));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(errFd);
    // The parent has closed its copies of the child's ends; otherwise a read from the game would
    // never see end of file after it exits.
    toGame_ = in[1];
    fromGame_ = out[0];
    // Drops leftover text of an earlier game, which would otherwise be read as the start of the
    // first answer.
    buffer_.clear();
    return true;
}

bool GamePipe::send(const std::string& lines)
{
    return writeAll(toGame_, lines);
}

// Bytes after the newline stay in the buffer for the next call: "ab\ncd" gives "ab" and keeps
// "cd". At end of file an unfinished line is not delivered.
bool GamePipe::readLine(std::string& line)
{
    for (;;) {
        size_t nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return true;
        }
        char chunk[4096];
        ssize_t n = ::read(fromGame_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<size_t>(n));
    }
}

bool GamePipe::ask(const std::string& lines, std::vector<std::string>& answer)
{
    answer.clear();
    // The text must end in a newline, or the echo command would run into its last line. On failure
    // the answer holds the lines that came before the end.
    if (!send(lines + "echo " + kMarker + "\n")) {
        reap();
        return false;
    }
    std::string line;
    while (readLine(line)) {
        if (line == kMarker) return true;
        answer.push_back(line);
    }
    reap();
    return false;
}

void GamePipe::reap()
{
    // Makes a second call harmless, so the status is collected and the pipes are closed once.
    if (pid_ <= 0) return;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // This is the raw wait status, which finish() returns as it is; the exit code has to be taken
    // out with the WIFEXITED and WEXITSTATUS macros.
    status_ = status;
    pid_ = -1;
    if (toGame_ >= 0) ::close(toGame_);
    if (fromGame_ >= 0) ::close(fromGame_);
    toGame_ = fromGame_ = -1;
}

void GamePipe::kill()
{
    if (pid_ > 0) ::kill(pid_, SIGKILL);
    reap();
}

int GamePipe::finish()
{
    // Closing the input lets the game see end of file and leave by itself; reap() then waits for
    // it. The -1 keeps reap() from closing the descriptor again.
    if (toGame_ >= 0) ::close(toGame_);
    toGame_ = -1;
    reap();
    return status_;
}

std::string GamePipe::takeErrors()
{
    std::ifstream in(errorFile_);
    in.seekg(errorOffset_);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    // Moves past what was just read, so each call returns just the text written since the last
    // one.
    errorOffset_ += static_cast<long>(s.size());
    return s;
}
