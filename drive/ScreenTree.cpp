/*
 * Turns the printed lines of a screen tree into linked nodes and searches them. Parsing takes a
 * line's indent as its depth, two spaces a level, and hangs the node under the last one kept a
 * level above it; the words of a line are read in a fixed order. Parents own their children and
 * the tree owns the top nodes, while the parent pointers are plain, so a found node must not be
 * used after its tree is gone. Searches go depth first in printed order, and visibility is worked
 * out by climbing the parents.
 */
#include "drive/ScreenTree.h"

#include <cstdlib>

#include "drive/ScriptWords.h"

namespace {

// Reads "name=value" as a number; false when the word is something else.
bool field(const std::string& word, const char* name, float& value)
{
    const std::string prefix = std::string(name) + "=";
    if (word.rfind(prefix, 0) != 0) return false;
    // strtof reads as far as the number goes and gives 0 when there is none, so "x=" still counts
    // as the field, with value 0.
    value = std::strtof(word.c_str() + prefix.size(), nullptr);
    return true;
}

// One line: `TAG KIND visible=V x=X y=Y w=W h=H "TEXT"` after the indent.
bool parseLine(const std::string& line, size_t indent, ScreenNode& node)
{
    size_t at = indent;
    // Steps over one space after each word. At the end of the line it returns empty words, so a
    // line that is too short fails the checks below instead of reading past the end.
    auto word = [&line, &at]() {
        size_t end = line.find(' ', at);
        if (end == std::string::npos) end = line.size();
        std::string w = line.substr(at, end - at);
        at = end < line.size() ? end + 1 : end;
        return w;
    };
    const std::string tag = word();
    // atoi gives 0 for a word that is not a number, so other output is not turned away here but by
    // the checks that follow.
    node.tag = tag == "-" ? ScreenNode::kNoTag : std::atoi(tag.c_str());
    node.kind = word();
    const std::string visible = word();
    if (visible != "visible=0" && visible != "visible=1") return false;
    node.visible = visible == "visible=1";
    if (!field(word(), "x", node.x) || !field(word(), "y", node.y) || !field(word(), "w", node.w) ||
        !field(word(), "h", node.h))
        return false;
    // The text is the whole remainder, since it may hold spaces itself. The size check keeps a
    // lone quote from passing as both the opening and the closing one.
    const std::string rest = line.substr(at);
    if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') return false;
    node.text = ScriptWords::unescape(rest.substr(1, rest.size() - 2));
    return true;
}

}  // namespace

bool ScreenNode::shown() const
{
    for (const ScreenNode* n = this; n; n = n->parent)
        if (!n->visible) return false;
    return true;
}

ScreenNode* ScreenNode::child(int childTag) const
{
    for (const auto& c : children)
        if (c->tag == childTag) return c.get();
    return nullptr;
}

const ScreenNode* ScreenNode::find(const std::function<bool(const ScreenNode&)>& match) const
{
    if (match(*this)) return this;
    for (const auto& c : children)
        if (const ScreenNode* found = c->find(match)) return found;
    return nullptr;
}

std::vector<const ScreenNode*> ScreenNode::findAll(const std::function<bool(const ScreenNode&)>& match) const
{
    std::vector<const ScreenNode*> out;
    // Declared as std::function rather than auto so that the lambda can call itself by name.
    std::function<void(const ScreenNode&)> walk = [&](const ScreenNode& n) {
        if (match(n)) out.push_back(&n);
        for (const auto& c : n.children) walk(*c);
    };
    walk(*this);
    return out;
}

const ScreenNode* ScreenNode::findKind(const std::string& wanted) const
{
    return find([&wanted](const ScreenNode& n) { return n.kind == wanted; });
}

const ScreenNode* ScreenNode::findShown(const std::string& picture) const
{
    // The text is compared first, so the climb in shown() is made just for nodes whose text
    // matches.
    return find([&picture](const ScreenNode& n) { return n.text == picture && n.shown(); });
}

bool ScreenNode::hasAncestorKind(const std::string& wanted) const
{
    // The climb starts at the parent, so the node's own kind does not count.
    for (const ScreenNode* n = parent; n; n = n->parent)
        if (n->kind == wanted) return true;
    return false;
}

ScreenTree ScreenTree::parse(const std::vector<std::string>& lines)
{
    ScreenTree tree;
    std::vector<ScreenNode*> open;  // the last node at each depth
    for (const std::string& line : lines) {
        size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || indent % 2 != 0) continue;
        auto node = std::make_unique<ScreenNode>();
        if (!parseLine(line, indent, *node)) continue;
        const size_t depth = indent / 2;
        if (depth > open.size()) continue;  // a gap in the indent: not part of this tree
        // Cuts the path back to this line's ancestors: after nodes at depths 0, 1 and 2, a line
        // indented by 2 has depth 1, one entry is left, and the node at depth 0 becomes its
        // parent.
        open.resize(depth);
        // Taken before the move empties `node`. The pointer stays good because the node lives on
        // the heap and does not move when the vectors grow.
        ScreenNode* raw = node.get();
        if (depth == 0) {
            tree.roots_.push_back(std::move(node));
        } else {
            raw->parent = open.back();
            open.back()->children.push_back(std::move(node));
        }
        open.push_back(raw);
    }
    return tree;
}

const ScreenNode* ScreenTree::find(const std::function<bool(const ScreenNode&)>& match) const
{
    for (const auto& r : roots_)
        if (const ScreenNode* found = r->find(match)) return found;
    return nullptr;
}

const ScreenNode* ScreenTree::findKind(const std::string& wanted) const
{
    return find([&wanted](const ScreenNode& n) { return n.kind == wanted; });
}

const ScreenNode* ScreenTree::findShown(const std::string& picture) const
{
    return find([&picture](const ScreenNode& n) { return n.text == picture && n.shown(); });
}
