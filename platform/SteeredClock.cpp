/*
 * Moves a hand-set wall clock by text commands and reports the time back. A turn first answers
 * what the turn before left owed, then takes in the input that is ready and obeys its complete
 * lines. A command moves the clock at once, but when a frame follows, its answer is only counted
 * in owed_, so that the reported status comes from a frame run at the new time.
 */
#include "platform/SteeredClock.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {
constexpr size_t kLongestLine = 256;
}  // namespace

SteeredClock::SteeredClock(int64_t start, int inputFd, std::FILE* output, Status status)
    : clock_(std::make_shared<engine::ManualWallClock>(start)),
      input_(inputFd),
      output_(output),
      status_(std::move(status))
{
}

void SteeredClock::turn(bool frameFollows)
{
    // The lines of the last turn: its frame has run at their time.
    for (; owed_ > 0; --owed_) answer();
    readInput();
    for (size_t eol; (eol = buffered_.find('\n')) != std::string::npos;) {
        std::string line = buffered_.substr(0, eol);
        buffered_.erase(0, eol + 1);
        obey(line, frameFollows);
    }
    // Complete lines are gone by now, so this measures an unfinished one; a shorter rest stays
    // buffered for a later turn.
    if (buffered_.size() > kLongestLine) {
        buffered_.clear();
        std::fprintf(output_, "error: line too long\n");
        std::fflush(output_);
    }
}

void SteeredClock::readInput()
{
    while (input_ >= 0) {
        pollfd p{input_, POLLIN, 0};
        if (poll(&p, 1, 0) <= 0 || !(p.revents & (POLLIN | POLLHUP))) return;
        char chunk[512];
        ssize_t n = read(input_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            input_ = -1;  // the test has gone: the clock stands where it is
            return;
        }
        buffered_.append(chunk, static_cast<size_t>(n));
    }
}

void SteeredClock::obey(const std::string& line, bool frameFollows)
{
    const std::string command = "advance ";
    long long seconds = -1;
    if (line.rfind(command, 0) == 0) {
        const char* text = line.c_str() + command.size();
        char* end = nullptr;
        errno = 0;
        long long v = std::strtoll(text, &end, 10);
        // From 1700000000, "advance 30" passes and leads to 1700000030. "advance 30s" stops at the
        // s, "advance " has no digits and "advance -5" is negative, so seconds stays -1 and the
        // clock does not move.
        if (errno == 0 && end != text && *end == '\0' && v >= 0 &&
            v <= std::numeric_limits<int64_t>::max() - clock_->now())
            seconds = v;
    }
    if (seconds < 0) {
        std::fprintf(output_, "error: expected 'advance S' with S whole seconds, not '%s'\n", line.c_str());
        std::fflush(output_);
        return;
    }
    clock_->set(clock_->now() + seconds);
    if (frameFollows)
        ++owed_;
    else
        answer();
}

void SteeredClock::answer()
{
    std::string status = status_ ? status_() : "";
    std::fprintf(output_, "now=%lld%s%s\n", static_cast<long long>(clock_->now()), status.empty() ? "" : " ",
                 status.c_str());
    std::fflush(output_);
}
