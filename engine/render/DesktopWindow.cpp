#include "engine/render/DesktopWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlCanvas.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"

namespace engine {

namespace {
constexpr Color4 kFrameBackground{0, 0, 0, 255};
// The smallest window that still shows a usable screen.
constexpr int kMinimumWidth = 160;
constexpr int kMinimumHeight = 240;
// While the frame loop is stopped (in the background) the window only waits for events.
constexpr int kIdleWaitMilliseconds = 100;
// A loop that falls further behind than this many frames starts its schedule afresh.
constexpr double kMaxFramesBehind = 3;

double secondsSince(Uint64 from, Uint64 to) { return static_cast<double>(to - from) / SDL_GetPerformanceFrequency(); }
}  // namespace

}  // namespace engine

// SDL's X11 video keeps a D-Bus connection whose library never frees one buffer, even after
// SDL_Quit; the leak checker of sanitised builds must not fail the window for it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace engine {

DesktopWindow::~DesktopWindow() { close(); }

Size DesktopWindow::initialSize(Size design, float contentScale, Size usableDisplay)
{
    Size full{design.width * contentScale, design.height * contentScale};
    float fit = 1.0f;
    if (usableDisplay.width > 0 && usableDisplay.height > 0)
        fit = std::min({1.0f, usableDisplay.width / full.width, usableDisplay.height / full.height});
    return {std::floor(full.width * fit), std::floor(full.height * fit)};
}

Point DesktopWindow::windowToDesign(Point windowPixels, Size windowSize, Size design)
{
    if (windowSize.width <= 0 || windowSize.height <= 0) return {};
    float pointsPerPixel = design.width / windowSize.width;
    float visibleHeight = windowSize.height * pointsPerPixel;
    return {windowPixels.x * pointsPerPixel, visibleHeight - windowPixels.y * pointsPerPixel};
}

bool DesktopWindow::open(const Options& options)
{
    if (!RenderSystem::start(true)) return false;
    Director& d = Director::instance();
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
    Size size = initialSize(d.designSize(), d.contentScaleFactor(),
                            Size(static_cast<float>(usable.w), static_cast<float>(usable.h)));
    window_ = SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        logLine("window", std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        logLine("window", std::string("cannot draw into the window: ") + SDL_GetError());
        return false;
    }
    canvas_ = std::make_unique<SdlCanvas>(renderer_, RenderSystem::fonts());
    updateFrameSize();
    return true;
}

void DesktopWindow::close()
{
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

void DesktopWindow::updateFrameSize()
{
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    Director::instance().setFrameSize(static_cast<float>(w), static_cast<float>(h));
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
    Uint64 last = SDL_GetPerformanceCounter();
    double behind = 0;  // seconds until the next frame is due (negative: late)
    bool open = true;
    SDL_Event event;
    while (open && !Director::instance().hasEnded()) {
        Director& d = Director::instance();
        if (!d.isAnimating()) {
            // Stopped (in the background): wait for events without spinning, draw nothing.
            if (SDL_WaitEventTimeout(&event, kIdleWaitMilliseconds)) open = handle(event, app);
            while (open && SDL_PollEvent(&event)) open = handle(event, app);
            last = SDL_GetPerformanceCounter();
            behind = 0;
            continue;
        }
        while (open && SDL_PollEvent(&event)) open = handle(event, app);
        if (!open) break;
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(secondsSince(last, now));
        last = now;
        d.drawFrame(dt);
        if (!minimised_) drawFrame();
        // Sleep away what is left of this frame's slot; the slots keep a steady 24 a second.
        double interval = Director::instance().animationInterval();
        behind += interval - secondsSince(now, SDL_GetPerformanceCounter());
        if (behind < -kMaxFramesBehind * interval) behind = 0;
        if (behind > 0) {
            Uint64 before = SDL_GetPerformanceCounter();
            SDL_Delay(static_cast<Uint32>(behind * 1000.0));
            behind -= secondsSince(before, SDL_GetPerformanceCounter());
        }
    }
    // A close already told the application; an end from the game itself has not yet.
    if (open) app.applicationWillTerminate();
    AudioEngine::installBackend(nullptr);
    close();
    return 0;
}

bool DesktopWindow::handle(const SDL_Event& event, Application& app)
{
    TouchDispatcher& touches = Director::instance().touchDispatcher();
    int w = 0, h = 0;
    switch (event.type) {
        case SDL_QUIT:
            app.applicationWillTerminate();
            return false;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    updateFrameSize();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (!minimised_) {
                        minimised_ = true;
                        if (mouseDown_) touches.touchCancel();
                        mouseDown_ = false;
                        app.applicationDidEnterBackground();
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (minimised_) {
                        minimised_ = false;
                        app.applicationWillEnterForeground();
                    }
                    updateFrameSize();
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
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            SDL_GetWindowSize(window_, &w, &h);
            Size windowSize(static_cast<float>(w), static_cast<float>(h));
            Size design = Director::instance().designSize();
            if (event.type == SDL_MOUSEMOTION) {
                if (mouseDown_)
                    touches.touchMove(windowToDesign(Point(static_cast<float>(event.motion.x),
                                                           static_cast<float>(event.motion.y)),
                                                     windowSize, design));
                return true;
            }
            if (event.button.button != SDL_BUTTON_LEFT) return true;
            Point p = windowToDesign(Point(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                                     windowSize, design);
            if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
                mouseDown_ = true;
                touches.touchDown(p);
            } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
                mouseDown_ = false;
                touches.touchUp(p);
            }
            return true;
        }
        case SDL_KEYDOWN:
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                touches.backKey();
            return true;
        default:
            return true;
    }
}

void DesktopWindow::drawFrame()
{
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    Director& d = Director::instance();
    float designWidth = d.designSize().width > 0 ? d.designSize().width : 1;
    float scale = w / designWidth;
    canvas_->setView(scale, Rect{0, 0, designWidth, h / scale});
    canvas_->drawTree(d.sceneToDraw(), kFrameBackground);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
