#pragma once

#include <string>

#include "kit/WindowAlertLayer.h"

// The sale confirmation: the work set rocking on its board, its rating, its price, the sets a
// sale sells and the expected takings (their product), with yes and (when a cancel handler is given) no. It reads the
// work set from the save store and adds itself to the main game scene as the confirmation window.
class AlertLayerSales : public WindowAlertLayer {
public:
    enum Tag {
        kTagQuestion = 4,
        kTagBoard = 5,
        kTagStarLine = 6,
        kTagTakingsLine = 7,
        kTagPriceLine = 8,
        kTagYes = 9,
        kTagNo = 10,
        kTagMenu = 11,
        kTagCountLine = 12,
        // Items on the board carry this tag.
        kTagItem = 20,
    };
    // Inside each line: the caption and the value.
    enum LineTag {
        kTagCaption = 1,
        kTagValue = 2,
    };

    // The message and the button texts are not shown (the question is fixed and the buttons
    // are pictures). Null when no scene runs or the window picture is missing.
    static engine::Ptr<AlertLayerSales> create(const std::string& message, engine::Node* target, int style,
                                               const std::string& okText, AlertHandler okHandler,
                                               const std::string& cancelText, AlertHandler cancelHandler);
    static engine::Ptr<AlertLayerSales> create(const std::string& message, engine::Node* target, int style,
                                               const std::string& okText, AlertHandler okHandler);
    bool init(engine::Node* target, int style, AlertHandler okHandler, AlertHandler cancelHandler);
    std::string kind() const override { return "AlertLayerSales"; }

private:
    // The confirmation's part in the tutorial (AlertLayerSalesTutorial.cpp).
    friend struct AlertLayerSalesTutorial;

    // When the tutorial waits for this sale's yes, its balloon points at the yes button.
    void pointForTutorial();
    void buildBoard();
    void buildLines();
    engine::Node* addLine(int tag, const std::string& caption, const engine::Ptr<engine::Node>& value, float y);
};
