#pragma once

#include "kit/WindowAlertLayer.h"

// The yes/no confirmation window on a dimmed screen. The main game scene opens it through
// createAlert and adds it (tag and z 303); the two button texts are not shown.
class AlertLayerEx : public WindowAlertLayer {
public:
    enum Tag {
        kTagMessage = 4,
        kTagYes = 5,
        kTagNo = 6,
        kTagMenu = 7,
    };

    // Null when the window picture of the style is missing.
    static engine::Ptr<AlertLayerEx> create(const std::string& message, engine::Node* target, int style,
                                            const std::string& okText, AlertHandler okHandler,
                                            const std::string& cancelText, AlertHandler cancelHandler);
    // With the yes button only.
    static engine::Ptr<AlertLayerEx> create(const std::string& message, engine::Node* target, int style,
                                            const std::string& okText, AlertHandler okHandler);
    // Opens the window (style 1) on the main game scene, tag and z 303, unless one is open there
    // already: one confirmation at a time, a second request is dropped with its handlers (null).
    // Without a cancel handler the window has the yes button only.
    static engine::Ptr<AlertLayerEx> openOnMainScene(const std::string& message, engine::Node* target,
                                                     AlertHandler okHandler, AlertHandler cancelHandler = nullptr);
    bool init(const std::string& message, engine::Node* target, int style, AlertHandler okHandler,
              AlertHandler cancelHandler);
    std::string kind() const override { return "AlertLayerEx"; }
};
