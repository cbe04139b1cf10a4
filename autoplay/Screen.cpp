/*
 * Answers questions about one captured look at the game by searching its node tree and its list of
 * controls. The constructor takes over the data and works out the overlay once; the other queries
 * search anew at each call. Most scene queries start at main(), go on to shell() and its children,
 * and pass a null on when a level is absent. The pointers returned lead into this Screen's own
 * tree and lists, so they must not outlive it.
 */
#include "autoplay/Screen.h"

#include <cmath>
#include <sstream>

namespace {

constexpr int kShellTag = 1;
constexpr float kScreenWidth = 320, kScreenHeight = 480;
// Kinds of the shell's full-screen menus.
const char* const kShellMenus[] = {"CatalogLayer",         "ObjectiveListLayer", "HowToPlayListLayer",
                                   "HowToPlayDetailLayer", "HelpLayer",          "ModalLayer"};

bool anyControlAt(const std::vector<ScreenControl>& controls, float x, float y)
{
    for (const ScreenControl& c : controls)
        if (c.contains(x, y)) return true;
    return false;
}

}  // namespace

// Climbs from the node to the root, then joins the steps in reverse. The second child tagged 7
// under a node tagged 3 gives "3/7#2"; the first of equal tags gets no suffix. The root adds no
// step, so its own path is empty too.
std::string pathOf(const ScreenNode& node)
{
    std::vector<std::string> steps;
    for (const ScreenNode* n = &node; n->parent; n = n->parent) {
        // One untagged node on the way makes the whole path unusable, so no partial path is
        // returned.
        if (n->tag == ScreenNode::kNoTag) return "";
        int nth = 0, count = 0;
        for (const auto& sibling : n->parent->children) {
            if (sibling->tag != n->tag) continue;
            ++count;
            if (sibling.get() == n) nth = count;
        }
        std::string step = std::to_string(n->tag);
        if (nth > 1) step.append("#").append(std::to_string(nth));
        steps.push_back(step);
    }
    std::string path;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return path;
}

Screen::Screen(ScreenTree tree, std::vector<ScreenControl> controls, StoreLines store, double time)
    : tree_(std::move(tree)), controls_(std::move(controls)), store_(std::move(store)), time_(time)
{
    // Must run after the tree has been moved into tree_, because overlay_ points at nodes in it.
    findOverlay();
}

bool Screen::onTitle() const
{
    return tree_.root() && tree_.root()->kind == "TitleLayer";
}

const ScreenNode* Screen::main() const
{
    const ScreenNode* r = tree_.root();
    return r && r->kind == "HelloWorld" ? r : nullptr;
}

bool Screen::loading() const
{
    const ScreenNode* m = main();
    if (!m) return false;
    for (const auto& c : m->children)
        if (c->kind == "NowLoadingLayer" && c->visible) return true;
    return false;
}

void Screen::findOverlay()
{
    const ScreenNode* m = main();
    if (!m) return;
    // Drawn last is on top: the highest tag (a child's z equals its tag), the later of equals.
    const ScreenNode* top = nullptr;
    for (const auto& c : m->children) {
        // The shell is the game itself and the loading layer is reported by loading(), so neither
        // counts as an overlay.
        if (c->tag == kShellTag || !c->visible || c->kind == "NowLoadingLayer") continue;
        // With tags 5, 9 and 9 the second 9 wins, because >= lets a later equal replace an earlier
        // one.
        if (!top || c->tag >= top->tag) top = c.get();
    }
    if (top && top->kind != "AlertLayer") {
        // The tutorial lays its pointer balloon over a dialog as the dialog's own child.
        if (const ScreenNode* guide =
                top->find([](const ScreenNode& n) { return n.kind == "AlertLayer" && n.shown(); }))
            top = guide;
    }
    overlay_ = top;
    overlayPath_ = top ? pathOf(*top) : "";
}

const ScreenNode* Screen::shell() const
{
    const ScreenNode* m = main();
    return m ? m->child(kShellTag) : nullptr;
}

const ScreenNode* Screen::tabScreen(const std::string& kind) const
{
    const ScreenNode* s = shell();
    if (!s) return nullptr;
    // A hidden child of the right kind is passed over, so null also means that the tab exists but
    // is not open.
    for (const auto& c : s->children)
        if (c->kind == kind && c->visible) return c.get();
    return nullptr;
}

const ScreenNode* Screen::shellMenu() const
{
    const ScreenNode* s = shell();
    if (!s) return nullptr;
    for (const auto& c : s->children)
        for (const char* kind : kShellMenus)
            if (c->kind == kind && c->visible) return c.get();
    return nullptr;
}

const ScreenControl* Screen::control(const std::string& picture) const
{
    // Searching on after a match is what makes the last one listed win; stopping at the first
    // would return a covered control.
    const ScreenControl* found = nullptr;
    for (const ScreenControl& c : controls_)
        if (c.description == picture) found = &c;
    return found;
}

const ScreenControl* Screen::overlayControl(const std::string& picture) const
{
    const ScreenControl* found = nullptr;
    for (const ScreenControl& c : overlayControls_)
        if (c.description == picture) found = &c;
    return found;
}

// Both centre and picture must agree, so another control stacked on the same spot is not taken for
// the node's own. The half-unit tolerance absorbs small differences in the coordinates.
const ScreenControl* Screen::controlAt(const ScreenNode& node) const
{
    constexpr float kSame = 0.5f;
    for (const ScreenControl& c : controls_)
        if (std::abs(c.x - node.x) < kSame && std::abs(c.y - node.y) < kSame && c.description == node.text) return &c;
    return nullptr;
}

bool Screen::freePoint(const ScreenNode* near, float& x, float& y) const
{
    // Only the node's centre is tried. If a control covers it, the point comes from the grid and
    // may lie outside the node.
    if (near && near->w > 0 && near->h > 0 && !anyControlAt(controls_, near->x, near->y)) {
        x = near->x;
        y = near->y;
        return true;
    }
    // A coarse grid over the screen, from the middle outwards in rows.
    constexpr int kSteps = 12;
    for (int row = 0; row <= kSteps; ++row) {
        // Rows run 0, 1, -1, 2, -2 up to 6 and -6. Dividing by kSteps + 2 = 14 keeps them on the
        // screen: row 6 lies at 240 + 6 * 480 / 14, about 446 of 480.
        const int r = (row % 2 ? 1 : -1) * ((row + 1) / 2);
        const float py = kScreenHeight / 2 + r * kScreenHeight / (kSteps + 2);
        for (int col = 1; col < kSteps; ++col) {
            const float px = col * kScreenWidth / kSteps;
            if (!anyControlAt(controls_, px, py)) {
                x = px;
                y = py;
                return true;
            }
        }
    }
    // x and y are left untouched here, so the caller must check the result before using them.
    return false;
}

std::string Screen::summary() const
{
    std::ostringstream s;
    if (onTitle()) return "the title";
    if (!main()) return "no game scene";
    if (loading()) return "loading";
    if (overlay_) s << "overlay " << overlay_->kind << " (" << overlayPath_ << ")";
    if (const ScreenNode* shellNode = shell()) {
        for (const auto& c : shellNode->children)
            if (c->visible && (c->kind.find("Layer") != std::string::npos) && c->kind != "GameLayer") {
                // tellp() is above zero once something has been written, so the comma appears only
                // between entries.
                s << (s.tellp() > 0 ? ", " : "") << c->kind;
                for (const auto& g : c->children)
                    if (g->visible && g->kind.find("Layer") != std::string::npos) s << "/" << g->kind;
            }
    }
    return s.str();
}
