/*
 * Stands in for a notification service: each request to show is stored with its delay, while
 * cancelling and withdrawing just raise counters and leave the stored notices alone. One mutex
 * guards all of this state, so code under test may call from another thread while the test reads.
 */
#pragma once

#include <mutex>
#include <vector>

#include "platform/notify/Notifier.h"

// A notification service that only remembers what it was asked to show and when.
class RecordingNotifier : public Notifier {
public:
    struct Shown {
        Notice notice;
        double delaySeconds;
    };
    void show(const Notice& notice, double delaySeconds) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        shown_.push_back({notice, delaySeconds});
    }
    void cancelPending() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++cancels_;
    }
    void withdrawShown() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++withdrawals_;
    }
    int withdrawals()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return withdrawals_;
    }
    // Hands back a copy made under the lock, so later requests cannot disturb the caller's list.
    std::vector<Shown> shown()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return shown_;
    }
    int cancels()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return cancels_;
    }

private:
    std::mutex mutex_;
    std::vector<Shown> shown_;
    int cancels_ = 0;
    int withdrawals_ = 0;
};
