#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/TapTracker.h"
#include "kit/KitConstants.h"

// One help page on a paper scroll: the title at the top and the body in a scroll view. A tap
// anywhere closes the page (a drag only scrolls the text).
class HowToPlayDetailLayer : public engine::Layer {
public:
    enum Tag {
        kTagBack = 1,
        kTagVeil = 2,
        kTagPaper = 3,
        kTagTitle = 4,
        kTagScroll = 5,
        kTagTopRoller = 6,
        kTagBottomRoller = 7,
    };
    static constexpr int kTouchPriority = KitConstants::kPriorityOverlayButtons;

    // The page of row `index`, that is help record index + 1.
    static engine::Ptr<HowToPlayDetailLayer> create(int index);
    bool init(int index);
    std::string kind() const override { return "HowToPlayDetailLayer"; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    // The back key closes the page as a tap would.
    void onBackKey() override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void build(int record);

    engine::TapTracker taps_;
};
