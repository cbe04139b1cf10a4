#pragma once

#include <string>
#include <vector>

#include "autoplay/Screen.h"
#include "drive/GamePipe.h"

// The real game program, headless, as the autoplayer plays it: looks at the screen, touches
// and drags, frames and sleeps, restarts and screenshots, through its script input only. It
// keeps the game's clock the way the game moves it (1/24 s a frame, sleeps in whole seconds),
// so every look knows when it was taken.
class GameLink {
public:
    struct Setup {
        std::string program;
        std::string resources;  // passed on as --resources when not empty
        std::string save;
        long long clockStart = 0;
        unsigned long long seed = 1;
    };

    static constexpr double kFrameSeconds = 1.0 / 24;

    bool start(const Setup& setup, std::string& error);
    // A look at the screen now; false when the game ended.
    bool look(Screen& out);
    bool touch(float x, float y, int framesAfter);
    bool drag(float x1, float y1, float x2, float y2, int steps, int framesAfter);
    bool frames(int n);
    bool sleep(long long seconds);
    // Kills the game and starts it again on the same save, at the title.
    bool restart();
    bool shot(const std::string& file);
    bool tree(std::vector<std::string>& lines);
    void finish();

    // The game's clock, in seconds since the epoch (with the fraction the frames add).
    double clock() const { return clock_; }
    long long touches() const { return touches_; }
    // Why the last call failed: the game's own message, or its exit.
    std::string failure();

private:
    bool ask(const std::string& lines, std::vector<std::string>& answer);

    GamePipe game_;
    double clock_ = 0;
    long long touches_ = 0;
    std::string lastCommand_;
};
