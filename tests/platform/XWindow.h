#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

// An RGB picture, row by row from the top left.
struct RgbImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // 3 bytes a pixel
    bool empty() const { return width == 0 || height == 0; }
    // A PNG file (through SDL_image); empty when it cannot be read.
    static RgbImage load(const std::string& png);
};

// How far two pictures of the same size are apart.
struct ImageDifference {
    double differingShare = 1;    // pixels where a channel differs by more than the threshold
    double meanDifference = 255;  // mean absolute difference over all channels
};
ImageDifference compareImages(const RgbImage& a, const RgbImage& b, int threshold);

// The test's own connection to an X display: finds the game's window, reads its pixels, and
// does what a window manager would (asks the window to close, moves the keyboard focus away).
class XDisplayConnection {
public:
    explicit XDisplayConnection(const std::string& display);
    ~XDisplayConnection();
    XDisplayConnection(const XDisplayConnection&) = delete;
    XDisplayConnection& operator=(const XDisplayConnection&) = delete;
    bool ok() const { return display_ != nullptr; }

    // The mapped top-level window of the process `pid`; 0 when there is none.
    unsigned long windowOf(pid_t pid);
    RgbImage grab(unsigned long window);
    struct Geometry {
        int x = 0, y = 0, width = 0, height = 0;  // on the screen, pixels from the top left
    };
    Geometry geometry(unsigned long window);
    // The close button's message: WM_DELETE_WINDOW.
    void requestClose(unsigned long window);
    // Gives the keyboard focus to nobody, as when the player clicks another program.
    void focusNothing();
    void sync();

private:
    void* display_ = nullptr;
};
