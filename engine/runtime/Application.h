#pragma once

namespace engine {

// The game's side of the lifecycle: the platform layer (window or headless driver) calls these.
class Application {
public:
    virtual ~Application() = default;
    // Configure the director and run the first scene; false stops the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void applicationWillResignActive() {}
    virtual void applicationDidBecomeActive() {}
    virtual void applicationWillTerminate() {}
};

}  // namespace engine
