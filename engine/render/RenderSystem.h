#pragma once

#include <memory>

namespace engine {

class FontLibrary;

// Starts and stops what drawing needs from SDL: picture loading, fonts and, for a window,
// the video subsystem. Starting installs the real text metrics and the node snapshotter, so
// labels are measured with the font they are drawn with in window and headless runs alike.
class RenderSystem {
public:
    // Safe to call again (a later call with video adds the video subsystem); false when SDL
    // cannot start.
    static bool start(bool withVideo);
    // Closes the fonts and puts the estimated text metrics back.
    static void stop();
    static bool isStarted();
    // The fonts shared by the metrics and every canvas (null before start).
    static std::shared_ptr<FontLibrary> fonts();
};

}  // namespace engine
