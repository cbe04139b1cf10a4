/*
 * Brings up SDL with picture and font support once, and the video subsystem only when asked for.
 * The state sits in one function-local static, which also owns the snapshotter handed to
 * NodeSnapshotter. stop() undoes the steps and resets the flags, so start() can run again.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PngSnapshotter.h"
#include "engine/render/SdlTextMetrics.h"

namespace engine {

namespace {
struct State {
    bool started = false;
    bool video = false;
    std::shared_ptr<FontLibrary> fonts;
    PngSnapshotter snapshotter;
};

State& state()
{
    static State s;
    return s;
}
}  // namespace

bool RenderSystem::start(bool withVideo)
{
    State& s = state();
    if (!s.started) {
        if (SDL_Init(0) != 0) {
            logLine("render", std::string("SDL does not start: ") + SDL_GetError());
            return false;
        }
        // Missing PNG or font support is logged but does not fail the start.
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
            logLine("render", std::string("PNG support does not start: ") + IMG_GetError());
        if (TTF_Init() != 0) logLine("render", std::string("fonts do not start: ") + TTF_GetError());
        s.fonts = std::make_shared<FontLibrary>();
        TextMetrics::install(std::make_shared<SdlTextMetrics>(s.fonts));
        NodeSnapshotter::install(&s.snapshotter);
        s.started = true;
    }
    if (withVideo && !s.video) {
        // A failure here leaves started set, so a later call retries just the video part and
        // stop() still shuts down the rest.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            logLine("render", std::string("no video: ") + SDL_GetError());
            return false;
        }
        s.video = true;
    }
    return true;
}

void RenderSystem::stop()
{
    State& s = state();
    if (!s.started) return;
    // A different snapshotter installed in the meantime stays in place.
    if (NodeSnapshotter::current() == &s.snapshotter) NodeSnapshotter::install(nullptr);
    TextMetrics::install(nullptr);
    if (s.fonts) s.fonts->clear();  // canvases may still hold the library: close its fonts now
    PictureCache::shared().clear();
    s.fonts.reset();
    if (s.video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    // Fonts have to be closed before this point: TTF_CloseFont must not run after TTF_Quit.
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    s.video = false;
    s.started = false;
}

bool RenderSystem::isStarted()
{
    return state().started;
}

std::shared_ptr<FontLibrary> RenderSystem::fonts()
{
    return state().fonts;
}

}  // namespace engine
