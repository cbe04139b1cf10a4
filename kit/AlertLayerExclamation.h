#pragma once

#include "kit/WindowAlertLayer.h"

// The confirmation window with a red warning line above the question, on an undimmed screen.
// It adds itself to the main game scene (tag and z 10000); the two button texts are not shown.
class AlertLayerExclamation : public WindowAlertLayer {
public:
    enum Tag {
        kTagWarning = 4,
        kTagMessage = 5,
        kTagYes = 6,
        kTagNo = 7,
        kTagMenu = 8,
    };

    // Null when no scene runs or the window picture of the style is missing.
    static engine::Ptr<AlertLayerExclamation> create(const std::string& warning, const std::string& message,
                                                     engine::Node* target, int style, const std::string& okText,
                                                     AlertHandler okHandler, const std::string& cancelText,
                                                     AlertHandler cancelHandler);
    // With the yes button only.
    static engine::Ptr<AlertLayerExclamation> create(const std::string& warning, const std::string& message,
                                                     engine::Node* target, int style, const std::string& okText,
                                                     AlertHandler okHandler);
    bool init(const std::string& warning, const std::string& message, engine::Node* target, int style,
              AlertHandler okHandler, AlertHandler cancelHandler);
    std::string kind() const override { return "AlertLayerExclamation"; }
};
