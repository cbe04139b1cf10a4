#pragma once

#include <memory>

#include <SDL.h>

#include "engine/core/Geometry.h"

namespace engine {

class Application;
class SdlCanvas;

// The desktop window: opens it at the content-scaled design size (or the largest size of
// that aspect the display holds), launches the application, then runs the frame loop until
// the window is closed or the director ends. The mouse is the touch, Escape the back key;
// minimising, restoring and losing focus reach the application's lifecycle hooks.
class DesktopWindow {
public:
    struct Options {
        const char* title = "ゆげみ";
        bool audio = true;  // open the sound device (silent when none opens)
    };

    DesktopWindow() = default;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    // Opens the window, calls applicationDidFinishLaunching and loops; returns the process
    // exit code (1 when the window cannot open or the launch fails).
    int run(Application& app, const Options& options);
    int run(Application& app) { return run(app, Options{}); }

    // The window size for a display of the given usable size: the design size at the content
    // scale, shrunk with its aspect kept until it fits.
    static Size initialSize(Size design, float contentScale, Size usableDisplay);
    // A window position (pixels, origin top left) in design points (origin lower left).
    static Point windowToDesign(Point windowPixels, Size windowSize, Size design);

private:
    bool open(const Options& options);
    void close();
    void updateFrameSize();
    // Handles one event; false when the window was closed.
    bool handle(const SDL_Event& event, Application& app);
    void drawFrame();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    bool mouseDown_ = false;
    bool minimised_ = false;
};

}  // namespace engine
