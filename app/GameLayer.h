#pragma once

#include "app/TabBadges.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"
#include "kit/GameShell.h"

namespace engine {
class Menu;
class MenuItemSprite;
}  // namespace engine

// The frame around every screen of the running game: the top bar (money, coins, task button),
// the tab bar (shop, lab, recipe book, rewards) and the band under it (the phone's banner ad, or
// the game's footer where no banner shows). Exactly one tab screen exists at a time; switching
// tabs destroys the old one and builds the new one from the save store. The shell drives the open screen's per-frame
// update and hosts the task menu with its two lists.
class GameLayer : public engine::Layer, public GameShell {
public:
    enum _ChildTags {
        kTagStoreLayer = 3,
        kTagStudyLayer = 4,
        kTagRecipeLayer = 5,
        kTagMigrantLayer = 6,
        kTagTabBack = 8,
        kTagStoreButton = 9,
        kTagStudyButton = 10,
        kTagRecipeButton = 11,
        kTagMigrantButton = 12,
        kTagGaugeBack = 13,
        kTagMoneyPicture = 14,
        kTagMoneyLabel = 15,
        kTagCoinCounter = 16,
        kTagTaskButton = 18,
        kTagTaskMenu = 19,
        kTagTabMenu = 20,
        kTagCatalogLayer = 21,
        kTagHowToPlayLayer = 22,
        kTagObjectiveLayer = 23,
        kTagBand = 26,
    };
    // Inside the coin counter (16): its picture, which carries the coin label.
    static constexpr int kTagCoinPicture = 0;
    static constexpr int kTagCoinLabel = 17;

    static engine::Ptr<GameLayer> create();
    bool init();
    std::string kind() const override { return "GameLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

    // The tab screen the running tutorial stage opens first (kTagStoreLayer..kTagRecipeLayer),
    // read from the save store.
    static int firstTab();

    // Starts the per-frame update and enables the tab bar.
    void gameStart();
    bool isStarted() const { return started_; }

    void touchedStore();
    void touchedStudy();
    void touchedRecipe();
    void touchedMigrant();
    void touchedTask();

    // Gives `tag` (3..6) the selected tab, builds its screen unless it is open, and removes the
    // other tab screens. Other tags only clear the tab pictures and remove every tab screen.
    void changeLayer(int tag);
    void createLayer(int tag);
    void removeLayer(int tag);
    void createStoreLayer();
    void createStudyLayer();
    void createRecipeLayer();
    void createMigrantLayer();

    engine::Node* getStoreLayer() const { return getChildByTag(kTagStoreLayer); }
    engine::Node* getStudyLayer() const { return getChildByTag(kTagStudyLayer); }
    engine::Node* getRecipeLayer() const { return getChildByTag(kTagRecipeLayer); }
    engine::Node* getMigrantLayer() const { return getChildByTag(kTagMigrantLayer); }

    // Shows or hides the top bar's counters (by `gauge`) and the task button (by `task`).
    void setVisibleGauge(bool gauge, bool task) override;
    void setVisibleGauge(bool visible) { setVisibleGauge(visible, visible); }
    // Shows or hides the open tab screen; showing it brings the top bar back.
    void setVisibleLayer(bool visible);

    // Position of tab button `tag` (9..12) in the shell's space; the origin when it is absent.
    engine::Point getMenuItemPos(int tag) const;

    void createCatalogLayer() override;
    void switchTab(TabKind tab) override;
    bool tabButtonPosition(TabKind tab, engine::Point& at) const override;
    bool taskButtonPosition(engine::Point& at) const override;
    void removeCatalogLayer();
    void createHowToPlayLayer();
    void createObjectiveLayer();
    void removeHowToPlayLayer();
    void removeObjectiveLayer();

private:
    void buildTopBar(engine::Size win);
    void buildTabBar(engine::Size win);
    void buildBand(engine::Size win);
    engine::MenuItemSprite* tabButton(int buttonTag) const;
    // Opens the screen of `tag` unless it exists, with the tab-opening sound.
    void openScreen(int tag);
    // Adds a list of the task menu (22 or 23) in place of the task menu.
    void openTaskList(int tag);

    bool entered_ = false;
    bool started_ = false;
    TabBadges badges_{TabBadges::gameWatches()};
};
