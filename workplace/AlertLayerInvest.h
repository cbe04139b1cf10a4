#pragma once

#include <string>

#include "kit/WindowAlertLayer.h"
#include "workplace/Workplace.h"

// The investment dialog: what raising a department does, what the next level changes
// (InvestPreview) and what it costs. In its two-button
// form it asks "投資しますか？" (yes invests, no cancels); in its one-button form it says the
// money is short and its yes button only closes it. It adds itself to the main game scene as
// the confirmation window, on a white veil, and swallows every touch.
class AlertLayerInvest : public WindowAlertLayer {
public:
    // The button texts are not shown (the buttons are pictures). Null when no scene runs, a
    // confirmation window is already open, the mode or department is unknown or the window
    // picture is missing.
    static engine::Ptr<AlertLayerInvest> create(int mode, int department, int price, engine::Node* target,
                                                const std::string& okLabel, AlertHandler ok,
                                                const std::string& cancelLabel, AlertHandler cancel);
    // The one-button form.
    static engine::Ptr<AlertLayerInvest> create(int mode, int department, int price, engine::Node* target,
                                                const std::string& okLabel, AlertHandler ok);
    bool init(Workplace place, int department, int price, engine::Node* target, AlertHandler ok, AlertHandler cancel);
    std::string kind() const override { return "AlertLayerInvest"; }

    bool isTwoButtonForm() const { return twoButtons_; }
    // When the tutorial waits for this investment, a balloon points at the yes button.
    void createTutorial();

    // The heading for a department: "【<name>】に投資すると" in the run's language.
    static std::string headingTemplate(Workplace place, int department);
    // "【<name>", drawn in colour over the heading's own name.
    static std::string headingName(Workplace place, int department);

private:
    // The investment dialog's part in the tutorial (AlertLayerInvestTutorial.cpp).
    friend struct AlertLayerInvestTutorial;

    void buildTexts(Workplace place, int department, int price);

    engine::Node* yesButton() const;

    bool twoButtons_ = false;
    Workplace place_ = Workplace::kShop;
    int department_ = 0;
};
