// What the page (and the browser tests driving it) may read of the running game, in the
// script runner's terms: where a node of the screen is, the whole node tree, one stored value.
// Reading only: touches reach the game as the player's, through the canvas.
#include <emscripten.h>

#include <string>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/NodePath.h"
#include "engine/testing/ScriptText.h"
#include "engine/testing/TreePrinter.h"

namespace {

engine::Node* screenRoot()
{
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return nullptr;
    if (scene->children().empty()) return scene;
    return scene->children().front().get();
}

const char* answer(std::string text)
{
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

}  // namespace

extern "C" {

// "X Y W H SHOWN" of the node at PATH (its bounding box's centre and size in design points,
// SHOWN 1 when it and every ancestor are visible), or "" when there is no such node.
EMSCRIPTEN_KEEPALIVE const char* yugemi_probe_node(const char* path)
{
    std::vector<engine::NodePath::Step> steps;
    std::string error;
    engine::Node* root = screenRoot();
    if (!root || !engine::NodePath::parse(path, steps, error)) return "";
    engine::Node* node = engine::NodePath::find(root, steps, error);
    if (!node) return "";
    engine::Rect box = node->worldBoundingBox();
    using engine::ScriptText;
    return answer(ScriptText::formatNumber(box.midX()) + " " + ScriptText::formatNumber(box.midY()) + " " +
                  ScriptText::formatNumber(box.size.width) + " " + ScriptText::formatNumber(box.size.height) + " " +
                  (engine::NodePath::isShown(node) ? "1" : "0"));
}

// The running screen's node tree, as the script runner's `tree` prints it.
EMSCRIPTEN_KEEPALIVE const char* yugemi_probe_tree()
{
    engine::Scene* scene = engine::Director::instance().runningScene();
    std::string out;
    if (scene)
        for (auto& child : scene->children()) out += engine::TreePrinter::print(*child);
    return answer(out);
}

// The stored value of KEY as the script runner's `store` prints it, "<absent>" when absent.
EMSCRIPTEN_KEEPALIVE const char* yugemi_probe_store(const char* key)
{
    engine::KeyValueStore* store = engine::KeyValueStore::shared();
    if (!store) return "<absent>";
    auto entry = store->find(key);
    return answer(entry ? engine::KeyValueStore::formatValue(*entry) : "<absent>");
}

}  // extern "C"
