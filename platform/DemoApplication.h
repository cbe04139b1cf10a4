#pragma once

#include "engine/runtime/Application.h"

// A small scene of our own that `yugemi` runs until the game's title scene exists: a coloured
// background, a greeting and a button that changes the greeting and counts its taps in the store.
class DemoApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
