#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The node tree as the game's `tree` command prints it, read back into nodes: what a program
// that plays the game sees of the screen.
struct ScreenNode {
    static constexpr int kNoTag = -1;

    int tag = kNoTag;
    std::string kind;
    bool visible = false;
    float x = 0, y = 0, w = 0, h = 0;  // the bounding box's centre and size, in design points
    std::string text;                  // the picture or text
    ScreenNode* parent = nullptr;
    std::vector<std::unique_ptr<ScreenNode>> children;

    // Visible together with every ancestor.
    bool shown() const;
    bool contains(float px, float py) const
    {
        return px >= x - w / 2 && px <= x + w / 2 && py >= y - h / 2 && py <= y + h / 2;
    }
    ScreenNode* child(int childTag) const;
    // The first descendant (depth first, this node included) for which `match` holds.
    const ScreenNode* find(const std::function<bool(const ScreenNode&)>& match) const;
    // Every descendant (this node included) for which `match` holds, in tree order.
    std::vector<const ScreenNode*> findAll(const std::function<bool(const ScreenNode&)>& match) const;
    const ScreenNode* findKind(const std::string& wanted) const;
    // The first shown descendant showing `picture` (a picture name or a text).
    const ScreenNode* findShown(const std::string& picture) const;
    bool hasAncestorKind(const std::string& wanted) const;
};

class ScreenTree {
public:
    // Reads the lines of one `tree` answer; lines that are not nodes are skipped.
    static ScreenTree parse(const std::vector<std::string>& lines);

    // The nodes at the top level (the running scene's children).
    const std::vector<std::unique_ptr<ScreenNode>>& roots() const { return roots_; }
    const ScreenNode* root() const { return roots_.empty() ? nullptr : roots_.front().get(); }
    const ScreenNode* find(const std::function<bool(const ScreenNode&)>& match) const;
    const ScreenNode* findKind(const std::string& wanted) const;
    const ScreenNode* findShown(const std::string& picture) const;

private:
    std::vector<std::unique_ptr<ScreenNode>> roots_;
};
