#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "tests/support/GameSession.h"

class GameLayer;

// A stand-in tab screen: counts its per-frame updates and how many of its kind are alive, and
// carries a serial number so a test can tell a kept screen from a rebuilt one.
class ProbeScreen : public engine::Layer {
public:
    static engine::Ptr<ProbeScreen> create(int tag);
    bool init(int tag);
    ~ProbeScreen() override;
    std::string kind() const override { return "ProbeScreen"; }
    void update(float dt) override;

    int screenTag = 0;
    int serial = 0;
    int updates = 0;

    static int alive;
    static int built;
};

// The shared headless game session, taken through the title and the loading layer to the
// running shell. The tab screens are probes; the task menu's lists are the real ones unless a
// test replaces them.
class ShellFixture : public GameSession {
protected:
    // Frames enough for the title's fade, the loading and the shell's start.
    static constexpr int kShellFrames = 240;

    void SetUp() override;
    void TearDown() override;

    // Builds probe tab screens for the given tags, nothing for the other tabs.
    void useProbes(const std::vector<int>& tags);
    // The task menu's lists are built by `lists` (which may return null) instead of the real ones.
    void useLists(std::function<engine::Ptr<engine::Node>(int tag)> lists);
    // Taps the title and runs frames until the shell has started.
    void startGame();
    // Restarts on the same store and starts the game again.
    void restartGame();

    GameLayer* shell() const;
    ProbeScreen* probe(int tag) const;
    bool visible(const std::string& path) const;
    std::string text(const std::string& path) const;

    std::vector<int> probeTags_;
    std::function<engine::Ptr<engine::Node>(int tag)> lists_;
};
