#pragma once

#include "engine/scene/Layer.h"
#include "workplace/ChildScreenHost.h"

class StoreMainLayer;

// The shop tab: the shop's background, a white backdrop for the screens that need one, and
// exactly one child screen at a time (the main screen, the set builder, the investment and
// hiring screens). Screens switch through createNextLayer and then remove themselves.
class StoreLayer : public engine::Layer, public ChildScreenHost {
public:
    enum _ChildTags {
        kTagStoreMainLayer = 3,
        kTagStoreInvestLayer = 4,
        kTagStoreEmployeeLayer = 5,
        kTagStoreSetOnigiriLayer = 7,
    };
    enum Tag {
        kTagBackground = 1,
        kTagWhiteBack = 2,
    };

    static engine::Ptr<StoreLayer> create();
    bool init();
    std::string kind() const override { return "StoreLayer"; }

    // Builds the screen of `code`, replacing one of the same kind. False (and nothing changes)
    // when that screen cannot be built, so the asking screen stays.
    bool createNextLayer(int code) override;
    // The main screen if it is the current child, else null.
    StoreMainLayer* getStoreMainLayer() const;
    // Reloads the background for the current shop-expansion level.
    void changeBackImage() override;
    // The per-frame step from the shell, forwarded to the main screen or the set builder.
    void update(float dt) override;
    // Once in the shell, its top bar is set for the screen that is open.
    void onEnter() override;

    // The first child screen, from the running tutorial: the investment screen in a few of its
    // steps, else the main screen.
    static int firstChildScreen();

private:
    static engine::Ptr<engine::Node> buildScreen(int code);
    void showGauges(int code);

    int screenCode_ = 0;  // the tag of the open child screen
};
