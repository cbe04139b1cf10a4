/*
 * Builds the printed tree in one string: print starts it, and append walks the nodes depth first,
 * a parent before its children, in the order children() gives them.
 */
#include "engine/testing/TreePrinter.h"

#include "engine/testing/ScriptText.h"

namespace engine {

std::string TreePrinter::print(const Node& node, int depth)
{
    std::string out;
    append(node, depth, out);
    return out;
}

std::string TreePrinter::line(const Node& node)
{
    Rect box = node.worldBoundingBox();
    std::string tag = node.tag() == kNoTag ? "-" : std::to_string(node.tag());
    return tag + " " + node.kind() + " visible=" + (node.isVisible() ? "1" : "0") +
           " x=" + ScriptText::formatNumber(box.midX()) + " y=" + ScriptText::formatNumber(box.midY()) +
           " w=" + ScriptText::formatNumber(box.size.width) + " h=" + ScriptText::formatNumber(box.size.height) + " " +
           ScriptText::quote(node.describe());
}

void TreePrinter::append(const Node& node, int depth, std::string& out)
{
    // The depth must not be negative: the cast would turn it into a huge count of blanks.
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += line(node);
    out += '\n';
    for (auto& child : node.children()) append(*child, depth + 1, out);
}

}  // namespace engine
