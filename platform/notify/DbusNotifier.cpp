/*
 * Queues notices with a due time and sends them over D-Bus from one worker thread, started by the
 * first show. Public calls only change the queue and flags under mutex_ and signal wake_, so the
 * caller does not wait for the bus. The worker takes back shown notices when asked, reads clicks,
 * then sends what is due or sleeps. It lets go of the mutex around bus traffic and the click
 * handler. The connection is opened by the first send, and the ids the service returns link later
 * clicks to the kind of notice.
 */
#include "platform/notify/DbusNotifier.h"

#include <dbus/dbus.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace {

const char* kTag = "notifications";
const char* kService = "org.freedesktop.Notifications";
const char* kPath = "/org/freedesktop/Notifications";
const char* kInterface = "org.freedesktop.Notifications";
// "normal" in the interface's urgency levels.
constexpr unsigned char kUrgencyNormal = 1;
// The service's own default display time.
constexpr int32_t kServiceDefaultTimeout = -1;
// How often the worker reads the bus for a click while notices are shown.
constexpr auto kListenInterval = std::chrono::milliseconds(200);
// The action a click on the notice itself invokes.
const char* kDefaultAction = "default";

// libdbus refuses (and may abort on) text that is not UTF-8.
std::string utf8OrEmpty(const std::string& s)
{
    // Bad text becomes an empty string, so the notice still goes out without that part.
    return dbus_validate_utf8(s.c_str(), nullptr) ? s : std::string();
}

void appendString(DBusMessageIter& iter, const std::string& s)
{
    const char* text = s.c_str();
    dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &text);
}

// Appends one key and variant pair to an open a{sv} array. value points at the value itself, so
// for a string it is the address of a char pointer. The containers must be closed inner first.
void appendHint(DBusMessageIter& hints, const char* key, int type, const char* signature, const void* value)
{
    DBusMessageIter entry, variant;
    dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &variant);
    dbus_message_iter_append_basic(&variant, type, value);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(&hints, &entry);
}

}  // namespace

DbusNotifier::DbusNotifier(Settings settings) : settings_(std::move(settings)) {}

DbusNotifier::~DbusNotifier()
{
    {
        // The flag is set under the mutex so that the worker cannot miss it between its test and
        // its wait. The join comes after the lock is released, because the worker needs the mutex
        // to finish.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        pending_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void DbusNotifier::show(const Notice& notice, double delaySeconds)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    // A negative delay counts as zero, so the notice is due at once.
    auto delay =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, delaySeconds)));
    pending_.push_back({notice, Clock::now() + delay});
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    // The worker may be asleep until a later notice is due; waking it makes it choose the earliest
    // again.
    wake_.notify_all();
}

void DbusNotifier::cancelPending()
{
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.clear();
    // A flush may be waiting for a due notice that has just been dropped.
    idle_.notify_all();
}

void DbusNotifier::withdrawShown()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!worker_.joinable()) return;  // nothing was ever shown
    // Only a request: shown_ and the bus belong to the worker, which does the closing. Notices
    // still waiting are not affected.
    withdraw_ = true;
    wake_.notify_all();
}

void DbusNotifier::setActivationHandler(Activation handler)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The worker calls a copy of the handler taken under this mutex, so the previous handler can
    // still run once after this returns if the copy was already made.
    activation_ = std::move(handler);
}

void DbusNotifier::flush()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Notices due later do not hold this up. sending_ covers the one already taken from the queue
    // but still in flight.
    idle_.wait(lock, [this] {
        auto now = Clock::now();
        return stopping_ ||
               (!sending_ && !withdraw_ &&
                std::none_of(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.due <= now; }));
    });
}

void DbusNotifier::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (withdraw_) {
            lock.unlock();
            closeShown();
            lock.lock();
            // Cleared after the closing, so a flush keeps waiting until the close calls are out.
            withdraw_ = false;
            continue;
        }
        // While notices are shown, the bus is read now and then for a click on one of them.
        if (!shown_.empty()) {
            listen(lock);
            // The lock was let go meanwhile: what was asked then is seen before any wait.
            if (stopping_ || withdraw_) continue;
        }
        // With notices on show, a sleep is cut to 200 ms so that clicks are noticed; with none,
        // the worker sleeps until it is signalled or a notice is due.
        const auto listenUntil = Clock::now() + kListenInterval;
        if (pending_.empty()) {
            idle_.notify_all();
            if (shown_.empty())
                wake_.wait(lock);
            else
                wake_.wait_until(lock, listenUntil);
            continue;
        }
        // The queue is in order of arrival, not of due time: after show with 60 s and then 10 s,
        // the second is sent first.
        auto next = std::min_element(pending_.begin(), pending_.end(),
                                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
        // Wakes early as well as on time, so the loop starts over and tests the due time again.
        // With a notice on show and the next due in 10 s, this sleeps at most about 200 ms.
        if (next->due > Clock::now()) {
            idle_.notify_all();
            wake_.wait_until(lock, shown_.empty() ? next->due : std::min(next->due, listenUntil));
            continue;
        }
        // Copied and erased before the lock is released, because show and cancelPending may change
        // the vector during the send and make the iterator invalid.
        Notice notice = next->notice;
        pending_.erase(next);
        sending_ = true;
        lock.unlock();
        send(notice);
        lock.lock();
        sending_ = false;
    }
    // Releases a flush that is still waiting when the worker stops.
    idle_.notify_all();
    lock.unlock();
    disconnect();
}

std::string DbusNotifier::sessionBusAddress()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && address[0]) return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Only an absolute folder is used: /run/user/1000 gives "unix:path=/run/user/1000/bus" if that
    // socket exists. A failed test counts as absent.
    if (runtime && runtime[0] == '/') {
        std::error_code ec;
        std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
        if (std::filesystem::exists(socket, ec)) return "unix:path=" + socket.string();
    }
    return "";
}

std::string DbusNotifier::fileUri(const std::string& path)
{
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file://";
    // Unsigned bytes keep isalnum defined and the table index within 0 to 15 for non-ASCII text. A
    // space, 0x20, splits into 2 and 0 and becomes "%20"; a UTF-8 é becomes "%C3%A9".
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

bool DbusNotifier::connect()
{
    // An open connection is reused; bus_ is set only after the greeting has succeeded, so a failed
    // attempt leaves it null and the next notice tries again.
    if (bus_) return true;
    std::string address = sessionBusAddress();
    if (address.empty()) {
        reportOnce("no session bus (DBUS_SESSION_BUS_ADDRESS is not set); the game goes on without notifications");
        return false;
    }
    dbus_threads_init_default();
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_connection_open_private(address.c_str(), &error);
    if (!bus) {
        reportOnce(std::string("cannot reach the session bus: ") + (error.message ? error.message : "?"));
        dbus_error_free(&error);
        return false;
    }
    // Losing the bus must not end the game's process.
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    // The bus's greeting, with our own timeout instead of libdbus's long default.
    DBusMessage* hello = dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello");
    // A connection opened by address is not yet registered with the bus. Hello does that, and its
    // reply carries the unique name that libdbus has to be told before the connection is used for
    // other calls.
    DBusMessage* reply =
        hello ? dbus_connection_send_with_reply_and_block(bus, hello, settings_.replyTimeoutMs, &error) : nullptr;
    if (hello) dbus_message_unref(hello);
    const char* name = nullptr;
    if (!reply || !dbus_message_get_args(reply, &error, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID) ||
        !dbus_bus_set_unique_name(bus, name)) {
        reportOnce(std::string("the session bus did not greet us: ") + (error.message ? error.message : "?"));
        dbus_error_free(&error);
        if (reply) dbus_message_unref(reply);
        // A private connection must be closed before its last reference is dropped.
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        return false;
    }
    dbus_message_unref(reply);
    // The service's signals: a click on a notice, a notice closed.
    dbus_bus_add_match(bus, "type='signal',interface='org.freedesktop.Notifications'", nullptr);
    bus_ = bus;
    return true;
}

void DbusNotifier::disconnect()
{
    if (!bus_) return;
    dbus_connection_close(bus_);
    dbus_connection_unref(bus_);
    bus_ = nullptr;
}

void DbusNotifier::send(const Notice& notice)
{
    if (!connect()) return;
    DBusMessage* call = dbus_message_new_method_call(kService, kPath, kInterface, "Notify");
    if (!call) return;
    DBusMessageIter args, actions, hints;
    // The arguments must be appended in the order of the Notify signature, susssasa{sv}i: sender,
    // replaced id, icon, summary, body, actions, hints, timeout.
    dbus_message_iter_init_append(call, &args);
    appendString(args, utf8OrEmpty(settings_.appName));
    // Zero asks for a new notice instead of replacing one on show.
    dbus_uint32_t replaces = 0;
    dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces);
    appendString(args, settings_.iconFile.empty() ? std::string() : utf8OrEmpty(fileUri(settings_.iconFile)));
    appendString(args, utf8OrEmpty(notice.summary));
    appendString(args, utf8OrEmpty(notice.body));
    // A click on the notice brings the game back.
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING_AS_STRING, &actions);
    // Actions come in pairs, the key the service sends back and then the label the player may see.
    appendString(actions, kDefaultAction);
    appendString(actions, utf8OrEmpty(notice.action));
    dbus_message_iter_close_container(&args, &actions);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints);
    std::string entry = utf8OrEmpty(settings_.desktopEntry);
    const char* entryText = entry.c_str();
    if (!entry.empty()) appendHint(hints, "desktop-entry", DBUS_TYPE_STRING, DBUS_TYPE_STRING_AS_STRING, &entryText);
    appendHint(hints, "urgency", DBUS_TYPE_BYTE, DBUS_TYPE_BYTE_AS_STRING, &kUrgencyNormal);
    dbus_message_iter_close_container(&args, &hints);
    int32_t timeout = kServiceDefaultTimeout;
    dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);

    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus_, call, settings_.replyTimeoutMs, &error);
    dbus_message_unref(call);
    if (reply) {
        dbus_uint32_t id = 0;
        // The kind is kept beside the id because the click signal carries only the id and the
        // action key.
        if (dbus_message_get_args(reply, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID) && id != 0)
            shown_.emplace_back(id, notice.kind);
        dbus_message_unref(reply);
        reported_ = false;
        return;
    }
    // The text is copied out before dbus_error_free releases the strings that error points to.
    std::string why = error.name ? error.name : "no reply";
    if (error.message) why += std::string(": ") + error.message;
    if (dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY) || dbus_error_has_name(&error, DBUS_ERROR_TIMEOUT))
        why = "the notification service did not answer within " + std::to_string(settings_.replyTimeoutMs) + " ms";
    dbus_error_free(&error);
    reportOnce("a notification was not shown: " + why);
    // A connection the bus dropped is opened afresh for the next notice.
    if (!dbus_connection_get_is_connected(bus_)) disconnect();
}

void DbusNotifier::listen(std::unique_lock<std::mutex>& lock)
{
    // Without a connection no signal can arrive for the old ids; clearing them also ends the 200
    // ms wake-ups.
    if (!bus_) {
        shown_.clear();
        return;
    }
    lock.unlock();
    std::vector<int> clicked;
    // A zero timeout takes what has already arrived and does not wait for more.
    dbus_connection_read_write(bus_, 0);
    while (DBusMessage* message = dbus_connection_pop_message(bus_)) {
        dbus_uint32_t id = 0;
        const char* key = nullptr;
        auto ours = [&](dbus_uint32_t which) {
            return std::find_if(shown_.begin(), shown_.end(), [which](const auto& s) { return s.first == which; });
        };
        if (dbus_message_is_signal(message, kInterface, "ActionInvoked") &&
            dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &key, DBUS_TYPE_INVALID)) {
            // The match rule lets in signals about other programs' notices too; ids not in shown_
            // are ignored.
            auto it = ours(id);
            if (it != shown_.end() && std::string(key) == kDefaultAction) {
                clicked.push_back(it->second);
                // Forgotten at the click, so a repeated signal cannot count twice and the close
                // signal that may follow finds nothing.
                shown_.erase(it);
            }
        } else if (dbus_message_is_signal(message, kInterface, "NotificationClosed") &&
                   dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) {
            if (auto it = ours(id); it != shown_.end()) shown_.erase(it);
        }
        dbus_message_unref(message);
    }
    lock.lock();
    Activation handler = activation_;
    if (!handler) return;
    lock.unlock();
    // Called on the worker thread without the mutex, so a handler can call show or cancelPending
    // without a deadlock.
    for (int kind : clicked) handler(kind);
    lock.lock();
}

void DbusNotifier::closeShown()
{
    if (!bus_) return;
    for (const auto& [id, kind] : shown_) {
        DBusMessage* call = dbus_message_new_method_call(kService, kPath, kInterface, "CloseNotification");
        if (!call) continue;
        dbus_uint32_t which = id;
        dbus_message_append_args(call, DBUS_TYPE_UINT32, &which, DBUS_TYPE_INVALID);
        // No reply is awaited, so a slow service does not hold up the worker once per notice; the
        // flush below pushes the queued calls out.
        dbus_connection_send(bus_, call, nullptr);
        dbus_message_unref(call);
    }
    dbus_connection_flush(bus_);
    shown_.clear();
}

void DbusNotifier::reportOnce(const std::string& message)
{
    // Three failed notices in a row log one line. send clears the flag when a notice gets a reply,
    // so a later failure is logged again.
    if (reported_) return;
    reported_ = true;
    engine::logLine(kTag, message);
}
