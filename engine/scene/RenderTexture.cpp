/*
 * Hands the node to the installed snapshotter and turns both a missing backend and a failed save
 * into a log line and a false result.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/core/Log.h"

namespace engine {

bool RenderTexture::saveNodeToFile(Node& node, const std::string& pngPath)
{
    NodeSnapshotter* s = NodeSnapshotter::current();
    if (!s) {
        logLine("RenderTexture", "no snapshot backend installed; cannot save " + pngPath);
        return false;
    }
    if (!s->saveNode(node, pngPath)) {
        logLine("RenderTexture", "could not save the node picture to " + pngPath);
        return false;
    }
    return true;
}

}  // namespace engine
