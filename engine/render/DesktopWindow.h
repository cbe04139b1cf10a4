#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/RefCounted.h"
#include "engine/render/FocusInput.h"
#include "engine/render/WindowLayout.h"

namespace engine {

class Application;
class OffscreenRenderer;
class FramePresenter;
class SdlCanvas;

// The desktop window: opens it where it was last time (or at the content-scaled design size,
// shrunk to fit the display), launches the application, then runs the frame loop until the
// window is closed or the director ends. The picture keeps the design's shape, letterboxed in
// whatever size the window has; F11 toggles fullscreen. The mouse is the touch, Escape the back
// key; minimising, restoring and losing focus reach the application's lifecycle hooks.
class DesktopWindow {
public:
    struct Options {
        std::string title = "ゆげみ";
        bool audio = true;                         // open the sound device (silent when none opens)
        std::string iconFile;                      // a PNG shown as the window's icon; empty: none
        std::string windowClass;                   // the desktop's name for the program's windows; empty: SDL's
        std::optional<WindowPlacement> placement;  // where the window was last time
        // Called at the start of every turn of the loop, before its events: with true when the
        // turn runs a frame, false while the frame loop stands still (in the background).
        std::function<void(bool frameFollows)> eachTurn;
        // Draws and presents every frame, changed or not, each drawn whole (the baseline of the
        // benchmarks).
        bool drawEveryFrame = false;
        // Our own renderer draws a frame again only where its picture changed; false draws each
        // changed frame whole.
        bool partialRedraw = true;
        // A hidden window counts as minimised (a browser's tab that is not shown); a desktop
        // hides windows for reasons of its own and says minimised when the player means it.
        bool hiddenIsBackground = false;
        // Draws through SDL's accelerated renderer (OpenGL) instead of our own software
        // renderer into the window's surface.
        bool accelerated = false;
        // Shows the frames of our own renderer; empty: through the window's surface.
        std::function<std::unique_ptr<FramePresenter>(SDL_Window*)> presenter;
        bool fullscreen = false;  // start in fullscreen, whatever the placement says
    };

    // Asks the open window, from any thread, to come back in front of the player (restored
    // when minimised, raised and focused), as a click on one of its notifications does.
    static void requestRaise();

    DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    // Opens the window, calls applicationDidFinishLaunching and loops; returns the process
    // exit code (1 when the window cannot open or the launch fails).
    int run(Application& app, const Options& options);
    int run(Application& app) { return run(app, Options{}); }

    // After run: the window's last size and position out of fullscreen, and whether it was
    // fullscreen when it closed. Nothing when it never opened.
    const std::optional<WindowPlacement>& lastPlacement() const { return placement_; }
    // Frames drawn and presented so far. A frame is drawn only when its picture would differ
    // from the last one shown (the scene graph changed) or the window needs it again (shown,
    // exposed, resized).
    uint64_t framesPresented() const { return presented_; }

private:
    bool open(const Options& options);
    bool openRenderer(const Options& options);
    // The window's size in pixels; false when it has none.
    bool outputSize(int& w, int& h) const;
    void close();
    void updateFrameSize();
    // Remembers where the window is, unless it is fullscreen or minimised.
    void notePlacement();
    // Fullscreen as SDL says and as the window really is: it covers its display.
    bool reallyFullscreen() const;
    void toggleFullscreen();
    // Handles one event; false when the window was closed.
    bool handle(const SDL_Event& event, Application& app);
    bool handleWindowEvent(const SDL_WindowEvent& event, Application& app);
    void handleMouse(const SDL_Event& event);
    // The wheel scrolls what lies under the pointer, as a drag from there would.
    void handleWheel(const SDL_MouseWheelEvent& wheel);
    // Draws and presents the frame when its picture changed or the window needs it again.
    void presentIfChanged(bool always);
    void enterBackground(Application& app);
    void enterForeground(Application& app);
    void drawFrame();

    SDL_Window* window_ = nullptr;
    // Accelerated: SDL's renderer of the window and a canvas on it.
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    // Software: the frame drawn offscreen at the design's size and content scale (as headless
    // runs draw it), shown through the window's surface.
    Ptr<OffscreenRenderer> frame_;
    std::unique_ptr<FramePresenter> presenter_;
    FocusInput focusInput_;
    std::optional<WindowPlacement> placement_;
    bool mouseDown_ = false;
    bool minimised_ = false;
    bool redraw_ = true;         // the window needs its picture again, changed or not
    uint64_t drawnChanges_ = 0;  // Node::pictureChanges() of the picture shown
    uint64_t presented_ = 0;
    bool hiddenIsBackground_ = false;
    bool wholeFrames_ = false;  // each frame drawn whole, not only where it changed
};

}  // namespace engine
