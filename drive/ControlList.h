#pragma once

#include <string>
#include <vector>

// One line of the game's `controls` answer: a button a player could press right now.
struct ScreenControl {
    float x = 0, y = 0, w = 0, h = 0;  // centre and size in design points
    std::string kind;
    std::string description;  // the picture or text, unquoted

    bool contains(float px, float py) const
    {
        return px >= x - w / 2 && px <= x + w / 2 && py >= y - h / 2 && py <= y + h / 2;
    }
};

// Reads the lines of one `controls` answer; lines that are not controls are skipped.
std::vector<ScreenControl> parseControls(const std::vector<std::string>& lines);
