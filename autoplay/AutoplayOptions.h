#pragma once

#include <string>
#include <vector>

// What the player leaves out of its play, for the balance bench: each switch shows what one
// system is worth by what the run loses without it.
struct PlayStyle {
    bool ignoreStars = false;   // sells the dearest set whatever its stars
    bool noStaff = false;       // never hires shop staff (the tutorial's own hire aside)
    bool noAssistants = false;  // never hires lab assistants (the tutorial's own hire aside)
};

// How a run is set up, from the command line.
struct AutoplayOptions {
    std::string program;    // the game program
    std::string resources;  // the game's resource folder (its tables are read from there too)
    std::string reportDir = "autoplay-report";
    std::string save;  // play on this save file and keep it (it must not exist yet); empty: a temporary one
    int visitsPerDay = 6;
    unsigned long long seed = 1;
    double days = 60;                   // the run stops after this much play time
    int patience = 60;                  // seconds the player waits for something about to end
    long long clockStart = 1767600000;  // 2026-01-05 08:00 UTC
    bool verbose = false;
    PlayStyle style;
    bool irregular = false;  // each visit moved by up to two fifths of the gap, drawn from the seed
    double awayFromDay = 0;  // a stretch of days without visits: from this day of play ...
    double awayDays = 0;     // ... this long (0: never away)

    // Reads the arguments (without the program name); false with a message for the user when
    // one is unknown, malformed or out of range.
    bool parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};
