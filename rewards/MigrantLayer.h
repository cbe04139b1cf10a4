#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/TapTracker.h"
#include "rewards/MigrantLayerTags.h"

namespace PaperScroll {
struct Geometry;
}

// The reward tab: a paper scroll over the shop front with two offer buttons, one opening the
// first offer wall, the other the explanatory page of the second wall, whose button opens that
// wall. The layer decides the taps itself (a scroll view moves the page under it): a drag of
// more than 10 points is no tap, and a button only takes taps on its middle band while it is
// in view. The second wall opens at most once in 10 seconds.
class MigrantLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static constexpr int kTouchPriority = 1;
    static constexpr float kAppDriverPauseSeconds = 10;
    static constexpr const char* kAppDriverTimerKey = "rewardMenuAppDriverEnabled";

    static engine::Ptr<MigrantLayer> create();
    bool init();
    std::string kind() const override { return "MigrantLayer"; }

    // Fill the scroll view with the reward menu or with the second wall's page, showing its top.
    void setRewardMenu();
    void setAppDriverManu();

    // Tag 101 opens the first wall (and silences the music); any other shows the second
    // wall's page.
    void rewardMenuTapped(int tag);
    // Opens the second wall unless it was opened less than 10 seconds ago.
    void rewardMenuAppDriverTapped();
    void rewardMenuAppDriverEnabled();
    bool isAppDriverEnabled() const { return appDriverEnabled_; }

    engine::ScrollView* getScrollView() const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    // Leaving the tab gives the music back its volume.
    void onExit() override;

private:
    void addScrollView(const PaperScroll::Geometry& paper);
    void showPage(const engine::Ptr<engine::Node>& page, int tag);
    // Shows the button `tag` of the page pressed and every other one not (kNoTag: none).
    void showPressed(int tag);
    // The button of the page shown that a tap at `world` presses, or kNoTag.
    int pressedButton(engine::Point world) const;

    engine::TapTracker taps_;
    bool appDriverEnabled_ = true;
};
