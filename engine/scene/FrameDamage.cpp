/*
 * Finds the pixel areas to draw again by comparing what each node covers in this walk with the
 * area stored on it by the last one. After begin, a visible node goes through enter, drawingOwn,
 * drew for its drawing calls, drawnOwn and leave. The keeper and the vacated areas are shared by
 * all instances.
 */
#include "engine/scene/FrameDamage.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Vacated areas kept apart; beyond, they are kept as the one rectangle around them all.
constexpr size_t kVacatedKept = 64;

bool hasArea(const Rect& r)
{
    return r.size.width > 0 && r.size.height > 0;
}
}  // namespace

FrameDamage::~FrameDamage()
{
    if (keeper_ == this) keeper_ = nullptr;
}

bool FrameDamage::begin(uint64_t drawnAt)
{
    bool ours = keeper_ == this;
    keeper_ = this;
    // A new keeper cannot rely on its old count; with 0, any node that ever noted a change counts
    // as dirty.
    drawnAt_ = ours ? drawnAt : 0;
    dirty_.clear();
    hasOwn_ = false;
    areas_.clear();
    if (ours) areas_.swap(vacated_);
    vacated_.clear();
    return ours;
}

void FrameDamage::enter(const Node& node)
{
    // Taking over the parent's flag makes a change reach all descendants, so each enter needs its
    // leave.
    dirty_.push_back(dirtyHere() || node.changedAt_ > drawnAt_);
}

void FrameDamage::drawingOwn()
{
    hasOwn_ = false;
    own_ = Rect{};
}

void FrameDamage::drew(const Rect& pixels)
{
    if (!hasArea(pixels)) return;
    own_ = hasOwn_ ? own_.unionWith(pixels) : pixels;
    hasOwn_ = true;
}

void FrameDamage::drawnOwn(Node& node)
{
    Rect now = hasOwn_ ? own_ : Rect{};
    hasOwn_ = false;
    if (dirtyHere() || !(now == node.drawnArea_)) {
        add(node.drawnArea_);
        add(now);
    }
    node.drawnArea_ = now;
}

void FrameDamage::leave()
{
    if (!dirty_.empty()) dirty_.pop_back();
}

void FrameDamage::hidden(Node& node)
{
    // Its areas were forgotten when it was hidden, unless it (or an ancestor) changed since.
    if (dirtyHere() || node.changedAt_ > drawnAt_) forget(node);
}

void FrameDamage::add(const Rect& pixels)
{
    if (hasArea(pixels)) areas_.push_back(pixels);
}

void FrameDamage::forget(Node& node)
{
    add(node.drawnArea_);
    // Emptying the stored area keeps a second call from adding it again.
    node.drawnArea_ = Rect{};
    for (const auto& child : node.children_) forget(*child);
}

void FrameDamage::vacate(Node& removed)
{
    // This instance only collects: it never begins a walk, so its destructor leaves the keeper
    // alone.
    FrameDamage gather;
    gather.forget(removed);
    if (gather.areas_.empty()) return;
    Rect around = gather.areas_.front();
    for (const Rect& r : gather.areas_) around = around.unionWith(r);
    vacated_.push_back(around);
    if (vacated_.size() <= kVacatedKept) return;
    Rect all = vacated_.front();
    for (const Rect& r : vacated_) all = all.unionWith(r);
    // The 65th area folds all of them into one, which may cover pixels nobody vacated but misses
    // none.
    vacated_.assign(1, all);
}

}  // namespace engine
