#include "engine/render/DesktopWindow.h"

#include <SDL_image.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/render/FocusRing.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlCanvas.h"
#include "engine/render/SurfacePresenter.h"
#include "engine/render/WindowSystemSize.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/store/StoreTransaction.h"

namespace engine {

namespace {
constexpr Color4 kBarColour{0, 0, 0, 255};
// While the frame loop is stopped (in the background) the window only waits for events.
constexpr int kIdleWaitMilliseconds = 100;
// A loop that falls further behind than this many frames starts its schedule afresh.
constexpr double kMaxFramesBehind = 3;
// Keeps the desktop's resolution. This value includes the SDL_WINDOW_FULLSCREEN bit, so the flag
// tests below recognise it.
constexpr Uint32 kFullscreenMode = SDL_WINDOW_FULLSCREEN_DESKTOP;

double secondsSince(Uint64 from, Uint64 to)
{
    // The counters are unsigned, so the later one must come second or the difference wraps to a
    // huge time.
    return static_cast<double>(to - from) / SDL_GetPerformanceFrequency();
}

Size sizeOf(int w, int h)
{
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::vector<DisplayArea> displayAreas()
{
    std::vector<DisplayArea> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        // Usable bounds leave out taskbars and docks. A display that cannot be queried is skipped,
        // so the list may be empty.
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

// SDL names the program's windows for the desktop from these (X11 class, Wayland app id);
// a value the player set in the environment wins.
void nameWindowClass(const std::string& windowClass)
{
    if (windowClass.empty()) return;
    setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass.c_str(), 0);
}
}  // namespace

}  // namespace engine

// SDL's X11 video keeps a D-Bus connection whose library never frees one buffer, even after
// SDL_Quit; the leak checker of sanitised builds must not fail the window for it.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer finds this function by its C name, which is why it stands outside the
    // namespace, and drops leaks whose stack passes through the named library.
    return "leak:libdbus-1.so\n";
}

namespace engine {

DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow()
{
    // run() has normally closed everything already; the null checks in close() make a second call
    // do nothing.
    close();
}

bool DesktopWindow::open(const Options& options)
{
    nameWindowClass(options.windowClass);
    hiddenIsBackground_ = options.hiddenIsBackground;
    wholeFrames_ = options.drawEveryFrame || !options.partialRedraw;
    // Our frames go straight to the window system (shared memory on X11), not through an
    // OpenGL texture SDL would otherwise make for the window's surface.
    if (!options.accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!RenderSystem::start(true)) return false;
    Director& d = Director::instance();
    std::vector<DisplayArea> displays = displayAreas();
    Size usable = displays.empty() ? Size{} : sizeOf(displays.front().width, displays.front().height);
    Size size = window_layout::initialSize(d.designSize(), d.contentScaleFactor(), usable);
    WindowPlacement start{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                          static_cast<int>(size.height), false};
    if (options.placement) {
        if (auto fitted = window_layout::fitPlacement(*options.placement, displays)) {
            start = *fitted;
        } else {
            // Off every display now: the remembered size, centred on the first display.
            start.fullscreen = options.placement->fullscreen;
            logLine("window", "the remembered window position is on no display; opening it centred");
        }
    }
    if (options.fullscreen) start.fullscreen = true;
    // Hidden until its first picture is drawn; made for OpenGL from the start when drawn with
    // it (else SDL would make it anew for the renderer, a throwaway window on the desktop).
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (options.accelerated) flags |= SDL_WINDOW_OPENGL;
    window_ = SDL_CreateWindow(options.title.c_str(), start.x, start.y, start.width, start.height, flags);
    if (!window_) {
        logLine("window", std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, window_layout::kMinimumWidth, window_layout::kMinimumHeight);
    if (!options.iconFile.empty()) {
        if (SDL_Surface* icon = IMG_Load(options.iconFile.c_str())) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        } else {
            logLine("window", "no window icon: " + options.iconFile + ": " + IMG_GetError());
        }
    }
    if (!openRenderer(options)) return false;
    focusInput_.start();
    notePlacement();
    if (start.fullscreen) toggleFullscreen();
    updateFrameSize();
    return true;
}

bool DesktopWindow::openRenderer(const Options& options)
{
    if (!options.accelerated) {
        frame_ = OffscreenRenderer::create();
        if (!frame_) {
            logLine("window", "cannot make the frame to draw into");
            return false;
        }
        presenter_ = options.presenter ? options.presenter(window_) : std::make_unique<SurfacePresenter>(window_);
        return true;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        logLine("window", std::string("cannot draw into the window: ") + SDL_GetError());
        return false;
    }
    canvas_ = std::make_unique<SdlCanvas>(renderer_, RenderSystem::fonts());
    return true;
}

bool DesktopWindow::outputSize(int& w, int& h) const
{
    w = h = 0;
    if (windowSystemSize(window_, w, h)) return w > 0 && h > 0;
    if (renderer_) {
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    } else {
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    }
    return w > 0 && h > 0;
}

void DesktopWindow::close()
{
    presenter_.reset();
    frame_ = nullptr;
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

void DesktopWindow::updateFrameSize()
{
    int w = 0, h = 0;
    if (!outputSize(w, h)) return;
    // The game sees only the picture, always of the design's shape.
    Rect picture = window_layout::pictureRect(sizeOf(w, h), Director::instance().designSize());
    if (picture.size.width > 0) Director::instance().setFrameSize(picture.size.width, picture.size.height);
}

bool DesktopWindow::reallyFullscreen() const
{
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) return false;
    // Without a window manager to carry it out, SDL says fullscreen while the window stays as it
    // was: it counts only when the window really covers its display.
    int w = 0, h = 0;
    SDL_Rect display;
    if (!windowSystemSize(window_, w, h) || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0)
        return true;
    return w >= display.w && h >= display.h;
}

void DesktopWindow::notePlacement()
{
    if (!window_) return;
    Uint32 flags = SDL_GetWindowFlags(window_);
    if (!placement_) placement_ = WindowPlacement{};
    placement_->fullscreen = reallyFullscreen();
    // While SDL takes the window for fullscreen its position and size are not the window's own:
    // the last ones noted before stay.
    if ((flags & SDL_WINDOW_FULLSCREEN) || (flags & SDL_WINDOW_MINIMIZED) || minimised_) return;
    SDL_GetWindowPosition(window_, &placement_->x, &placement_->y);
    SDL_GetWindowSize(window_, &placement_->width, &placement_->height);
}

void DesktopWindow::toggleFullscreen()
{
    bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!fullscreen) notePlacement();
    if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : kFullscreenMode) != 0) {
        logLine("window", std::string("cannot change to or from fullscreen: ") + SDL_GetError());
        return;
    }
    if (placement_) placement_->fullscreen = reallyFullscreen();
    updateFrameSize();
    redraw_ = true;
}

int DesktopWindow::run(Application& app, const Options& options)
{
    if (!open(options)) {
        close();
        return 1;
    }
    if (options.audio) AudioEngine::installBackend(MixerAudioBackend::open());
    if (!app.applicationDidFinishLaunching()) {
        AudioEngine::installBackend(nullptr);
        close();
        return 1;
    }
    // The title is drawn before the window shows, and shown as soon as it is on the desktop.
    if (frame_ && wholeFrames_)
        frame_->renderFrame();
    else if (frame_)
        frame_->renderFrameChanges();  // kept: the first present below has nothing more to draw
    SDL_ShowWindow(window_);
    redraw_ = true;
    presentIfChanged(true);
    Uint64 last = SDL_GetPerformanceCounter();
    double behind = 0;  // seconds until the next frame is due (negative: late)
    bool open = true;
    SDL_Event event;
    while (open && !Director::instance().hasEnded()) {
        Director& d = Director::instance();
        if (options.eachTurn) options.eachTurn(d.isAnimating());
        if (!d.isAnimating()) {
            // Stopped (in the background): wait for events without spinning, draw nothing.
            StoreTransaction events;
            if (SDL_WaitEventTimeout(&event, kIdleWaitMilliseconds)) open = handle(event, app);
            while (open && SDL_PollEvent(&event)) open = handle(event, app);
            last = SDL_GetPerformanceCounter();
            behind = 0;
            continue;
        }
        Uint64 now = 0;
        {
            // The frame's touches and its update are one transaction, committed before it shows.
            StoreTransaction frame;
            while (open && SDL_PollEvent(&event)) open = handle(event, app);
            if (!open) break;
            now = SDL_GetPerformanceCounter();
            float dt = static_cast<float>(secondsSince(last, now));
            last = now;
            d.drawFrame(dt);
        }
        if (!minimised_) presentIfChanged(options.drawEveryFrame);
        // Sleep away what is left of this frame's slot; the slots keep a steady 24 a second.
        double interval = Director::instance().animationInterval();
        behind += interval - secondsSince(now, SDL_GetPerformanceCounter());
        if (behind < -kMaxFramesBehind * interval) behind = 0;
        // A late frame still waits for nothing: in a browser the wait is what gives the page
        // its turn to show the frame and take input.
        Uint64 before = SDL_GetPerformanceCounter();
        SDL_Delay(behind > 0 ? static_cast<Uint32>(behind * 1000.0) : 0);
        if (behind > 0) behind -= secondsSince(before, SDL_GetPerformanceCounter());
    }
    // A close already told the application; an end from the game itself has not yet.
    if (open) {
        StoreTransaction terminating;
        app.applicationWillTerminate();
    }
    notePlacement();
    AudioEngine::installBackend(nullptr);
    close();
    return 0;
}

namespace {
// The event type of a raise request, registered once.
Uint32 raiseEventType()
{
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}
}  // namespace

void DesktopWindow::requestRaise()
{
    SDL_Event event{};
    event.type = raiseEventType();
    if (event.type != static_cast<Uint32>(-1)) SDL_PushEvent(&event);
}

bool DesktopWindow::handle(const SDL_Event& event, Application& app)
{
    if (event.type == raiseEventType()) {
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
        SDL_RaiseWindow(window_);
        return true;
    }
    if (focusInput_.handle(event)) return true;
    switch (event.type) {
        case SDL_QUIT:
            app.applicationWillTerminate();
            return false;
        case SDL_WINDOWEVENT:
            return handleWindowEvent(event.window, app);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(event);
            return true;
        case SDL_MOUSEWHEEL:
            handleWheel(event.wheel);
            return true;
        case SDL_KEYDOWN:
            if (event.key.repeat) return true;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                Director::instance().touchDispatcher().backKey();
            else if (event.key.keysym.sym == SDLK_F11)
                toggleFullscreen();
            return true;
        default:
            return true;
    }
}

bool DesktopWindow::handleWindowEvent(const SDL_WindowEvent& event, Application& app)
{
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            updateFrameSize();
            notePlacement();
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            if (hiddenIsBackground_) enterForeground(app);
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT_MOVED:
            notePlacement();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            enterBackground(app);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            enterForeground(app);
            updateFrameSize();
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            if (hiddenIsBackground_) enterBackground(app);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            app.applicationWillResignActive();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            app.applicationDidBecomeActive();
            break;
        default:
            break;
    }
    return true;
}

void DesktopWindow::enterBackground(Application& app)
{
    if (minimised_) return;
    minimised_ = true;
    if (mouseDown_) Director::instance().touchDispatcher().touchCancel();
    mouseDown_ = false;
    app.applicationDidEnterBackground();
}

void DesktopWindow::enterForeground(Application& app)
{
    if (!minimised_) return;
    minimised_ = false;
    app.applicationWillEnterForeground();
}

void DesktopWindow::handleMouse(const SDL_Event& event)
{
    TouchDispatcher& touches = Director::instance().touchDispatcher();
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    Size design = Director::instance().designSize();
    bool motion = event.type == SDL_MOUSEMOTION;
    Point at = motion ? Point(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))
                      : Point(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    Point p = window_layout::windowToDesign(at, sizeOf(w, h), design);
    if (motion) {
        if (mouseDown_) touches.touchMove(p);
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    bool onPicture = p.x >= 0 && p.x <= design.width && p.y >= 0 && p.y <= design.height;
    if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_ && onPicture) {
        mouseDown_ = true;
        // The focus follows a click, so the keyboard goes on from where the mouse was.
        Director::instance().controlFocus().pointAt(p);
        touches.touchDown(p);
    } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
        mouseDown_ = false;
        touches.touchUp(p);
    }
}

void DesktopWindow::handleWheel(const SDL_MouseWheelEvent& wheel)
{
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    Size design = Director::instance().designSize();
    Point at{static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY)};
    Point p = window_layout::windowToDesign(at, sizeOf(w, h), design);
    if (p.x < 0 || p.x > design.width || p.y < 0 || p.y > design.height) return;
    // The turn as the desktop reports it (a natural scrolling setting already applied), in
    // notches, fractions of one from a touchpad.
    Director::instance().touchDispatcher().wheel(p, {wheel.preciseX, wheel.preciseY});
}

void DesktopWindow::presentIfChanged(bool always)
{
    if (!always && !redraw_ && Node::pictureChanges() == drawnChanges_) return;
    drawFrame();
}

void DesktopWindow::drawFrame()
{
    int w = 0, h = 0;
    if (!outputSize(w, h)) return;
    Director& d = Director::instance();
    Size design = d.designSize();
    Rect picture = window_layout::pictureRect(sizeOf(w, h), design);
    if (picture.size.width <= 0) return;
    if (frame_) {
        // Drawn again only where the scene graph changed, unless every frame is to be drawn
        // whole (the benchmarks' baseline).
        std::vector<SDL_Rect> changed;
        if (wholeFrames_)
            frame_->renderFrame();
        else
            changed = frame_->renderFrameChanges();
        SDL_Rect at{static_cast<int>(picture.minX()), static_cast<int>(picture.minY()),
                    static_cast<int>(picture.size.width), static_cast<int>(picture.size.height)};
        if (!presenter_->present(frame_->surface(), at, redraw_, wholeFrames_ ? nullptr : &changed)) return;
        drawnChanges_ = Node::pictureChanges();
        redraw_ = false;
        ++presented_;
        return;
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kBarColour.r, kBarColour.g, kBarColour.b, kBarColour.a);
    SDL_RenderClear(renderer_);
    SDL_Rect viewport{static_cast<int>(picture.minX()), static_cast<int>(picture.minY()),
                      static_cast<int>(picture.size.width), static_cast<int>(picture.size.height)};
    SDL_RenderSetViewport(renderer_, &viewport);
    float scale = picture.size.width / design.width;
    canvas_->setView(scale, Rect{0, 0, design.width, design.height});
    canvas_->releaseUnusedPictures(d.sceneToDraw());
    canvas_->drawTree(d.sceneToDraw(), kBarColour);
    drawDirectorFocusRing(*canvas_);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderPresent(renderer_);
    // What drawing itself noted (pictures loaded, text laid out) is in the picture shown.
    drawnChanges_ = Node::pictureChanges();
    redraw_ = false;
    ++presented_;
}

}  // namespace engine
