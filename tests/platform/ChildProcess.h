#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

// A program the test starts and ends itself: its standard output comes back through a pipe
// (readLine), its standard error goes to a file; the environment is the test's plus `env`.
// Its standard input is empty, or with `withInput` a pipe the test writes to (writeLine).
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Ends the program (SIGTERM, then SIGKILL) if it still runs.
    ~ChildProcess();

    bool start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {},
               const std::string& errorFile = "/dev/null", bool withInput = false);
    // Writes one line to its standard input; false when it has no input pipe or has closed it.
    bool writeLine(const std::string& line);
    // One line of its output without the line break; empty at the end or after `timeout`.
    std::string readLine(std::chrono::milliseconds timeout);
    // SIGTERM and waits up to `timeout`, then SIGKILL; the exit code (-1 when it was killed).
    int stop(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Waits for it to end by itself; the exit code, or nothing when it still runs at `timeout`.
    bool wait(std::chrono::milliseconds timeout, int& code);
    bool running() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int in_ = -1;
    std::string buffered_;
};

// A private session bus for one test (dbus-daemon with a bare configuration: no services to
// start, so a missing notification service really is missing).
class PrivateBus {
public:
    PrivateBus() = default;
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    ~PrivateBus();
    // The daemon's log goes to `logFolder`; its socket to a short folder of its own.
    bool start(const std::string& logFolder);
    const std::string& address() const { return address_; }

private:
    std::string folder_;
    ChildProcess daemon_;
    std::string address_;
};

// A virtual X display for one test (Xvfb on a free display number).
class VirtualDisplay {
public:
    bool start(int width, int height);
    // Ends the server, as when the desktop session goes away.
    void stop() { server_.stop(); }
    const std::string& name() const { return name_; }

private:
    ChildProcess server_;
    std::string name_;
};
