#include "engine/testing/LabelCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/scene/Canvas.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextMetrics.h"
#include "engine/testing/ScriptText.h"

namespace engine {

namespace {

// What the eye cannot tell apart: a text this far past an edge, or an overlap this small.
constexpr float kSlack = 1.0f;
// A line's box holds the space above and below its letters; this share of its height at top
// and bottom is not counted as the text's own.
constexpr float kLineSpaceShare = 0.2f;
// A picture at least this opaque hides what it is drawn over; a text fainter than the other
// bound is not seen.
constexpr uint8_t kCoveringAlpha = 200;
constexpr uint8_t kUnseenAlpha = 10;

struct Drawn {
    bool text = false;
    std::string words;  // a text's line
    Rect area;          // where it lands on the screen, clipped to its view
    float size = 0;     // a text's point size as it lands on the screen
};

bool isEmpty(const Rect& r)
{
    return r.size.width <= 0 || r.size.height <= 0;
}

Rect clipped(const Rect& r, const std::vector<Rect>& clips)
{
    Rect out = r;
    for (const Rect& c : clips) {
        if (!out.intersects(c)) return Rect();
        out = out.intersection(c);
    }
    return out;
}

// Records where pictures and texts land, in the order they are drawn.
class RecordingCanvas : public Canvas {
public:
    std::vector<Drawn> drawn;

    void drawImage(const std::string&, const Rect&, const Point corners[4], Color4 tint) override
    {
        if (tint.a < kCoveringAlpha) return;
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, corners[i].x);
            x1 = std::max(x1, corners[i].x);
            y0 = std::min(y0, corners[i].y);
            y1 = std::max(y1, corners[i].y);
        }
        Rect area = clipped({x0, y0, x1 - x0, y1 - y0}, clips_);
        if (!isEmpty(area)) drawn.push_back({false, "", area});
    }
    void drawTriangles(const std::vector<Vertex>&, const std::string&, bool) override {}
    void drawText(const std::string& font, float pointSize, const std::string& text, const Transform& world,
                  Color4 color) override
    {
        if (color.a < kUnseenAlpha || text.find_first_not_of(' ') == std::string::npos) return;
        TextMetrics& metrics = TextMetrics::current();
        float height = metrics.lineHeight(font, pointSize);
        float space = height * kLineSpaceShare;
        Rect line{0, space, metrics.lineWidth(font, pointSize, text), height - 2 * space};
        Rect area = clipped(world.applyToRect(line), clips_);
        float scale = std::hypot(world.c, world.d);
        if (!isEmpty(area)) drawn.push_back({true, text, area, pointSize * scale});
    }
    void pushClip(const Rect& world) override { clips_.push_back(world); }
    void popClip() override
    {
        if (!clips_.empty()) clips_.pop_back();
    }

private:
    std::vector<Rect> clips_;
};

bool contains(const Rect& outer, const Rect& inner)
{
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

// Whether a picture drawn after item `after` hides `area`.
bool coveredAfter(const std::vector<Drawn>& drawn, size_t after, const Rect& area)
{
    for (size_t i = after + 1; i < drawn.size(); ++i)
        if (!drawn[i].text && contains(drawn[i].area, area)) return true;
    return false;
}

std::string quoted(const std::string& text)
{
    return ScriptText::quote(text);
}

std::string size(Size s)
{
    return ScriptText::formatNumber(s.width) + " x " + ScriptText::formatNumber(s.height);
}

bool shownInTree(const Node& node)
{
    for (const Node* n = &node; n; n = n->parent())
        if (!n->isVisible() || n->opacity() == 0) return false;
    return true;
}

// The picture a label is written on: its parent, when that is a picture or a button and the
// label stands on it.
const Node* pictureUnder(const Label& label)
{
    const Node* parent = label.parent();
    if (!parent || !(dynamic_cast<const Sprite*>(parent) || dynamic_cast<const MenuItem*>(parent))) return nullptr;
    Size s = parent->contentSize();
    Point p = label.position();
    if (s.width <= 0 || s.height <= 0 || p.x < 0 || p.y < 0 || p.x > s.width || p.y > s.height) return nullptr;
    return parent;
}

void checkLabels(const Node& node, std::vector<std::string>& out)
{
    if (!node.isVisible()) return;
    if (auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty() && shownInTree(node)) {
        Size box = label->dimensions(), text = label->textSize();
        bool tooWide = box.width > 0 && text.width > box.width + kSlack;
        bool tooTall = box.height > 0 && text.height > box.height + kSlack;
        if (tooWide || tooTall || !label->keepsInsideBox())
            out.push_back(quoted(label->getString()) + " runs out of its box: " + size(text) + " in " + size(box) +
                          (tooWide || tooTall ? "" : ", a word cut"));
        if (box.width <= 0) {
            if (const Node* picture = pictureUnder(*label)) {
                Rect labelArea = node.worldBoundingBox();
                Rect pictureArea = picture->worldBoundingBox();
                if (!contains(pictureArea, labelArea))
                    out.push_back(quoted(label->getString()) + " runs out of the picture it is written on (" +
                                  quoted(picture->describe()) + ")");
            }
        }
    }
    for (const auto& child : node.children()) checkLabels(*child, out);
}

// Where a label's text stands in the world, inside its box as it is aligned there.
Rect textArea(const Label& label)
{
    Size box = label.contentSize(), text = label.textSize();
    float x = 0, y = box.height - text.height;
    if (label.horizontalAlignment() == TextAlignment::Center) x = (box.width - text.width) / 2;
    if (label.horizontalAlignment() == TextAlignment::Right) x = box.width - text.width;
    if (label.verticalAlignment() == VerticalTextAlignment::Center) y = (box.height - text.height) / 2;
    if (label.verticalAlignment() == VerticalTextAlignment::Bottom) y = 0;
    // Without a box the node is the text; the lines' space above and below is not the text's.
    float space = label.lines().empty() ? 0 : text.height / float(label.lines().size()) * kLineSpaceShare;
    return label.nodeToWorldTransform().applyToRect({x, y + space, text.width, text.height - 2 * space});
}

// The part of a world rectangle the scroll views around a node let show (empty when none).
Rect shownPart(Rect area, const std::vector<const Node*>& line)
{
    for (const Node* n : line) {
        if (n == line.back() || !dynamic_cast<const ScrollView*>(n)) continue;
        Rect view = n->worldBoundingBox();
        if (!area.intersects(view)) return Rect();
        area = area.intersection(view);
    }
    return area;
}

struct Placed {
    const Node* node;
    std::vector<const Node*> line;  // the node's ancestors from the scene down, and itself
    size_t order;                   // when it is drawn
};

// The labels and the buttons of the scene in the order they are drawn.
void collect(const Node& node, std::vector<const Node*>& line, size_t& drawn, std::vector<Placed>& labels,
             std::vector<Placed>& buttons)
{
    if (!node.isVisible()) return;
    line.push_back(&node);
    std::vector<Node*> order = node.sortedChildren();
    size_t i = 0;
    for (; i < order.size() && order[i]->zOrder() < 0; ++i) collect(*order[i], line, drawn, labels, buttons);
    auto* label = dynamic_cast<const Label*>(&node);
    if (label && !label->getString().empty() && shownInTree(node)) labels.push_back({&node, line, drawn});
    auto* button = dynamic_cast<const MenuItem*>(&node);
    if (button && button->isEnabled() && shownInTree(node)) buttons.push_back({&node, line, drawn});
    ++drawn;
    for (; i < order.size(); ++i) collect(*order[i], line, drawn, labels, buttons);
    line.pop_back();
}

// A text a button drawn after it lies over: a player cannot read it, nor see where the button
// ends. Only a button of the same screen or window counts (the scene's own layer holds them
// all), and never one the label is part of.
void checkUnderButtons(const Node& scene, const std::vector<const Drawn*>& seenTexts, std::vector<std::string>& out)
{
    // A label counts where one of its lines was seen drawn (not hidden under a later picture).
    auto seen = [&](const Label& label, const Rect& area) {
        const std::vector<std::string>& lines = label.lines();
        for (const Drawn* d : seenTexts)
            if (d->area.intersects(area) && std::find(lines.begin(), lines.end(), d->words) != lines.end()) return true;
        return false;
    };
    std::vector<const Node*> line;
    std::vector<Placed> labels, buttons;
    size_t drawn = 0;
    collect(scene, line, drawn, labels, buttons);
    for (const Placed& l : labels) {
        Rect text = shownPart(textArea(*static_cast<const Label*>(l.node)), l.line);
        if (isEmpty(text) || !seen(*static_cast<const Label*>(l.node), text)) continue;
        for (const Placed& b : buttons) {
            if (b.order < l.order) continue;
            size_t common = 0;
            while (common < l.line.size() && common < b.line.size() && l.line[common] == b.line[common]) ++common;
            // Depth 2: below the scene and its one layer; the button must not hold the label.
            if (common < 3 || common == b.line.size()) continue;
            Rect area = shownPart(b.node->worldBoundingBox(), b.line);
            if (isEmpty(area) || !text.intersects(area)) continue;
            Rect both = text.intersection(area);
            if (both.size.width <= kSlack || both.size.height <= kSlack) continue;
            out.push_back(quoted(static_cast<const Label*>(l.node)->getString()) + " runs under the button " +
                          quoted(b.node->describe()));
        }
    }
}

// The texts seen on the screen (not hidden under a later picture, scrolled out or faded out).
std::vector<Drawn> seenTexts(Node& scene)
{
    RecordingCanvas canvas;
    scene.visit(canvas, Transform(), DrawState());
    std::vector<Drawn> out;
    for (size_t i = 0; i < canvas.drawn.size(); ++i)
        if (canvas.drawn[i].text && !coveredAfter(canvas.drawn, i, canvas.drawn[i].area))
            out.push_back(canvas.drawn[i]);
    return out;
}

}  // namespace

std::vector<std::string> LabelCheck::smallTexts(Node& scene, float smallest)
{
    std::vector<std::string> out;
    // Sizes a hair under the floor are the rounding of a scaled node, not a smaller text.
    constexpr float kSizeSlack = 0.05f;
    for (const Drawn& d : seenTexts(scene))
        if (d.size < smallest - kSizeSlack)
            out.push_back(quoted(d.words) + " is drawn at " + ScriptText::formatNumber(d.size) + " points, under " +
                          ScriptText::formatNumber(smallest));
    return out;
}

std::vector<std::string> LabelCheck::faults(Node& scene, Size screen)
{
    std::vector<std::string> out;
    checkLabels(scene, out);

    RecordingCanvas canvas;
    scene.visit(canvas, Transform(), DrawState());
    const std::vector<Drawn>& drawn = canvas.drawn;
    const Rect whole{0, 0, screen.width, screen.height};
    std::vector<size_t> seen;
    std::vector<const Drawn*> seenTexts;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].text && !coveredAfter(drawn, i, drawn[i].area)) {
            seen.push_back(i);
            seenTexts.push_back(&drawn[i]);
        }
    }
    checkUnderButtons(scene, seenTexts, out);
    for (size_t i : seen)
        if (!contains(whole, drawn[i].area)) out.push_back(quoted(drawn[i].words) + " runs off the screen");
    for (size_t x = 0; x < seen.size(); ++x) {
        for (size_t y = x + 1; y < seen.size(); ++y) {
            const Drawn& a = drawn[seen[x]];
            const Drawn& b = drawn[seen[y]];
            if (!a.area.intersects(b.area)) continue;
            Rect both = a.area.intersection(b.area);
            if (both.size.width <= kSlack || both.size.height <= kSlack) continue;
            if (coveredAfter(drawn, seen[x], both)) continue;
            // A text drawn again from the same point, whole or its start (in another colour, as
            // an outline), is drawn over itself on purpose.
            bool samePoint =
                std::abs(a.area.minX() - b.area.minX()) <= kSlack && std::abs(a.area.minY() - b.area.minY()) <= kSlack;
            bool repeats = a.words.rfind(b.words, 0) == 0 || b.words.rfind(a.words, 0) == 0;
            if (samePoint && repeats) continue;
            out.push_back(quoted(a.words) + " and " + quoted(b.words) + " overlap");
        }
    }
    return out;
}

}  // namespace engine
