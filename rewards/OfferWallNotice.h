#pragma once

#include "catalogue/CodeTexts.h"
#include "kit/KitConstants.h"
#include "kit/WindowAlertLayer.h"

// The short notice shown in place of an offer wall when the activity has none (the desktop
// build): a confirmation window with one button on a dimmed screen, on the main game scene in
// the confirmation window's place (tag and z 303). Closing it brings the music back. It never
// arms the tutorial's first-yes balloon: it is not a purchase.
class OfferWallNotice : public WindowAlertLayer {
public:
    enum Tag {
        kTagMessage = 4,
        kTagOk = 5,
        kTagMenu = 7,
    };
    static constexpr const char* kMessage = CodeTexts::marked("オファーは\nこのバージョンでは\nご利用いただけません");
    static constexpr int kWindowStyle = KitConstants::kWindowStyle;

    // Lets the activity's "no offer wall" callback open the notice.
    static void install();
    // Opens the notice unless it is open already or another confirmation window is (the
    // music then comes back at once); null when nothing was opened.
    static engine::Ptr<OfferWallNotice> show();

    bool init();
    std::string kind() const override { return "OfferWallNotice"; }
};
