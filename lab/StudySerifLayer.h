#pragma once

#include <string>

#include "engine/scene/Layer.h"

// The researcher's speech balloon: a random line of the dialogue table, gone by itself after
// three seconds. Its style only decides where it sits and which way its tail points.
class StudySerifLayer : public engine::ColorLayer {
public:
    enum Style {
        kStyleTailLeft = 0,   // in the middle, the tail mirrored
        kStyleTailRight = 1,  // in the middle
        kStyleLowLeft = 2,    // just above the tab bar, the pieces swapped, the upper one mirrored
        kStyleLowRight = 3,   // just above the tab bar, the pieces swapped
    };
    // The line groups of the dialogue table.
    enum class Group { kInvasion, kTrivia, kPlay };
    static constexpr float kShowSeconds = 3.0f;
    static constexpr const char* kRemoveKey = "removeAlert";

    static engine::Ptr<StudySerifLayer> create(int style);
    bool init(int style);
    std::string kind() const override { return "StudySerifLayer"; }

    // Picks and shows a line, and schedules removeAlert.
    void setStyle(int style);
    void removeAlert();

    // The group of a draw of 1..4: 3 trivia, 4 play, 1 and 2 the invasion lines (so those come
    // twice as often as each of the others).
    static Group groupOfDraw(int draw);
    // Line `n` of a group; empty when the group has no such line.
    static std::string lineOf(Group group, int n);
    static int groupSize(Group group);

private:
    void layOut(int style, float textHeight);
};
