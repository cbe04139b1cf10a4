#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

// The game program running headless as a child process, driven through its script input: a
// command goes down the pipe, and the answer is read back up to an `echo` marker.
class GamePipe {
public:
    GamePipe() = default;
    ~GamePipe();
    GamePipe(const GamePipe&) = delete;
    GamePipe& operator=(const GamePipe&) = delete;

    using Environment = std::vector<std::pair<std::string, std::string>>;

    // Starts `program` with `arguments` (the script read from standard input); `environment`
    // is set in the child on top of this process's own.
    bool start(const std::string& program, const std::vector<std::string>& arguments, std::string& error,
               const Environment& environment = {});
    // Sends the lines and reads everything the game prints up to the marker; false when the
    // game ended first (its exit status is in exitStatus()).
    bool ask(const std::string& lines, std::vector<std::string>& answer);
    // Sends the lines without waiting for an answer.
    bool send(const std::string& lines);
    // SIGKILL, then reaps the child.
    void kill();
    // Closes its input and waits for it to end.
    int finish();
    bool running() const { return pid_ > 0; }
    int exitStatus() const { return status_; }
    // What the game wrote on its error stream since the last call (kept in a file).
    std::string takeErrors();

private:
    bool readLine(std::string& line);
    void reap();

    pid_t pid_ = -1;
    int toGame_ = -1;
    int fromGame_ = -1;
    int status_ = 0;
    std::string buffer_;
    std::string errorFile_;
    long errorOffset_ = 0;
};
