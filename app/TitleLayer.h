#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {
class Menu;
}

// The title scene: background, pulsing logo, steam, the blinking "tap to start" and the icon
// row (sound switch, share, more apps, notification switch, language switch). A touch anywhere the icons do not take
// starts the game.
class TitleLayer : public engine::Layer {
public:
    enum Tag {
        kTagBack1 = 1,
        kTagBack2 = 2,
        kTagParticle = 3,
        kTagBack3 = 4,
        kTagTapToStart = 7,
        kTagLogo = 8,
        kTagMenu = 11,
        kTagRankingMenu = 12,
        kTagSound = 19,
        kTagShare = 20,
        kTagMoreApps = 21,
        kTagHelp = 22,
        kTagNotification = 23,
        kTagLanguage = 24,
        kTagHelpLayer = 28,
    };
    enum GameMode { kGameModeNormal = 0 };

    static engine::Ptr<engine::Scene> scene();
    static engine::Ptr<TitleLayer> create();
    bool init();
    std::string kind() const override { return "TitleLayer"; }

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackKey() override;

    void startTouched();
    void gameStart(int mode);
    void soundTouched(engine::Node* sender);
    // The switch of the desktop's notifications, at the end of the icon row.
    void notificationTouched(engine::Node* sender);
    // The language switch, last in the icon row: Japanese (あ) or English (EN), kept in the
    // save; the title is drawn again in the new language at once, and every screen after it.
    void languageTouched(engine::Node* sender);
    void moreAppsIconTouched(engine::Node* sender);
    void twitterTouched(engine::Node* sender);
    void rankingTouched(engine::Node* sender);
    void helpTouched(engine::Node* sender);
    void setAmoadButton(bool show, int index);

private:
    void buildBackground();
    void buildIcons();
};
