#pragma once

#include "engine/scene/Layer.h"
#include "kit/TutorialGuide.h"
#include "workplace/InvestChart.h"
#include "workplace/Workplace.h"

// The investment screen of the shop (type 0) or the lab (type 1): a chart of the four
// departments' levels with a button per department. Tapping a department asks to raise it one
// level for the price of that level; confirming pays, grows the chart and plays the level-up
// effect. Touches on the department buttons are ignored while that animation runs.
class StoreInvestLayer : public engine::Layer {
public:
    static constexpr int kNoDepartment = -1;
    // The chart grows for this long, the flag stays set this much longer.
    static constexpr float kGrowSeconds = 1.0f;
    static constexpr float kSettleSeconds = 0.5f;
    // After the effect of a shop-expansion investment the shop tab shows its new background.
    static constexpr float kBackgroundDelay = 1.0f;

    // Null for a type other than 0 and 1.
    static engine::Ptr<StoreInvestLayer> createWithType(int type);
    bool init(Workplace place);
    std::string kind() const override { return "StoreInvestLayer"; }

    void touchedInvest(engine::Node* button);
    void createAlert(int department);
    void menuOKCallback(engine::Node* sender);
    void menuCancelCallback(engine::Node* sender);
    // The price of the department's current level, or of the next one when `next`; -1 when the
    // table has none.
    int getCost(int department, bool next) const;
    void redrawTriangle(bool animated);
    void updateLevel(int department);
    void createAnimation(engine::Node* node, int department);
    void createNewSprite(int kind, engine::Point point);
    void clearAnimationFlg();
    void touchedBack(engine::Node* sender);
    // Asks the tab for another screen and, when it was built, leaves.
    void createNextLayer(int code, bool cleanup = true);

    // Shows the balloon of the tutorial step due on this screen, if any: when the screen is
    // built, after an investment's chart has grown and after each of its talks.
    void createTutorial(engine::Node* sender = nullptr);
    // After an investment's chart has grown: a step waiting for the investment goes on.
    void scheduleTapCount();

    Workplace place() const { return place_; }
    int level(int department) const;
    int chosenDepartment() const { return chosen_; }
    bool isAnimating() const { return animating_; }
    int tapCount() const { return tutorial_.tapCount(); }

private:
    // The investment screen's part in the tutorial (StoreInvestLayerTutorial.cpp).
    friend struct StoreInvestLayerTutorial;

    Workplace place_ = Workplace::kShop;
    InvestChart chart_{*this};
    InvestChart::Levels levels_ = {1, 1, 1, 1};
    int chosen_ = kNoDepartment;
    bool animating_ = false;
    bool chartGrowing_ = false;  // from a confirmed investment until its chart has grown
    TutorialGuide tutorial_;
};
