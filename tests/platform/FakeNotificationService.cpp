// A stand-in for the desktop's notification service, for the tests: owns
// org.freedesktop.Notifications on the bus it is given and appends one line per Notify call to
// a record file (app name, icon, summary, body and the desktop-entry hint, tab-separated).
//
//   fake_notification_service ADDRESS RECORD_FILE [answer|hang|refuse|click]
//
// "hang" never answers a Notify call, "refuse" answers with an error, "click" answers and then
// clicks the notice (the ActionInvoked signal of its "default" action, when it offers one).
// CloseNotification calls are appended to RECORD_FILE.closed, one id a line. Prints "ready" once the
// name is owned; ends when the bus goes away.
#include <dbus/dbus.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A single-threaded loop claims this name, waits for bus traffic and handles the queued messages
// one by one. A Notify call is first written to the record file and only then answered as the mode
// says, so whoever has seen the answer can count on the line being there. The helpers pick
// arguments by their D-Bus type and keep nothing between calls; the only running state is the next
// notice id. The same text serves as bus name and as interface name.
const char* kName = "org.freedesktop.Notifications";

// Walks the dictionary by moving the caller's iterator, which is at the end afterwards. A key that
// is missing or whose value is not a string gives an empty result.
std::string hint(DBusMessageIter& dict, const char* wanted)
{
    std::string value;
    while (dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY) {
        DBusMessageIter entry, variant;
        dbus_message_iter_recurse(&dict, &entry);
        const char* key = nullptr;
        dbus_message_iter_get_basic(&entry, &key);
        dbus_message_iter_next(&entry);
        // An entry holds the key and then a variant; the value's real type shows only after
        // stepping into the variant.
        dbus_message_iter_recurse(&entry, &variant);
        if (std::strcmp(key, wanted) == 0 && dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_STRING) {
            const char* text = nullptr;
            dbus_message_iter_get_basic(&variant, &text);
            value = text;
        }
        dbus_message_iter_next(&dict);
    }
    return value;
}

// Whether the Notify call offers the action `wanted`.
bool offers(DBusMessage* call, const char* wanted)
{
    DBusMessageIter args;
    if (!dbus_message_iter_init(call, &args)) return false;
    // Notify takes eight arguments, and its actions are the one array of strings among them, so
    // the type is enough to find it.
    for (int i = 0; i < 8; ++i, dbus_message_iter_next(&args)) {
        if (dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_ARRAY ||
            dbus_message_iter_get_element_type(&args) != DBUS_TYPE_STRING)
            continue;
        DBusMessageIter actions;
        dbus_message_iter_recurse(&args, &actions);
        // Pairs of key and label.
        for (int n = 0; dbus_message_iter_get_arg_type(&actions) == DBUS_TYPE_STRING; ++n) {
            const char* text = nullptr;
            dbus_message_iter_get_basic(&actions, &text);
            // Only even positions are keys. For "default", "Open" the first is compared and the
            // second skipped, so a label that happens to read "default" does not count.
            if (n % 2 == 0 && std::strcmp(text, wanted) == 0) return true;
            dbus_message_iter_next(&actions);
        }
    }
    return false;
}

void record(DBusMessage* call, const char* file)
{
    DBusMessageIter args;
    if (!dbus_message_iter_init(call, &args)) return;
    std::string fields[4];
    int field = 0;
    std::string desktopEntry;
    for (int i = 0; i < 8; ++i, dbus_message_iter_next(&args)) {
        int type = dbus_message_iter_get_arg_type(&args);
        // Strings are taken in the order they come. The numeric id between app name and icon is
        // passed over by its type, so the icon lands in fields[1], the summary in fields[2] and
        // the body in fields[3].
        if (type == DBUS_TYPE_STRING && field < 4) {
            const char* text = nullptr;
            dbus_message_iter_get_basic(&args, &text);
            fields[field++] = text;
        } else if (type == DBUS_TYPE_ARRAY && dbus_message_iter_get_element_type(&args) == DBUS_TYPE_DICT_ENTRY) {
            DBusMessageIter dict;
            dbus_message_iter_recurse(&args, &dict);
            desktopEntry = hint(dict, "desktop-entry");
        }
    }
    if (FILE* out = std::fopen(file, "a")) {
        std::fprintf(out, "%s\t%s\t%s\t%s\t%s\n", fields[0].c_str(), fields[1].c_str(), fields[2].c_str(),
                     fields[3].c_str(), desktopEntry.c_str());
        std::fclose(out);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ADDRESS RECORD_FILE [answer|hang|refuse]\n", argv[0]);
        return 2;
    }
    // A mode that matches none of the names below acts like "hang": the call is recorded and gets
    // no answer.
    std::string mode = argc > 3 ? argv[3] : "answer";
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_connection_open_private(argv[1], &error);
    // Opening only connects; the bus accepts other requests after this registration.
    if (!bus || !dbus_bus_register(bus, &error)) {
        std::fprintf(stderr, "no bus: %s\n", error.message ? error.message : "?");
        return 1;
    }
    // Without queueing, a name that is already taken fails at once, and the test sees no "ready"
    // instead of a service that waits unseen.
    if (dbus_bus_request_name(bus, kName, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
        DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
        std::fprintf(stderr, "cannot own %s\n", kName);
        return 1;
    }
    std::printf("ready\n");
    // Standard output into a pipe is fully buffered, so without the flush the waiting test would
    // not get the line.
    std::fflush(stdout);
    dbus_uint32_t next = 1;
    // Waits without limit, also sends what the handlers queued, and returns false once the
    // connection is gone. One read can bring several messages, hence the inner loop.
    while (dbus_connection_read_write(bus, -1)) {
        while (DBusMessage* message = dbus_connection_pop_message(bus)) {
            if (dbus_message_is_method_call(message, kName, "Notify")) {
                record(message, argv[2]);
                DBusMessage* reply = nullptr;
                if (mode == "answer") {
                    reply = dbus_message_new_method_return(message);
                    // Taken before it is raised: the first notice gets 1, the second 2.
                    dbus_uint32_t id = next++;
                    dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
                } else if (mode == "refuse") {
                    reply = dbus_message_new_error(message, DBUS_ERROR_ACCESS_DENIED, "notifications are off");
                }
                if (mode == "click") {
                    reply = dbus_message_new_method_return(message);
                    dbus_uint32_t id = next++;
                    dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
                    dbus_connection_send(bus, reply, nullptr);
                    dbus_message_unref(reply);
                    // Already sent, so that the answer carrying the id goes out before the click
                    // that refers to it; null keeps the shared send below from sending it again.
                    reply = nullptr;
                    if (offers(message, "default")) {
                        DBusMessage* click =
                            dbus_message_new_signal("/org/freedesktop/Notifications", kName, "ActionInvoked");
                        const char* key = "default";
                        dbus_message_append_args(click, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &key,
                                                 DBUS_TYPE_INVALID);
                        dbus_connection_send(bus, click, nullptr);
                        dbus_message_unref(click);
                    }
                }
                if (reply) {
                    dbus_connection_send(bus, reply, nullptr);
                    dbus_message_unref(reply);
                }
            } else if (dbus_message_is_method_call(message, kName, "CloseNotification")) {
                dbus_uint32_t id = 0;
                dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
                if (FILE* out = std::fopen((std::string(argv[2]) + ".closed").c_str(), "a")) {
                    std::fprintf(out, "%u\n", id);
                    std::fclose(out);
                }
                // Closing is answered in every mode, "hang" and "refuse" included.
                DBusMessage* reply = dbus_message_new_method_return(message);
                dbus_connection_send(bus, reply, nullptr);
                dbus_message_unref(reply);
            }
            // Popping hands over a reference, which is given back here for messages of any kind,
            // also those not handled.
            dbus_message_unref(message);
        }
    }
    // A private connection has to be closed by its owner before the last reference is dropped.
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return 0;
}
