#pragma once

#include <string>

#include "kit/AlertHandler.h"
#include "kit/ModalLayer.h"

// A recipe given as a present: the item's picture and name in a window on a white veil, with
// confetti. A touch ending anywhere takes it: the recipe is marked owned, then the owner's
// handler runs and the present goes.
class PresentRecipeLayer : public ModalLayer {
public:
    // Puts the present of `item` on the main game scene; `text` is not shown. Null when `item`
    // is no item or no scene runs.
    static engine::Ptr<PresentRecipeLayer> create(const std::string& text, int item, engine::Node* owner,
                                                  AlertHandler handler);
    bool init(int item, engine::Node* owner, AlertHandler handler);
    std::string kind() const override { return "PresentRecipeLayer"; }

    int item() const { return item_; }
    // Takes the present.
    void closePresentRecipeLayer();
    // While the recommend stage gives it, the tutorial's outline stands over the window.
    void createTutorial();

    void cleanup() override;

private:
    // A touch ending anywhere takes the present.
    void touchedOff() override { closePresentRecipeLayer(); }

    int item_ = 0;
    engine::Ptr<engine::Node> owner_;
    AlertHandler handler_;
    bool closed_ = false;
};
