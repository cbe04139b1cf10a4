#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/OverlayTags.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "objectives/ObjectiveHandler.h"
#include "save/Wallet.h"

namespace engine {
class Label;
}

// The root layer of the main game scene, the only scene besides the title. It creates the
// catalogue, shows the loading layer, builds the game shell when loading is done, shows the
// player's money and coins (held by the Wallet, which it listens to) and is the parent of every
// overlay that covers the whole game.
class HelloWorld : public engine::Layer {
public:
    enum GameMode { kGameModeNormal = 0 };
    enum Tag {
        kTagGameLayer = OverlayTags::kGameLayer,
        kTagAlert = OverlayTags::kConfirmWindow,
        kTagExclamation = OverlayTags::kWarningWindow,
        kTagBlocker = OverlayTags::kBlocker,
        kTagBalloon = OverlayTags::kBalloon,
        kTagPresentCoin = OverlayTags::kPresentCoin,
        kTagNowLoading = OverlayTags::kNowLoading,
    };
    // Every objective pays one coin.
    static constexpr int kObjectiveCoins = ObjectiveHandler::kPresentCoins;
    // The coin label follows a change one frame later.
    static constexpr float kLabelDelaySeconds = 1.0f / 60.0f;
    static constexpr const char* kUpdateGaugeCoinKey = "updateGaugeCoin";

    using Handler = std::function<void(engine::Node* sender)>;

    // The one instance while the main scene exists (the kit's registered main scene, see
    // kit/MainGameScene.h); null on the title.
    static HelloWorld* sharedHelloWorldLayer();
    static engine::Ptr<engine::Scene> sceneWithGameMode(int mode);
    static engine::Ptr<HelloWorld> createWithGameMode(int mode);
    bool initWithGameMode(int mode);
    bool init(int mode) { return initWithGameMode(mode); }
    ~HelloWorld() override;
    std::string kind() const override { return "HelloWorld"; }

    void onEnter() override;

    int getGameMode() const { return mode_; }
    // The shell, or null while loading.
    engine::Node* getGameLayer() const { return getChildByTag(kTagGameLayer); }
    void createNowLoading();
    void removeNowLoading();
    // Adds the shell unless it exists; called by the loading layer at 100 %.
    void createGameLayer();

    int getMoney() const { return Wallet::money(); }
    int getOnigiriCoin() const { return Wallet::coins(); }

    // Adds to the money; a gain also adds to the total sales (the leaderboard score).
    void addMoney(int delta) { Wallet::addMoney(delta); }
    void updateMoney(int value) { Wallet::setMoney(value); }
    // Adds to the coins; the coin label shows the new count on the next frame.
    void addOnigiriCoin(int delta) { Wallet::addCoins(delta); }
    // Sets the coins and shows them at once.
    void updateOnigiriCoin(int value);
    // Shows the stored coins.
    void updateGaugeCoin();
    // Shows `money` in the top bar's counter.
    void showMoney(int money);
    // Shows the stored coins on the next frame.
    void showCoinsNextFrame();
    // Shows the stored money and counts reward deliveries for the daily objectives.
    void updateGaugeMoney(int deliveries = 1);
    // Shows both stored amounts in the shell's counters.
    void showCounters();
    engine::Label* getMoneyLabel() const;
    engine::Label* getOnigiriCoinLabel() const;
    // Forwarded to the shell: the top bar's counters and its task button.
    void setVisibleGauge(bool visible);
    void setVisibleGauge(bool gauge, bool task);

    // A confirmation dialog (tag 303); ignored while one is open. The button texts are
    // passed on but not shown (the buttons are pictures).
    void createAlert(const std::string& message, engine::Node* target, int style, const std::string& okText,
                     Handler okHandler, const std::string& cancelText, Handler cancelHandler);
    void createAlert(const std::string& message, engine::Node* target, int style, const std::string& okText,
                     Handler okHandler);
    // The coin present of objective index + 1 (tag 20004). While the tutorial talks (its blocker
    // or balloon is up, or a stage that has talked still runs) or the game still loads, the
    // present waits, so that it neither covers a balloon nor takes its tap.
    void createPresentCoin(int index);
    // Opens the presents that waited once the tutorial is quiet; the shell calls it every frame,
    // after the tutorial's sweep. (A kill meanwhile loses no coin: an attained objective's
    // present stays owed in the store and is paid at the next start.)
    void openWaitingPresents();
    // "【text of objective index + 1】", the present's title.
    static std::string presentCoinTitle(int index);
    // Reports the total sales to the leaderboard.
    static void sendScore();

private:
    static void setMoneyText(engine::Label* label, int money);
    void setCoinText(int coins);
    bool isTutorialQuiet();
    void openPresentCoin(int index);

    int mode_ = kGameModeNormal;
    std::vector<int> waitingPresents_;
    // The running stage once its blocker or balloon was seen (0: none has talked).
    int talkingStage_ = 0;
};
