#pragma once

#include <map>
#include <string>

// One soak of the real game: random events through its script input, a SIGKILL every so many
// events at a random moment and a restart on the same save, and after every restart (and every
// few hundred events) the invariants of the save file and of the screen.
struct SoakOptions {
    std::string program;    // the yugemi program (a sanitizer build for a real soak)
    std::string resources;  // passed on as --resources when not empty
    std::string save;       // the save file the run plays on
    long long events = 1000000;
    long long killEvery = 10000;  // on average; 0 never kills
    unsigned long long seed = 1;
    long long clockStart = 1766502300;
    bool verbose = false;
};

struct SoakReport {
    long long events = 0;
    long long kills = 0;
    long long restarts = 0;
    std::map<std::string, long long> eventsByKind;
    std::map<std::string, long long> reached;  // player actions seen in the save, by kind (the most)
    std::map<std::string, long long> atStart;  // the same, in the save as the soak found it
    std::string failure;                       // empty when every check held
};

SoakReport runSoak(const SoakOptions& options);
