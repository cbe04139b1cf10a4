#pragma once

#include <cstddef>

#include "engine/runtime/Application.h"

// The application object: configures the engine, preloads the sounds and sprite sheets,
// runs the title, and answers the platform's lifecycle hooks.
class GameApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillResignActive() override;
    void applicationDidBecomeActive() override;
    void applicationWillTerminate() override;

    // Forgets the game's own singletons and hooks after the game was killed (a restart on the
    // same store, or the end of a test): the catalogues, the save store's listeners and the
    // bridge's handlers and call log.
    static void resetGameState();

    // The two preload tables, walked in order.
    static const char* const kEffects[11];
    static const char* const kSheets[13];
    static const char* const kMusic[2];

private:
    // Decodes the effect at `index`, and the next one at the next frame.
    static void preloadEffectsFrom(size_t index);
};
