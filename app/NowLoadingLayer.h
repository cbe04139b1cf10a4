#pragma once

#include <optional>

#include "app/LoadingData.h"
#include "engine/scene/Layer.h"
#include "engine/store/StoreTransaction.h"

namespace engine {
class Label;
}  // namespace engine

// The loading screen of the main scene: a gauge filled in fifty steps of a tenth of a second,
// a tip under it and an animated character. Each step does its share of the start-up work on
// the save store (LoadingSteps); at 100 % the main scene is asked for the game shell.
class NowLoadingLayer : public engine::Layer {
public:
    enum Tag {
        kTagBack = 1,
        kTagText = 3,
        kTagDescription = 4,
        kTagGauge = 5,
        kTagCharacter = 6,
    };
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kPercentPerStep = 2.0f;
    // The tip changes when the whole percentage is a multiple of this.
    static constexpr int kFirstBootTipPeriod = 20;
    static constexpr int kTipPeriod = 50;

    static engine::Ptr<NowLoadingLayer> create();
    bool init();
    std::string kind() const override { return "NowLoadingLayer"; }

    // Loading begins once the scene's entry has finished (the title's fade).
    void onEnterTransitionDidFinish() override;

    // Runs the first step.
    void loadSprite();
    // Runs one step and moves the gauge on.
    void loadOrderedSprite();
    void setGaugePercent(float percent);
    // Moves the tip index on to the next tip that may be shown.
    void updateDescIndex();
    // Moves the tip index on and shows that tip.
    void updateDescription();
    // Asks the main scene for the game shell.
    void gameStart();

    float percent() const { return percent_; }
    int step() const { return step_; }
    int descIndex() const { return descIndex_; }
    int tipPeriod() const { return tipPeriod_; }

private:
    void buildGauge(engine::Size win);
    void buildCharacter(engine::Size win);
    void buildDescription(engine::Size win);

    engine::Ptr<LoadingData> tips_;
    // Open from the first boot's first step to the step that marks it done.
    std::optional<engine::StoreTransaction> firstBoot_;
    float percent_ = 0;
    int step_ = 0;
    int descIndex_ = 1;
    int tipPeriod_ = kTipPeriod;
    bool started_ = false;
    float characterY_ = 0;
};
