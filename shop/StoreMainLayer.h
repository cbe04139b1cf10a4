#pragma once

#include "engine/scene/Layer.h"
#include "kit/TutorialGuide.h"
#include "shop/ShopCounter.h"
#include "shop/ShopGuests.h"
#include "shop/ShopStaffDisplay.h"
#include "shop/StarShowPlayer.h"
#include "shop/StoreMainLayerTags.h"
#include "workplace/TimerText.h"

namespace engine {
class Sprite;
class MenuItemSprite;
}  // namespace engine
class GuestSprite;

// The shop's main screen: the signs, the buttons to the other screens, and, while a set is on
// sale, the counter (ShopCounter), two guests (ShopGuests) and the staff corner
// (ShopStaffDisplay). The screen runs the per-frame order and the collection of the takings.
// The sale itself lives in the save store only (SaleClock); the pieces draw what it says.
class StoreMainLayer : public engine::Layer {
public:
    static constexpr float kCollectDelay = 1.05f;
    static constexpr const char* kCollectKey = "scheduleCollect";
    static constexpr const char* kGuestKey = "updateGuest";

    static engine::Ptr<StoreMainLayer> create();
    bool init();
    std::string kind() const override { return "StoreMainLayer"; }

    // The per-frame step from the shop tab: tutorial check, staff, then the sale timer.
    void update(float dt) override;
    // Shows the balloon of the tutorial step that is due on the shop floor, if any.
    void createTutorial();
    int tutorialTapCount() const { return tutorial_.tapCount(); }
    void updateSale(float dt, bool first);
    void updateStaff(float dt, bool first);
    void updateGuest(float dt);
    void personAnimation(engine::Sprite* picture, bool first) { ShopStaffDisplay::personAnimation(picture, first); }

    void touchedExtension(engine::Node* sender);
    void touchedStaff(engine::Node* sender);
    void touchedMakeRiceBall(engine::Node* sender);
    void touchedOnigiri(engine::Node* item);
    void touchedCollect(engine::Node* sender);
    void scheduleCollect(float dt);
    void menuOKCollect(engine::Node* sender);

    void showStarAnimation(int n) { StarShowPlayer::play(*this, n); }
    void starAnimation(int tag, int order, int n) { StarShowPlayer::flyStar(*this, tag, order, n); }

    // Asks the shop tab for another screen and, when it was built, leaves.
    void createNextLayer(int code, bool cleanup = true);

    bool hasSetInShop() const { return setInShop_; }
    bool isEndSoundPlayed() const { return counter_.isEndSoundPlayed(); }
    bool isStaffWentHome() const { return staff_.wentHome(); }
    GuestSprite* guest(int k) const { return guests_.guest(k); }
    float guestWaitTimer(int k) const { return guests_.waitTimer(k); }
    float guestStandTimer(int k) const { return guests_.standTimer(k); }
    void setGuestStandTimer(int k, float seconds) { guests_.setStandTimer(k, seconds); }

    static int stateAfterStanding(int draw, float remaining, float guestX, float counterX)
    {
        return ShopGuests::stateAfterStanding(draw, remaining, guestX, counterX);
    }
    static std::string formatTime(float seconds) { return timerText(seconds); }

private:
    void buildSigns(engine::Size win);
    void buildButtons(engine::Size win);
    // The shop floor's part in the tutorial (StoreMainLayerTutorial.cpp).
    friend struct StoreMainLayerTutorial;

    ShopCounter counter_{*this};
    ShopGuests guests_{*this};
    ShopStaffDisplay staff_{*this};
    TutorialGuide tutorial_;
    bool setInShop_ = false;
    bool collecting_ = false;
    bool collected_ = false;
};
