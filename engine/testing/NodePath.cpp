/*
 * Turns a script path into steps and walks them down the node tree. Parsing only checks the text
 * and needs no tree, which lets callers tell a malformed path from one that leads nowhere. The
 * walk takes each step from the node the previous one reached, and records the way so far for its
 * error text.
 */
#include "engine/testing/NodePath.h"

#include <cstdint>

#include "engine/testing/ScriptText.h"

namespace engine {

// Reads one step per turn, leaving `i` on the slash after it or at the end. `12#2/"OK"` gives tag
// 12 with nth 2, then the name OK. On failure `steps` may hold the steps read before the bad one.
bool NodePath::parse(const std::string& text, std::vector<Step>& steps, std::string& error)
{
    steps.clear();
    if (text.empty()) {
        error = "empty path";
        return false;
    }
    size_t i = 0;
    while (true) {
        Step step;
        if (i < text.size() && text[i] == '"') {
            size_t j = i + 1;
            std::string raw;
            while (j < text.size() && text[j] != '"') {
                // Copies the backslash here and the character after it below, so an escaped quote
                // does not end the name; unescape() resolves the pair later. A slash inside quotes
                // is plain text.
                if (text[j] == '\\' && j + 1 < text.size()) raw += text[j++];
                raw += text[j++];
            }
            if (j >= text.size()) {
                error = "unterminated quote in path " + text;
                return false;
            }
            step.byName = true;
            step.name = ScriptText::unescape(raw);
            i = j + 1;
        } else {
            size_t j = text.find('/', i);
            std::string part = text.substr(i, j == std::string::npos ? std::string::npos : j - i);
            std::string tagText = part, nthText;
            if (size_t hash = part.find('#'); hash != std::string::npos) {
                tagText = part.substr(0, hash);
                nthText = part.substr(hash + 1);
            }
            long long tag = 0, nth = 1;
            // The bounds keep the casts to int below from changing the value; nth counts from 1.
            if (!ScriptText::parseInt(tagText, tag) || tag < INT32_MIN || tag > INT32_MAX ||
                (part.find('#') != std::string::npos &&
                 (!ScriptText::parseInt(nthText, nth) || nth < 1 || nth > INT32_MAX))) {
                error = "bad path step '" + part + "' in " + text;
                return false;
            }
            step.tag = static_cast<int>(tag);
            step.nth = static_cast<int>(nth);
            i = j == std::string::npos ? text.size() : j;
        }
        steps.push_back(step);
        if (i >= text.size()) return true;
        // Refuses text straight after a closing quote, as in `"OK"x`, and a slash with no step
        // behind it, as in `12/`.
        if (text[i] != '/' || i + 1 >= text.size()) {
            error = "bad path " + text;
            return false;
        }
        ++i;
    }
}

// An empty step list returns the root itself, and a null root gives an error. If `3/12#2` breaks
// at its second step, the error reads `no child 12#2 under 3`.
Node* NodePath::find(Node* root, const std::vector<Step>& steps, std::string& error)
{
    Node* node = root;
    std::string walked;
    for (const Step& step : steps) {
        if (!node) break;
        Node* next = step.byName ? findByName(node, step.name) : node->getChildByTag(step.tag, step.nth);
        std::string written =
            step.byName ? ScriptText::quote(step.name)
                        : std::to_string(step.tag) + (step.nth > 1 ? "#" + std::to_string(step.nth) : std::string());
        if (!next) {
            error = step.byName ? "no visible node shows " + written
                                : "no child " + written + " under " + (walked.empty() ? "the root" : walked);
            if (step.byName && !walked.empty()) error += " under " + walked;
            return nullptr;
        }
        walked += (walked.empty() ? "" : "/") + written;
        node = next;
    }
    if (!node) error = "no running screen";
    return node;
}

// A null node counts as shown, so callers check for null first.
bool NodePath::isShown(const Node* node)
{
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

// Tests a child before its own children and skips a hidden child with its whole subtree. The
// starting node is not tested, neither for its name nor for being visible.
Node* NodePath::findByName(Node* from, const std::string& name)
{
    for (auto& child : from->children()) {
        if (!child->isVisible()) continue;
        if (child->describe() == name) return child.get();
        if (Node* found = findByName(child.get(), name)) return found;
    }
    return nullptr;
}

}  // namespace engine
