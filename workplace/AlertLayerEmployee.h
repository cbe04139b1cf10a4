#pragma once

#include <string>

#include "catalogue/CodeTexts.h"
#include "kit/WindowAlertLayer.h"
#include "workplace/StaffTable.h"
#include "workplace/Workplace.h"

// The hiring dialog: the staff level's picture, wage, working time and speed. In its two-button
// form it asks whether to hire for the wage; when somebody already works there, yes first warns
// that they are sent home without a refund. In its one-button form it says the money or the
// coins are short and its yes button only closes it. It adds itself to the main game scene as
// the confirmation window, on a white veil, and swallows every touch.
class AlertLayerEmployee : public WindowAlertLayer {
public:
    static constexpr const char* kWarningTitle = CodeTexts::marked("※お金の払い戻しはありません※");
    static constexpr const char* kWarningMessage =
        CodeTexts::marked("今、雇っている人を帰して\n新しい人を雇いますか？");

    // The button texts are not shown (the buttons are pictures). Null when no scene runs, a
    // confirmation window is already open, the mode or row is unknown or the window is missing.
    static engine::Ptr<AlertLayerEmployee> create(int mode, int row, int price, engine::Node* target,
                                                  const std::string& okLabel, AlertHandler ok,
                                                  const std::string& cancelLabel, AlertHandler cancel);
    // The one-button form.
    static engine::Ptr<AlertLayerEmployee> create(int mode, int row, int price, engine::Node* target,
                                                  const std::string& okLabel, AlertHandler ok);
    bool init(Workplace place, const StaffRow& staff, int row, engine::Node* target, AlertHandler ok,
              AlertHandler cancel);
    std::string kind() const override { return "AlertLayerEmployee"; }

    // The yes button: in the two-button form it warns first when somebody works already.
    void menuAlertConfirm(engine::Node* sender);
    // Hires (the OK handler), then closes.
    void menuAlertOK2(engine::Node* sender);
    // From the warning's no: closes as the no button does.
    void menuAlertClose2(engine::Node* sender);
    // When the tutorial waits for this hire, a balloon points at the yes button.
    void createTutorial();

    bool isTwoButtonForm() const { return twoButtons_; }
    Workplace place() const { return place_; }

protected:
    void menuAlertYes(engine::Node* sender) override;

private:
    // The hiring dialog's part in the tutorial (AlertLayerEmployeeTutorial.cpp).
    friend struct AlertLayerEmployeeTutorial;

    void buildStaff(const StaffRow& staff, int level);
    engine::Node* button(int tag) const;

    Workplace place_ = Workplace::kShop;
    bool twoButtons_ = false;
};
