#pragma once

#include "engine/scene/Layer.h"
#include "workplace/ChildScreenHost.h"

class StudyMainLayer;

// The lab tab: the lab's background, a white backdrop for the screens that need one, and
// exactly one child screen at a time: the lab itself, the lab investment screen or the
// assistant hiring screen. Screens switch through createNextLayer and then remove themselves.
class StudyLayer : public engine::Layer, public ChildScreenHost {
public:
    static engine::Ptr<StudyLayer> create();
    bool init();
    std::string kind() const override { return "StudyLayer"; }

    // Builds the screen of `code` (StudyLayerTags), replacing one of the same kind. False (and
    // nothing changes) when that screen cannot be built, so the asking screen stays.
    bool createNextLayer(int code) override;
    // The lab's main screen if it is the current child, else null.
    StudyMainLayer* getStudyMainLayer() const;
    // The per-frame step from the shell, forwarded to the open screen.
    void update(float dt) override;
    void onEnter() override;

    // The first child screen, from the running tutorial.
    static int firstChildScreen();

private:
    static engine::Ptr<engine::Node> buildScreen(int code);
    void showGauges();

    int screenCode_ = 0;  // the tag of the open child screen
};
