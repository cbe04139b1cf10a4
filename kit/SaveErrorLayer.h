#pragma once

#include <functional>
#include <string>

#include "catalogue/CodeTexts.h"
#include "common/OverlayTags.h"
#include "engine/scene/Layer.h"

namespace engine {
struct StoreFailure;
}

// The notice that the game's progress cannot be saved: a window in the kit's style over a
// dimmed screen, above everything, that takes every touch and the back key until it is
// answered. It says what happened and where the save file is. 「もう一度」 calls the retry and
// closes the notice once the retry reports success (else it says it still cannot save);
// 「終了」 ends the game.
class SaveErrorLayer : public engine::ColorLayer {
public:
    enum Tag {
        kTagWindow = 1,
        kTagTitle = 2,
        kTagMessage = 3,
        kTagPath = 4,
        kTagMenu = 5,
        kTagRetry = 6,
        kTagQuit = 7
    };
    static constexpr int kTagNotice = OverlayTags::kSaveError;
    static constexpr const char* kTitle = CodeTexts::marked("セーブできません");
    static constexpr const char* kStillFailing = CodeTexts::marked("まだセーブできません");
    // True when the save works again.
    using Retry = std::function<bool()>;

    // Puts the notice on the main game scene, or on the running scene's root layer; null when
    // no scene runs. While one is up, that one is given the new message and returned.
    static engine::Ptr<SaveErrorLayer> show(const std::string& message, const std::string& path, Retry retry);
    // The notice now up, or null.
    static SaveErrorLayer* current();
    // What a failure means to the player, in a line or two.
    static std::string describe(const engine::StoreFailure& failure);
    // Where the save is kept, which the notice names: a file on the disk (the desktop's, the
    // default) or the browser's storage, where a path would mean nothing to the player.
    enum class Storage { Disk, Browser };
    static void setStorage(Storage storage);

    bool init(const std::string& message, const std::string& path, Retry retry);
    std::string kind() const override { return "SaveErrorLayer"; }

    void menuRetry(engine::Node* sender);
    void menuQuit(engine::Node* sender);

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onBackKey() override {}
    void onEnter() override;
    void onExit() override;

private:
    void buildButtons();
    void setMessage(const std::string& message, const std::string& path);

    Retry retry_;
};
