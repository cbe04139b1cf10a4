/*
 * Checks that saving a node hands the node and path to the installed snapshotter and passes its
 * result back, and that saving fails when none is installed.
 */
#include "ControlsFixture.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace {

class FakeSnapshotter : public NodeSnapshotter {
public:
    bool saveNode(Node& node, const std::string& path) override
    {
        saved = &node;
        lastPath = path;
        return succeed;
    }
    Node* saved = nullptr;
    std::string lastPath;
    bool succeed = true;
};

TEST(RenderTextureTest, SavesThroughTheInstalledBackendOnly)
{
    auto node = Node::create();
    NodeSnapshotter::install(nullptr);
    EXPECT_FALSE(RenderTexture::saveNodeToFile(*node, "/tmp/card.png"));

    // The backend is a local whose address is installed, so it must be uninstalled before the test
    // returns.
    FakeSnapshotter backend;
    NodeSnapshotter::install(&backend);
    EXPECT_TRUE(RenderTexture::saveNodeToFile(*node, "/tmp/card.png"));
    EXPECT_EQ(backend.saved, node.get());
    EXPECT_EQ(backend.lastPath, "/tmp/card.png");
    backend.succeed = false;
    EXPECT_FALSE(RenderTexture::saveNodeToFile(*node, "/tmp/card.png")) << "a failure is not reported as success";
    NodeSnapshotter::install(nullptr);
}

}  // namespace
