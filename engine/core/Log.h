#pragma once

#include <functional>
#include <string>

namespace engine {

// One line of diagnostics to standard error, prefixed by its source tag.
void logLine(const std::string& tag, const std::string& message);

// Reports a missing asset (picture, frame, particle, sound, key) once per name.
// Tests install a listener to turn missing assets into failures.
void reportMissing(const std::string& kind, const std::string& name);
void setMissingListener(std::function<void(const std::string& kind, const std::string& name)> listener);
// Forgets which names were already reported (a clean restart reports them again).
void resetMissingReports();

}  // namespace engine
