/*
 * Sets up the director for a 320 by 480 design area at 24 frames a second and runs the demo scene;
 * the background stops the animation and the foreground restarts it.
 */
#include "platform/DemoApplication.h"

#include "engine/runtime/Director.h"
#include "platform/DemoLayer.h"

using namespace engine;

namespace {
constexpr double kFrameInterval = 1.0 / 24.0;
constexpr float kDesignWidth = 320;
constexpr float kDesignHeight = 480;
constexpr float kContentScale = 2;
}  // namespace

bool DemoApplication::applicationDidFinishLaunching()
{
    Director& d = Director::instance();
    d.setAnimationInterval(kFrameInterval);
    d.setDesignResolution(kDesignWidth, kDesignHeight);
    d.setContentScaleFactor(kContentScale);
    Ptr<Scene> scene = DemoLayer::scene();
    // DemoLayer::scene() leaves the scene without children when its layer is null, so emptiness
    // means failure here.
    if (!scene || scene->children().empty()) return false;
    d.runWithScene(scene);
    return true;
}

void DemoApplication::applicationDidEnterBackground()
{
    Director::instance().stopAnimation();
}

void DemoApplication::applicationWillEnterForeground()
{
    Director::instance().startAnimation();
}
