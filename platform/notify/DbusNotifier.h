#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/notify/Notifier.h"

struct DBusConnection;

// Notifications through the freedesktop notification interface (org.freedesktop.Notifications
// on the session bus), spoken with libdbus on a worker thread of its own. The worker starts
// with the first notice, so a run that never notifies never touches the bus. A bus or service
// that is absent, refuses or does not answer within the reply timeout costs one log line (the
// first time) and the notice; the game goes on.
class DbusNotifier : public Notifier {
public:
    struct Settings {
        std::string appName;       // shown by the service as the sender
        std::string iconFile;      // absolute path of the program's icon (PNG); empty: none
        std::string desktopEntry;  // the launcher entry's name without ".desktop"
        int replyTimeoutMs = 3000;
    };

    explicit DbusNotifier(Settings settings);
    // Drops what is still waiting and ends the worker (after the call in flight, if any).
    ~DbusNotifier() override;

    void show(const Notice& notice, double delaySeconds) override;
    void cancelPending() override;
    void withdrawShown() override;
    void setActivationHandler(Activation handler) override;
    // Waits until every notice already due has been sent or given up. For tests and tools
    // that must know the worker is done; the game never waits for it.
    void flush();

    // The session bus's address: DBUS_SESSION_BUS_ADDRESS, else the user bus socket under
    // XDG_RUNTIME_DIR when it exists; empty when there is none. Never starts a bus.
    static std::string sessionBusAddress();
    // A file path as a file:// URI, with everything outside the unreserved characters escaped.
    static std::string fileUri(const std::string& path);

private:
    using Clock = std::chrono::steady_clock;
    struct Pending {
        Notice notice;
        Clock::time_point due;
    };

    void run();
    bool connect();
    void disconnect();
    void send(const Notice& notice);
    // Reads what the service said since (a click, a notice closed) and acts on it.
    void listen(std::unique_lock<std::mutex>& lock);
    void closeShown();
    // Logs `message` unless a problem was already logged since the last notice that got through.
    void reportOnce(const std::string& message);

    const Settings settings_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;  // told whenever the worker has finished a notice or waits
    bool sending_ = false;
    std::vector<Pending> pending_;
    bool stopping_ = false;
    bool withdraw_ = false;  // the shown notices are to be taken back
    Activation activation_;
    std::thread worker_;
    // Worker thread only.
    DBusConnection* bus_ = nullptr;
    bool reported_ = false;
    // The service's ids of the notices shown and not yet closed, with their kinds.
    std::vector<std::pair<uint32_t, int>> shown_;
};
