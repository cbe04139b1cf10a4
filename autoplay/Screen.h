#pragma once

#include <string>
#include <vector>

#include "drive/ControlList.h"
#include "drive/ScreenTree.h"
#include "drive/StoreLines.h"

// One look at the game, as a player takes it in: the node tree, the buttons that can be
// pressed, and the save (read only), at one moment of the game's clock.
class Screen {
public:
    Screen() = default;
    Screen(ScreenTree tree, std::vector<ScreenControl> controls, StoreLines store, double time);
    Screen(Screen&&) = default;
    Screen& operator=(Screen&&) = default;

    double time() const { return time_; }
    const ScreenTree& tree() const { return tree_; }
    const StoreLines& store() const { return store_; }
    long long stored(const std::string& key) const { return store_.number(key); }

    bool onTitle() const;
    // The main game scene's root layer, null on the title.
    const ScreenNode* main() const;
    bool loading() const;
    // What covers the game and takes every touch: a dialog, a present, the tutorial's balloon
    // or its blocker (null when nothing does). A balloon laid over a dialog wins.
    const ScreenNode* overlay() const { return overlay_; }
    // The script path of the overlay, empty when it cannot be named by tags.
    const std::string& overlayPath() const { return overlayPath_; }
    // The buttons inside the overlay (set once they have been asked for).
    const std::vector<ScreenControl>& overlayControls() const { return overlayControls_; }
    void setOverlayControls(std::vector<ScreenControl> c) { overlayControls_ = std::move(c); }

    // The game shell and the screen of its open tab (its child of `kind`), null when absent.
    const ScreenNode* shell() const;
    const ScreenNode* tabScreen(const std::string& kind) const;
    // A full-screen menu of the shell (the task menu, a list) over the tabs.
    const ScreenNode* shellMenu() const;

    const std::vector<ScreenControl>& controls() const { return controls_; }
    // The pressable control showing `picture`, null when none; the last one listed, which is
    // drawn over the others.
    const ScreenControl* control(const std::string& picture) const;
    const ScreenControl* overlayControl(const std::string& picture) const;
    // A control at the centre of `node`, when one is listed there.
    const ScreenControl* controlAt(const ScreenNode& node) const;

    // A point to touch that is on no listed control: on the node when possible.
    bool freePoint(const ScreenNode* near, float& x, float& y) const;

    // A compact print of what is seen, for traces and the stuck report.
    std::string summary() const;

private:
    void findOverlay();

    ScreenTree tree_;
    std::vector<ScreenControl> controls_;
    std::vector<ScreenControl> overlayControls_;
    StoreLines store_;
    double time_ = 0;
    const ScreenNode* overlay_ = nullptr;
    std::string overlayPath_;
};

// The script path of `node` from the root layer by tags, empty when a step cannot be named.
std::string pathOf(const ScreenNode& node);
