#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// A button inside a Menu. The menu decides which item is under the finger and calls
// selected(), unselected() and activate(); the item shows the matching look.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Node* sender)>;

    static Ptr<MenuItem> create(Callback callback);
    bool init(Callback callback);
    std::string kind() const override { return "MenuItem"; }

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Calls the callback with this item as the sender (only while enabled).
    virtual void activate();
    // The finger is on the item / has left it.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    // A disabled item shows its disabled look and takes no touch.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Whether a point in world (design) space lies on the item's content.
    bool containsWorldPoint(Point world) const;

protected:
    // Shows the look that fits the enabled and selected flags.
    virtual void updateLook() {}

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
