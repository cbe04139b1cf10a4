/*
 * Writes tagged diagnostics to standard error and remembers which missing assets were already
 * announced, with one mutex guarding the output, that memory and the listener.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {

namespace {
std::mutex logMutex;
std::set<std::string> reported;
std::function<void(const std::string&, const std::string&)> missingListener;
}  // namespace

void logLine(const std::string& tag, const std::string& message)
{
    std::lock_guard<std::mutex> lock(logMutex);
    std::fprintf(stderr, "[%s] %s\n", tag.c_str(), message.c_str());
}

void reportMissing(const std::string& kind, const std::string& name)
{
    std::function<void(const std::string&, const std::string&)> listener;
    {
        std::lock_guard<std::mutex> lock(logMutex);
        // The kind is part of the key, so a sound and a picture of the same name are reported
        // separately.
        if (!reported.insert(kind + ":" + name).second) return;
        // Copied under the lock but called after its release: logLine takes the same non-recursive
        // mutex, and a listener may want to log as well.
        listener = missingListener;
    }
    logLine("missing", kind + " \"" + name + "\"");
    if (listener) listener(kind, name);
}

void setMissingListener(std::function<void(const std::string&, const std::string&)> listener)
{
    std::lock_guard<std::mutex> lock(logMutex);
    missingListener = std::move(listener);
}

void resetMissingReports()
{
    std::lock_guard<std::mutex> lock(logMutex);
    reported.clear();
}

}  // namespace engine
