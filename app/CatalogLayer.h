#pragma once

#include "engine/scene/Layer.h"
#include "kit/KitConstants.h"

class GameLayer;

// The task menu over the whole game: a backdrop of the shop front, the menu's title, a back
// button and three entries (how to play, daily objectives, ranking). It swallows every touch so
// nothing below it reacts.
class CatalogLayer : public engine::Layer {
public:
    enum Tag {
        kTagBack = 1,
        kTagWhite = 2,
        kTagTitle = 3,
        kTagBackMenu = 4,
        kTagHowToPlay = 5,
        kTagObjective = 6,
        kTagRanking = 7,
        kTagEntryMenu = 8,
    };
    // The back button inside its menu (4).
    static constexpr int kTagBackButton = 1;
    // Below the menus of the page (-130), above the shell's menus (-128).
    static constexpr int kTouchPriority = KitConstants::kPriorityBlocker;
    static constexpr int kMenuPriority = -130;

    static engine::Ptr<CatalogLayer> create();
    bool init();
    std::string kind() const override { return "CatalogLayer"; }

    bool onTouchBegan(const engine::Touch& touch) override;

    void touchedBack();
    void touchedHowToPlay();
    void touchedObjective();
    void touchedRanking();

private:
    void buildBackground(engine::Size win);
    // Returns the title's height.
    float buildTitle(engine::Size win);
    void buildEntries(engine::Size win, float titleHeight);
    GameLayer* gameLayer() const;
};
