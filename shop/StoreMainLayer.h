#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
class MenuItemSprite;
}  // namespace engine
class GuestSprite;

// The shop's main screen: the counter with the set on sale, its timer, the buttons to the
// other screens, the shopkeeper and hired staff, and two guests. It also runs the sale cycle's
// screen side: the sold-out state and the collection of the takings. The sale itself lives in
// the save store only (SaleClock); this screen draws what the clock says.
class StoreMainLayer : public engine::Layer {
public:
    enum Tag {
        kTagCounterBack = 1,
        kTagPerson = 2,
        kTagCounter = 3,
        kTagLevelSign = 4,
        kTagShopName = 5,
        kTagSteam = 9,  // one per item ("9#k")
        kTagItemMenu = 10,
        kTagGuest = 20,  // guests 0 and 1 are 20 and 21
        kTagSoldOut = 30,
        kTagTimer = 31,
        kTagMenu = 32,
        kTagInvestKey = 33,
        kTagStaffKey = 34,
        kTagStaffTimer = 35,
        kTagStaffHome = 36,
        kTagStar = 40,  // stars 40..44, left to right
        kTagCoinParticle = 50,
    };
    // Inside the menu (kTagMenu).
    enum MenuTag {
        kTagInvestButton = 1,
        kTagStaffButton = 2,
        kTagMakeButton = 3,
        kTagCollectButton = 4,
        kTagRegister = 5,
    };
    static constexpr int kGuestCount = 2;
    static constexpr float kCollectDelay = 1.05f;
    static constexpr const char* kCollectKey = "scheduleCollect";
    static constexpr const char* kGuestKey = "updateGuest";

    static engine::Ptr<StoreMainLayer> create();
    bool init();
    std::string kind() const override { return "StoreMainLayer"; }

    // The per-frame step from the shop tab: tutorial check, staff, then the sale timer.
    void update(float dt) override;
    void createTutorial();
    void updateSale(float dt, bool first);
    void updateStaff(float dt, bool first);
    void updateGuest(float dt);
    void personAnimation(engine::Sprite* picture, bool first);

    void touchedExtension(engine::Node* sender);
    void touchedStaff(engine::Node* sender);
    void touchedMakeRiceBall(engine::Node* sender);
    void touchedOnigiri(engine::Node* item);
    void touchedCollect(engine::Node* sender);
    void scheduleCollect(float dt);
    void menuOKCollect(engine::Node* sender);

    void showStarAnimation(int n);
    void starAnimation(int tag, int order, int n);
    void soundStar();
    void soundRemoveStar();

    // Asks the shop tab for another screen and, when it was built, leaves.
    void createNextLayer(int code, bool cleanup = true);

    bool hasSetInShop() const { return setInShop_; }
    bool isEndSoundPlayed() const { return endSoundPlayed_; }
    bool isStaffWentHome() const { return staffWentHome_; }
    GuestSprite* guest(int k) const;
    float guestWaitTimer(int k) const { return waitTimer_[k]; }
    float guestStandTimer(int k) const { return standTimer_[k]; }
    void setGuestStandTimer(int k, float seconds) { standTimer_[k] = seconds; }

    // What a guest does when its standing time is over: buy (walk right or left to the
    // shopkeeper) only on a draw of 30 with more than 5 s of sale left, else walk away.
    static int stateAfterStanding(int draw, float remaining, float guestX, float counterX);
    // "%02d:%02d:%02d" of whole hours, minutes and seconds.
    static std::string formatTime(float seconds);

private:
    void buildSigns(engine::Size win);
    void buildButtons(engine::Size win);
    void buildCounter(engine::Size win);
    void buildGuests(engine::Size win);
    engine::MenuItemSprite* menuItem(int tag) const;
    void stepGuest(int k, float dt, float remaining);

    bool setInShop_ = false;
    bool endSoundPlayed_ = true;  // a sale found over at creation opens silently
    bool staffWentHome_ = false;
    bool collecting_ = false;
    bool collected_ = false;
    int staffPicture_ = 0;
    float waitTimer_[kGuestCount] = {0, 0};
    float standTimer_[kGuestCount] = {0, 0};
};
