#pragma once

#include <string>

namespace engine {

class Node;

// Draws a node (and its subtree) into an offscreen picture and writes it as a PNG.
// The render backend implements it; the scene layer knows only this interface.
class NodeSnapshotter {
public:
    virtual ~NodeSnapshotter() = default;
    // Renders `node` at its world transform onto a transparent picture the size of the node's
    // world bounding box (in pixels of the content scale) and saves it; false when it fails.
    virtual bool saveNode(Node& node, const std::string& pngPath) = 0;

    // The backend in use (null when none is installed). Not owned: the backend uninstalls
    // itself (install(nullptr)) before it goes away.
    static void install(NodeSnapshotter* snapshotter) { installed_ = snapshotter; }
    static NodeSnapshotter* current() { return installed_; }

private:
    static inline NodeSnapshotter* installed_ = nullptr;
};

// Render-to-texture of a node, saved to a PNG file.
class RenderTexture {
public:
    // False (with a log line) when no snapshotter is installed or the backend fails.
    static bool saveNodeToFile(Node& node, const std::string& pngPath);
};

}  // namespace engine
