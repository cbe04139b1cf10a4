#pragma once

#include "engine/scene/Layer.h"

// The tutorial's touch blocker: an invisible full-screen layer on the main game scene that
// swallows every touch not taken by an overlay's buttons, with a sparkle and a puff of smoke
// at the centre of the screen. It stays until removeAlert().
class BaseAlertLayer : public engine::ColorLayer {
public:
    enum Tag {
        kTagSmoke = 20002,
        kTagStar = 20003,
    };

    // Builds the blocker and adds it to the main game scene (tag and z 20000); null when no
    // scene runs. The caller does not add it. While a blocker is on the scene, that one is returned.
    static engine::Ptr<BaseAlertLayer> create();
    bool init();
    std::string kind() const override { return "BaseAlertLayer"; }

    bool onTouchBegan(const engine::Touch& touch) override;
    // Takes the blocker off the scene and out of the touch dispatcher.
    void removeAlert();
};
