#pragma once

#include <string>

#include "drive/ControlList.h"
#include "drive/ScreenTree.h"

// What the autoplayer does next: a touch or a drag (then some frames for the game to answer),
// a wait of some frames, or the end of what it was doing (done, or given up for now).
struct Move {
    enum class Kind { Touch, Drag, Wait, Done, GiveUp };

    // Frames after a touch: long enough for a button's screen or dialog to be built and its
    // short animations to settle.
    static constexpr int kSettleFrames = 8;

    Kind kind = Kind::Wait;
    float x = 0, y = 0, x2 = 0, y2 = 0;
    int frames = kSettleFrames;
    std::string why;

    static Move touch(float x, float y, std::string why, int frames = kSettleFrames);
    static Move press(const ScreenControl& c, std::string why, int frames = kSettleFrames);
    static Move pressNode(const ScreenNode& n, std::string why, int frames = kSettleFrames);
    static Move drag(float x1, float y1, float x2, float y2, std::string why);
    static Move wait(int frames, std::string why);
    static Move done(std::string why = "");
    static Move giveUp(std::string why);

    bool ends() const { return kind == Kind::Done || kind == Kind::GiveUp; }
};
