/*
 * Runs helper programs as children of a test, with their standard output, and on request their
 * standard input, joined to it by pipes. A start forks and executes, lines are then read within a
 * time limit, and waiting or stopping collects the exit status. A private D-Bus daemon and a
 * virtual X display are built on this: each counts as started once its program has printed the
 * address or display number that clients connect by.
 */
#include "tests/platform/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

ChildProcess::~ChildProcess()
{
    // The child ends before its pipes close, so it can still write while shutting down.
    if (running()) stop(std::chrono::seconds(5));
    if (out_ >= 0) close(out_);
    if (in_ >= 0) close(in_);
}

bool ChildProcess::start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                         const std::string& errorFile, bool withInput)
{
    // An object can be started again: the pipes and unread text of an earlier run must not mix
    // with the new one.
    if (out_ >= 0) close(out_);
    if (in_ >= 0) close(in_);
    out_ = in_ = -1;
    buffered_.clear();
    // A write to a program that has gone fails instead of ending the test.
    if (withInput) signal(SIGPIPE, SIG_IGN);
    int pipeFds[2];
    int inputFds[2] = {-1, -1};
    // Close-on-exec keeps the pipe ends themselves out of executed programs. The copies dup2()
    // makes do not carry the flag, so the child keeps its standard streams.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    if (withInput && pipe2(inputFds, O_CLOEXEC) != 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return false;
    }
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (err >= 0) dup2(err, STDERR_FILENO);
        // Without input the child reads end of file at once instead of taking the test's own
        // standard input.
        int in = withInput ? inputFds[0] : open("/dev/null", O_RDONLY);
        if (in >= 0) dup2(in, STDIN_FILENO);
        for (const auto& [key, value] : env) setenv(key.c_str(), value.c_str(), 1);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when the program could not be executed. start() has returned true by then,
        // so the failure shows as an empty readLine() and exit code 127. _exit() skips the exit
        // handlers and buffers copied from the test.
        _exit(127);
    }
    // While the parent held this end open, reading would never see end of file after the child's
    // exit.
    close(pipeFds[1]);
    out_ = pipeFds[0];
    if (withInput) {
        close(inputFds[0]);
        in_ = inputFds[1];
    }
    pid_ = pid;
    return true;
}

bool ChildProcess::writeLine(const std::string& line)
{
    if (in_ < 0) return false;
    std::string text = line + "\n";
    for (size_t done = 0; done < text.size();) {
        // A pipe may take only part of the text, so the loop goes on from where the last write
        // stopped.
        ssize_t n = write(in_, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string ChildProcess::readLine(std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // One read can bring several lines: after "a\nb\n" this call returns "a" and the next
        // finds "b" without touching the pipe.
        size_t eol = buffered_.find('\n');
        if (eol != std::string::npos) {
            std::string line = buffered_.substr(0, eol);
            buffered_.erase(0, eol + 1);
            return line;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // An empty result stands for time-out, end of output or an empty line alike; an unfinished
        // line stays buffered for the next call.
        if (left.count() <= 0 || out_ < 0) return "";
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return "";
        char chunk[256];
        ssize_t n = read(out_, chunk, sizeof chunk);
        if (n <= 0) return "";
        buffered_.append(chunk, static_cast<size_t>(n));
    }
}

bool ChildProcess::wait(std::chrono::milliseconds timeout, int& code)
{
    if (!running()) return false;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        int status = 0;
        pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // Once collected, the process number may be given to another program, so it must not
            // be signalled again.
            pid_ = -1;
            code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return true;
        }
        // Tested after the look at the child, so even a zero time-out checks once.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

int ChildProcess::stop(std::chrono::milliseconds timeout)
{
    if (!running()) return -1;
    kill(pid_, SIGTERM);
    int code = -1;
    if (wait(timeout, code)) return code;
    kill(pid_, SIGKILL);
    // Collects the killed child so that no zombie remains; the result is -1 whatever its status.
    wait(std::chrono::seconds(5), code);
    return -1;
}

bool PrivateBus::start(const std::string& logFolder)
{
    // The socket's path must stay short (a Unix socket's name holds about a hundred bytes).
    char pattern[] = "/tmp/ybus-XXXXXX";
    if (!mkdtemp(pattern)) return false;
    folder_ = pattern;
    const std::string folder = folder_;
    std::string config = folder + "/bus.conf";
    std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig><type>session</type><listen>unix:dir="
                          << folder
                          << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                             "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                             "<allow own=\"*\"/></policy></busconfig>\n";
    // With --nofork the daemon stays the direct child, so stopping it reaches the right process;
    // its address comes out on the pipe.
    if (!daemon_.start({"dbus-daemon", "--config-file=" + config, "--nofork", "--print-address=1"}, {},
                       logFolder + "/bus.log"))
        return false;
    address_ = daemon_.readLine(std::chrono::seconds(10));
    return !address_.empty();
}

PrivateBus::~PrivateBus()
{
    // The daemon's socket lies in the folder, so it stops before the folder goes.
    daemon_.stop();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

bool VirtualDisplay::start(int width, int height)
{
    // Xvfb picks a free display number and writes it to the file descriptor given: here the
    // pipe that is the child's standard output.
    if (!server_.start({"Xvfb", "-displayfd", "1", "-screen", "0",
                        std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-noreset"}))
        return false;
    std::string number = server_.readLine(std::chrono::seconds(20));
    if (number.empty()) return false;
    // A printed 99 becomes ":99", the form X clients expect.
    name_ = ":" + number;
    return true;
}
