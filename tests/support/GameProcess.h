#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The yugemi program itself, run headless with its script on a pipe, so that a test decides
// when it dies: SIGKILL at any moment, as a phone does to an app.
class GameProcess {
public:
    // Starts `binary` on the save file with the wall clock at `clock` (and seed 7).
    GameProcess(const std::string& binary, const std::string& save, int64_t clock);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0 && toGame_ && fromGame_; }
    void send(const std::string& lines);
    // Output lines up to (not including) the line `marker`; false when the program ended first.
    bool readUntil(const std::string& marker, std::vector<std::string>& lines);
    // Sends the lines followed by an echo of `marker` and waits for it: every line before it
    // has been played (and what it wrote committed) when this returns true.
    bool play(const std::string& lines, std::vector<std::string>* output = nullptr);
    // SIGKILL; true when the signal is what ended it.
    bool killNow();
    // Closes the script and waits for the exit code.
    int finish();

    // Every stored `Yugemi_` value of a save file as the next start finds it on the disk
    // (read by a run of the program that touches nothing), by key.
    static std::map<std::string, std::string> storeOnDisk(const std::string& binary, const std::string& save,
                                                          int64_t clock);
    // `KEY=VALUE` lines as a map.
    static std::map<std::string, std::string> parse(const std::vector<std::string>& lines);

private:
    pid_t pid_ = -1;
    FILE* toGame_ = nullptr;
    FILE* fromGame_ = nullptr;
    bool reaped_ = false;
};
